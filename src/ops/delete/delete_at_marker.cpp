/*
 * Builds the "前面的东西" and "后面的东西" operations, which cut each stem at one occurrence of a marker.
 * Each panel's Build reads its marker box, its pair of occurrence radios and its "包括它" check into
 * a MarkerCut. DeleteLeftOperation or DeleteRightOperation then hands that cut and its own rule to
 * CutOperation. CutOperation adds the checks, applies the rule to the stem and puts the extension
 * back. The two operations differ only in the rule and in the wording of the report.
 */
#include "ops/delete/delete_at_marker.h"

#include "ops/operation_unit.h"
#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"

std::string DeleteLeft(std::string_view part, const MarkerCut& cut) {
  // FindOccurrence gives a 1-based position, hence the p - 1 below; in "a-b-c" with marker "-",
  // the first occurrence is at 2 and the last at 4.
  const int p = FindOccurrence(part, cut.marker, cut.occurrence);
  if (p == -1) return {};
  // Keeping the marker starts the result at its first byte, and dropping it starts the result just
  // past it. For the last "-" in "a-b-c", from = 3 keeps "-c" and 3 + 1 = 4 keeps "c".
  const size_t from = p - 1 + (cut.includeMarker ? cut.marker.size() : 0);
  return std::string(part.substr(from));
}

std::string DeleteRight(std::string_view part, const MarkerCut& cut) {
  const int p = FindOccurrence(part, cut.marker, cut.occurrence);
  if (p == -1) return {};
  // Keeps the p - 1 bytes in front of the marker, then adds the marker back unless it is deleted
  // too. The last "-" in "a-b-c" gives "a-b-", and the first "-" with the marker included gives
  // "a".
  std::string kept(part.substr(0, p - 1));
  if (!cut.includeMarker) kept += cut.marker;
  return kept;
}

namespace {

using CutRule = std::string (*)(std::string_view, const MarkerCut&);

RenameOperation CutOperation(const MarkerCut& cut, CutRule rule, const std::string& reportText,
                             const std::string& reportTitle) {
  RenameOperation op;
  // An empty marker stops the operation before any rename; UsualChecks supplies the other checks
  // around it.
  op.checks = UsualChecks({InputCheck(cut.marker.empty(), messages::Info("去掉啥？不能为空"))});
  op.rule = [cut, rule](const RenameItem& item) {
    // Only the stem is cut; WithExtension puts the item's extension back on the result.
    return WithExtension(item, rule(item.stem, cut));
  };
  // The report ignores whether folders were renamed and always yields a message with the count.
  op.report = [reportText, reportTitle](int renamed, bool) {
    return std::optional<Message>(
        messages::Plain(reportText + std::to_string(renamed) + "个", reportTitle));
  };
  return op;
}

}  // namespace

RenameOperation DeleteLeftOperation(const MarkerCut& cut) {
  return CutOperation(cut, DeleteLeft, "成功改了", messages::kHint);
}

RenameOperation DeleteRightOperation(const MarkerCut& cut) {
  return CutOperation(cut, DeleteRight, "修改了", "修改成果提示");
}

namespace {

using K = ControlKind;

// clang-format off
constexpr PanelControl kLeftPanel[] = {
    {.row = {Ctl::DeleteLeftGroup, "分组框1", K::GroupBox, "删除左边全部", {8, 195, 280, 104}, 0, false, Ctl::PageTabs, 0, false}},
    {.row = {Ctl::DeleteLeftInclusiveCheck, "选择框3", K::CheckBox, "包括它", {56, 28, 72, 18}, 15, false, Ctl::DeleteLeftGroup, 0, false}},
    {.row = {Ctl::DeleteLeftOccurrenceGroup, "分组框15", K::GroupBox, "", {155, 13, 96, 54}, 12, false, Ctl::DeleteLeftGroup, 0, false}},
    {.row = {Ctl::DeleteLeftFirstRadio, "单选框11", K::Radio, "首次出现", {7, 12, 75, 17}, 11, false, Ctl::DeleteLeftOccurrenceGroup, 0, false}, .checkedAtStart = true, .click = ClickRole::Radio, .partner = Ctl::DeleteLeftLastRadio},
    {.row = {Ctl::DeleteLeftLastRadio, "单选框12", K::Radio, "最后出现", {7, 32, 75, 17}, 11, false, Ctl::DeleteLeftOccurrenceGroup, 0, false}, .click = ClickRole::Radio, .partner = Ctl::DeleteLeftFirstRadio},
    {.row = {Ctl::DeleteLeftLabel, "标签14", K::Label, "删掉", {6, 69, 33, 28}, 13, false, Ctl::DeleteLeftGroup, 0, false}},
    {.row = {Ctl::DeleteLeftMarkerEdit, "编辑框8", K::Edit, "", {48, 69, 96, 28}, 13, false, Ctl::DeleteLeftGroup, 0, false}, .clearedWithInputs = true},
    {.row = {Ctl::DeleteLeftButton, "按钮7", K::Button, "前面的东西", {153, 69, 88, 28}, 13, false, Ctl::DeleteLeftGroup, 0, false}, .click = ClickRole::Run},
};
// The left panel starts with "首次出现" checked, but this panel starts with "最后出现" checked.
constexpr PanelControl kRightPanel[] = {
    {.row = {Ctl::DeleteRightGroup, "分组框2", K::GroupBox, "删除右边全部", {8, 303, 280, 104}, 0, false, Ctl::PageTabs, 0, false}},
    {.row = {Ctl::DeleteRightInclusiveCheck, "选择框4", K::CheckBox, "包括它", {56, 28, 72, 18}, 15, false, Ctl::DeleteRightGroup, 0, false}},
    {.row = {Ctl::DeleteRightOccurrenceGroup, "分组框3", K::GroupBox, "", {155, 14, 96, 54}, 0, false, Ctl::DeleteRightGroup, 0, false}},
    {.row = {Ctl::DeleteRightFirstRadio, "单选框1", K::Radio, "首次出现", {9, 11, 75, 17}, 11, false, Ctl::DeleteRightOccurrenceGroup, 0, false}, .click = ClickRole::Radio, .partner = Ctl::DeleteRightLastRadio},
    {.row = {Ctl::DeleteRightLastRadio, "单选框2", K::Radio, "最后出现", {9, 33, 75, 17}, 11, false, Ctl::DeleteRightOccurrenceGroup, 0, false}, .checkedAtStart = true, .click = ClickRole::Radio, .partner = Ctl::DeleteRightFirstRadio},
    {.row = {Ctl::DeleteRightLabel, "标签15", K::Label, "删掉", {6, 73, 34, 20}, 13, false, Ctl::DeleteRightGroup, 0, false}},
    {.row = {Ctl::DeleteRightMarkerEdit, "编辑框9", K::Edit, "", {48, 70, 96, 28}, 15, false, Ctl::DeleteRightGroup, 0, false}, .clearedWithInputs = true},
    {.row = {Ctl::DeleteRightButton, "按钮_去掉后面的", K::Button, "后面的东西", {153, 71, 88, 28}, 13, false, Ctl::DeleteRightGroup, 0, false}, .click = ClickRole::Run},
};
// clang-format on

RenameOperation BuildLeft(const PanelInputs& in, const AppState&) {
  // Every setting comes from the left panel's own controls; BuildRight reads the same three
  // settings from its own controls.
  MarkerCut cut;
  cut.marker = in.Text(Ctl::DeleteLeftMarkerEdit);
  cut.occurrence = ReadOccurrence(in, Ctl::DeleteLeftFirstRadio, Ctl::DeleteLeftLastRadio);
  cut.includeMarker = in.Checked(Ctl::DeleteLeftInclusiveCheck);
  return DeleteLeftOperation(cut);
}

RenameOperation BuildRight(const PanelInputs& in, const AppState&) {
  MarkerCut cut;
  cut.marker = in.Text(Ctl::DeleteRightMarkerEdit);
  cut.occurrence = ReadOccurrence(in, Ctl::DeleteRightFirstRadio, Ctl::DeleteRightLastRadio);
  cut.includeMarker = in.Checked(Ctl::DeleteRightInclusiveCheck);
  return DeleteRightOperation(cut);
}

// Controls not listed keep the panel's starting state. The first example therefore cuts at the
// first "-" without the marker, so "a" goes and "-b-c" stays.
constexpr Example kLeftExamples[] = {
    {"a-b-c.txt", {{{Ctl::DeleteLeftMarkerEdit, "-"}}}, "-b-c.txt"},
    {"a-b-c.txt",
     {{{Ctl::DeleteLeftMarkerEdit, "-"},
       {Ctl::DeleteLeftLastRadio, kOn},
       {Ctl::DeleteLeftInclusiveCheck, kOn}}},
     "c.txt"},
};

// The panel starts on the last occurrence, so the first example keeps "a-b-" up to and including
// the last "-" and drops "c".
constexpr Example kRightExamples[] = {
    {"a-b-c.txt", {{{Ctl::DeleteRightMarkerEdit, "-"}}}, "a-b-.txt"},
    {"a-b-c.txt",
     {{{Ctl::DeleteRightMarkerEdit, "-"},
       {Ctl::DeleteRightFirstRadio, kOn},
       {Ctl::DeleteRightInclusiveCheck, kOn}}},
     "a.txt"},
};

}  // namespace

// Each unit pairs its button's caption with its panel, its builder and its examples.
const OperationUnit kDeleteLeftUnit = {"前面的东西", kLeftPanel, BuildLeft, kLeftExamples};
const OperationUnit kDeleteRightUnit = {"后面的东西", kRightPanel, BuildRight, kRightExamples};
