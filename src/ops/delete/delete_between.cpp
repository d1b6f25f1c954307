/*
 * Builds "一键删除", which deletes from each stem the text between a chosen occurrence of a start
 * marker and a chosen occurrence of an end marker. Build reads the two marker boxes, the two pairs
 * of occurrence checks and "包括它" into a BetweenMarkers. Locate finds both positions, both for
 * HasBothMarkers, which counts the items to confirm, and for DeleteBetween, the rule. The checks
 * run first, then the counted confirmation, then the rule on each stem, then the report.
 */
#include "ops/delete/delete_between.h"

#include "ops/operation_unit.h"
#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"
#include "text/text.h"

namespace {

// These are 1-based byte positions from FindOccurrence, with -1 when a marker is not found.
struct MarkerPositions {
  int start, end;
};

MarkerPositions Locate(std::string_view part, const BetweenMarkers& markers) {
  return {FindOccurrence(part, markers.start, markers.startOccurrence),
          FindOccurrence(part, markers.end, markers.endOccurrence)};
}

}  // namespace

bool HasBothMarkers(std::string_view part, const BetweenMarkers& markers) {
  const auto [k, e] = Locate(part, markers);
  return k != -1 && e != -1 && e >= k;
}

std::string DeleteBetween(std::string_view part, const BetweenMarkers& markers) {
  const auto [k, e] = Locate(part, markers);
  // The end marker must start after the start marker. If both start at the same position, or
  // either marker is missing, the result is empty and the name stays unchanged.
  if (k == -1 || e == -1 || e <= k) return {};
  const int startLength = static_cast<int>(markers.start.size());
  const int endLength = static_cast<int>(markers.end.size());
  // For "a[b]c[d]" with both last occurrences, k = 6 and e = 8. Without the markers, the cut
  // starts at 6 + 1 = 7 and is 8 - 6 - 1 = 1 byte long, "d". With them, it starts at 6 and is 8 -
  // 6 + 1 = 3 bytes long, "[d]".
  const std::string cut = markers.includeMarkers
                              ? BytesAt(part, k, e - k + endLength)
                              : BytesAt(part, k + startLength, e - k - startLength);
  // The first occurrence of the cut text from the start marker on goes, once.
  return ReplaceText(part, cut, "", k, 1);
}

RenameOperation DeleteBetweenOperation(const BetweenMarkers& markers) {
  RenameOperation op;
  // The checks are spelled out here rather than taken from UsualChecks, and an empty start box or
  // end box stops the operation.
  op.checks = {
      FolderChosenCheck(),
      InputCheck(markers.start.empty() || markers.end.empty(), messages::Info("去掉啥？不能为空")),
      // Both boxes of a pair can be unchecked; then there is no marker position to cut at.
      InputCheck(
          markers.startOccurrence == Occurrence::None || markers.endOccurrence == Occurrence::None,
          messages::Info("请为“从”和“到”各勾选“首次出现”或“最后出现”")),
      NotOnDesktopCheck(),
      NotRootCheck(),
  };
  // Only items whose stem holds both markers in order are counted. With none, the "找不到需要改的文件名"
  // message is shown; otherwise a question names the count, worded differently when folders are
  // renamed.
  op.confirmation = confirm::CountedFirst(
      [markers](const RenameItem& item) { return HasBothMarkers(item.stem, markers); },
      [](bool) { return messages::Plain("找不到需要改的文件名", messages::kHint); },
      [](int count, bool folders) {
        const std::string n = std::to_string(count);
        return messages::Question(
            folders ? "总共有" + n + "个需要改名" : "一共有" + n + "个文件将被更名",
            "确定改名吗？");
      });
  op.rule = [markers](const RenameItem& item) {
    return WithExtension(item, DeleteBetween(item.stem, markers));
  };
  // The report's icon and wording depend on whether folders were renamed.
  op.report = [](int renamed, bool folders) {
    return std::optional<Message>(
        folders ? messages::RenamedCount(renamed, Icon::None, "个文件将被更名")
                : messages::RenamedCount(renamed, Icon::Information, "个文件被改名"));
  };
  return op;
}

namespace {

using K = ControlKind;

// clang-format off
constexpr PanelControl kPanel[] = {
    {.row = {Ctl::DeleteBetweenGroup, "分组框6", K::GroupBox, "删除中间的内容", {10, 35, 278, 154}, 0, false, Ctl::PageTabs, 0, false}},
    {.row = {Ctl::PunctuationStyleLabel, "标签5", K::Label, "半角全角", {14, 21, 56, 28}, 12, false, Ctl::DeleteBetweenGroup, 0, false}},
    {.row = {Ctl::PunctuationStyleCombo, "组合框1", K::ComboList, "英文符号|中文符号|B站括号", {68, 21, 72, 27}, 11, false, Ctl::DeleteBetweenGroup, 0, false}},
    {.row = {Ctl::DeleteBetweenInclusiveCheck, "选择框6", K::CheckBox, "包括它", {152, 23, 72, 18}, 15, false, Ctl::DeleteBetweenGroup, 0, false}, .checkedAtStart = true},
    {.row = {Ctl::DeleteBetweenFromFirstCheck, "选择框_1头", K::CheckBox, "首次出现", {51, 53, 72, 15}, 11, false, Ctl::DeleteBetweenGroup, 0, false}, .click = ClickRole::PairedCheck, .partner = Ctl::DeleteBetweenFromLastCheck},
    {.row = {Ctl::DeleteBetweenFromLastCheck, "选择框_1尾", K::CheckBox, "最后出现", {51, 69, 72, 15}, 11, false, Ctl::DeleteBetweenGroup, 0, false}, .click = ClickRole::PairedCheck, .partner = Ctl::DeleteBetweenFromFirstCheck},
    {.row = {Ctl::DeleteBetweenToFirstCheck, "选择框_2头", K::CheckBox, "首次出现", {155, 53, 72, 13}, 11, false, Ctl::DeleteBetweenGroup, 0, false}, .click = ClickRole::PairedCheck, .partner = Ctl::DeleteBetweenToLastCheck},
    {.row = {Ctl::DeleteBetweenToLastCheck, "选择框_2尾", K::CheckBox, "最后出现", {155, 69, 72, 13}, 11, false, Ctl::DeleteBetweenGroup, 0, false}, .click = ClickRole::PairedCheck, .partner = Ctl::DeleteBetweenToFirstCheck},
    {.row = {Ctl::DeleteBetweenFromLabel, "标签3", K::Label, "从", {8, 93, 16, 28}, 12, false, Ctl::DeleteBetweenGroup, 0, false}},
    {.row = {Ctl::DeleteBetweenFromEdit, "编辑框2", K::Edit, "", {23, 93, 77, 28}, 12, false, Ctl::DeleteBetweenGroup, 0, false}, .clearedWithInputs = true},
    {.row = {Ctl::DeleteBetweenToLabel, "标签4", K::Label, "到", {104, 93, 22, 28}, 12, false, Ctl::DeleteBetweenGroup, 0, false}},
    {.row = {Ctl::DeleteBetweenToEdit, "编辑框3", K::Edit, "", {122, 93, 77, 28}, 12, false, Ctl::DeleteBetweenGroup, 0, false}, .clearedWithInputs = true},
    {.row = {Ctl::DeleteBetweenButton, "按钮3", K::Button, "一键删除", {205, 93, 60, 28}, 12, false, Ctl::DeleteBetweenGroup, 0, false}, .click = ClickRole::Run},
    {.row = {Ctl::DeleteBetweenHintLabel, "标签13", K::Label, "主要删除B站下载的视频末尾Av号", {34, 131, 180, 18}, 12, false, Ctl::DeleteBetweenGroup, 0, false}},
};
// clang-format on

RenameOperation Build(const PanelInputs& in, const AppState&) {
  // The From and To edits supply the markers. Each pair of paired checks gives one occurrence,
  // which is None when both checks of the pair are unchecked.
  BetweenMarkers markers;
  markers.start = in.Text(Ctl::DeleteBetweenFromEdit);
  markers.end = in.Text(Ctl::DeleteBetweenToEdit);
  markers.startOccurrence =
      ReadOccurrence(in, Ctl::DeleteBetweenFromFirstCheck, Ctl::DeleteBetweenFromLastCheck);
  markers.endOccurrence =
      ReadOccurrence(in, Ctl::DeleteBetweenToFirstCheck, Ctl::DeleteBetweenToLastCheck);
  // The "包括它" check starts checked on the panel, so the markers go with the text unless it is
  // cleared.
  markers.includeMarkers = in.Checked(Ctl::DeleteBetweenInclusiveCheck);
  return DeleteBetweenOperation(markers);
}

// The first example leaves "包括它" in its starting state, so the brackets go together with
// "Av123,P1". The second example clears it and keeps "[]".
constexpr Example kExamples[] = {
    {"第1课(Av123,P1).mp4",
     {{{Ctl::DeleteBetweenFromEdit, "("},
       {Ctl::DeleteBetweenToEdit, ")"},
       {Ctl::DeleteBetweenFromFirstCheck, kOn},
       {Ctl::DeleteBetweenToFirstCheck, kOn}}},
     "第1课.mp4"},
    {"a[b]c[d].txt",
     {{{Ctl::DeleteBetweenFromEdit, "["},
       {Ctl::DeleteBetweenToEdit, "]"},
       {Ctl::DeleteBetweenFromLastCheck, kOn},
       {Ctl::DeleteBetweenToLastCheck, kOn},
       {Ctl::DeleteBetweenInclusiveCheck, kOff}}},
     "a[b]c[].txt"},
};

}  // namespace

const OperationUnit kDeleteBetweenUnit = {"一键删除", kPanel, Build, kExamples};
