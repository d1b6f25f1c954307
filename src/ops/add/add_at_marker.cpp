#include "ops/add/add_at_marker.h"

#include "ops/operation_unit.h"
#include "ops/replace/replace_text.h"
#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"
#include "text/text.h"

std::string AddAtMarker(std::string_view part, const MarkerInsertion& insertion) {
  const std::string& m = insertion.marker;
  const int p = FindOccurrence(part, m, insertion.occurrence);
  if (p == -1) return {};
  const std::string replacement = insertion.afterMarker ? m + insertion.text : insertion.text + m;
  return ReplaceText(part, m, replacement, p, 1);
}

RenameOperation AddAtMarkerOperation(const MarkerInsertion& insertion) {
  RenameOperation op;
  op.checks = UsualChecks(
      {InputCheck(insertion.marker.empty() || insertion.text.empty(), messages::Info("弄啥呢？"))});
  op.checks.push_back(
      InputCheck(HasIllegalNameCharacter(insertion.text), messages::Plain("不能改成这个东西")));
  // Files are confirmed only when the first listed file is about to change.
  op.confirmation = confirm::AtFirstRename();
  op.rule = [insertion](const RenameItem& item) {
    return WithExtension(item, AddAtMarker(item.stem, insertion));
  };
  op.report = [](int renamed, bool folders) {
    return std::optional<Message>(
        folders ? messages::RenamedCount(renamed, Icon::None)
                : messages::Plain("有" + std::to_string(renamed) + "个文件被改名成功"));
  };
  return op;
}

namespace {

using K = ControlKind;

// clang-format off
constexpr PanelControl kPanel[] = {
    {.row = {Ctl::AddAtMarkerGroup, "分组框21", K::GroupBox, "前面加、后面加", {11, 37, 256, 120}, 0, false, Ctl::PageTabs, 2, false}},
    {.row = {Ctl::AddAtMarkerOccurrenceGroup, "分组框12", K::GroupBox, "", {12, 21, 100, 58}, 12, false, Ctl::AddAtMarkerGroup, 2, false}},
    {.row = {Ctl::AddAtMarkerFirstRadio, "单选框5", K::Radio, "首次出现", {7, 14, 80, 17}, 11, false, Ctl::AddAtMarkerOccurrenceGroup, 2, false}, .checkedAtStart = true, .click = ClickRole::Radio, .partner = Ctl::AddAtMarkerLastRadio},
    {.row = {Ctl::AddAtMarkerLastRadio, "单选框6", K::Radio, "最后出现", {7, 37, 80, 17}, 11, false, Ctl::AddAtMarkerOccurrenceGroup, 2, false}, .click = ClickRole::Radio, .partner = Ctl::AddAtMarkerFirstRadio},
    {.row = {Ctl::AddAtMarkerSideGroup, "分组框11", K::GroupBox, "", {132, 21, 100, 58}, 12, false, Ctl::AddAtMarkerGroup, 2, false}},
    {.row = {Ctl::AddBeforeMarkerRadio, "单选框3", K::Radio, "在前面加", {8, 12, 72, 20}, 11, false, Ctl::AddAtMarkerSideGroup, 2, false}, .checkedAtStart = true, .click = ClickRole::CaptionedRadio, .partner = Ctl::AddAfterMarkerRadio, .captioned = Ctl::AddAtMarkerButton, .caption = "前面加"},
    {.row = {Ctl::AddAfterMarkerRadio, "单选框4", K::Radio, "在后面加", {8, 35, 70, 20}, 11, false, Ctl::AddAtMarkerSideGroup, 2, false}, .click = ClickRole::CaptionedRadio, .partner = Ctl::AddBeforeMarkerRadio, .captioned = Ctl::AddAtMarkerButton, .caption = "后面加"},
    {.row = {Ctl::AddAtMarkerLabel, "标签16", K::Label, "在", {1, 91, 24, 22}, 13, false, Ctl::AddAtMarkerGroup, 2, false}},
    {.row = {Ctl::AddAtMarkerMarkerEdit, "编辑框11", K::Edit, "", {25, 90, 69, 25}, 13, false, Ctl::AddAtMarkerGroup, 2, false}, .clearedWithInputs = true},
    {.row = {Ctl::AddAtMarkerButton, "按钮10", K::Button, "前面加", {99, 90, 65, 25}, 13, false, Ctl::AddAtMarkerGroup, 2, false}, .click = ClickRole::Run},
    {.row = {Ctl::AddAtMarkerTextEdit, "编辑框12", K::Edit, "", {172, 90, 72, 25}, 13, false, Ctl::AddAtMarkerGroup, 2, false}, .clearedWithInputs = true},
};
// clang-format on

RenameOperation Build(const PanelInputs& in, const AppState&) {
  MarkerInsertion insertion;
  insertion.marker = in.Text(Ctl::AddAtMarkerMarkerEdit);
  insertion.text = in.Text(Ctl::AddAtMarkerTextEdit);
  insertion.occurrence = ReadOccurrence(in, Ctl::AddAtMarkerFirstRadio, Ctl::AddAtMarkerLastRadio);
  insertion.afterMarker = in.Checked(Ctl::AddAfterMarkerRadio);
  return AddAtMarkerOperation(insertion);
}

constexpr Example kExamples[] = {
    {"a-b-c.txt",
     {{{Ctl::AddAtMarkerMarkerEdit, "-"}, {Ctl::AddAtMarkerTextEdit, "x"}}},
     "ax-b-c.txt"},
    {"a-b-c.txt",
     {{{Ctl::AddAtMarkerMarkerEdit, "-"},
       {Ctl::AddAtMarkerTextEdit, "x"},
       {Ctl::AddAtMarkerLastRadio, kOn},
       {Ctl::AddAfterMarkerRadio, kOn}}},
     "a-b-xc.txt"},
};

}  // namespace

const OperationUnit kAddAtMarkerUnit = {"前面加", kPanel, Build, kExamples};
