/*
 * Builds "删掉", which deletes a text from each stem a given number of times, counted from the left
 * or from the right. Build reads the text box, the count box and the direction radios.
 * DeleteOccurrencesOperation then adds the checks, a counted confirmation, the rule that runs
 * DeleteOccurrences on the stem, and the report. A count typed as 0 turns the rule into one that
 * renames nothing and adds a notice for each file.
 */
#include "ops/delete/delete_occurrences.h"

#include "ops/name_part.h"
#include "ops/operation_unit.h"
#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"
#include "text/text.h"

std::string DeleteOccurrences(std::string_view part, const OccurrenceDeletion& deletion) {
  const std::string& text = deletion.text;
  if (text.empty()) return {};  // nothing to delete; every step would change nothing
  const int p = deletion.fromRight ? FindTextReverse(part, text) : FindText(part, text);
  // A count below 1, including a negative one, deletes nothing.
  if (p == -1 || deletion.count < 1) return {};
  if (!deletion.fromRight || deletion.count == 1) {
    // From the left, ReplaceText deletes up to `count` occurrences starting at the first one, so
    // "a_b_c_d" with "_" once gives "ab_c_d". From the right with a count of 1, p is the last
    // occurrence and only that one goes.
    return ReplaceText(part, text, "", p, deletion.count);
  }
  // From the right: each step deletes the last occurrence left by the step before, so the
  // steps end, whatever the count, within the name's length.
  std::string result(part);
  // For "a_b_c_d" with "_" and count 2, the first step drops the "_" at 6, giving "a_b_cd", and
  // the second drops the one at 4, giving "a_bcd". The loop stops early once no occurrence is
  // left.
  for (int step = 0; step < deletion.count; ++step) {
    const int last = FindTextReverse(result, text);
    if (last == -1) break;
    result = ReplaceText(result, text, "", last, 1);
  }
  return result;
}

RenameOperation DeleteOccurrencesOperation(const OccurrenceDeletion& deletion, bool countTyped) {
  // Build reads an empty count box as 1, so only a typed text can make the count zero.
  const bool countIsZero = countTyped && deletion.count == 0;
  RenameOperation op;
  op.checks = {FolderChosenCheck(messages::Info("还没选择路径呢")),
               InputCheck(deletion.text.empty(), messages::Info("去掉啥？不能为空")),
               NotOnDesktopCheck(), NotRootCheck()};
  op.confirmation = confirm::CountedFirst(
      [deletion](const RenameItem& item) {
        // An item is counted when its stem holds the text at all; the direction changes only which
        // search runs.
        return (deletion.fromRight ? FindTextReverse(item.stem, deletion.text)
                                   : FindText(item.stem, deletion.text)) != -1;
      },
      [](bool folders) {
        return folders ? messages::Info("没有东西可以改", "没有改动")
                       : messages::Info("找不到需要改的文件名", messages::kHint);
      },
      [](int count, bool) {
        return messages::Question("一共有" + std::to_string(count) + "个文件将被更名", "请确认");
      });
  // A count that reads as 0 is reported for every file it holds back.
  if (countIsZero) {
    // Folders get no notice; each file gets the "输入的不是纯数字" message.
    op.itemNotice = [](const RenameItem& item) {
      return item.folder
                 ? std::nullopt
                 : std::optional<Message>(messages::Info("输入的不是纯数字", messages::kHint));
    };
  }
  op.rule = [deletion, countIsZero](const RenameItem& item) {
    if (countIsZero) return std::string();
    return WithExtension(item, DeleteOccurrences(item.stem, deletion));
  };
  op.report = [](int renamed, bool folders) {
    const std::string count = std::to_string(renamed);
    // When nothing was renamed, the report is "没有任何改动", whether or not folders were listed;
    // otherwise its wording depends on folders.
    if (renamed == 0) return std::optional<Message>(messages::Plain("没有任何改动", "没有改动"));
    return std::optional<Message>(
        folders ? messages::Plain("一共有" + count + "个文件被改名", "修改成果提示")
                : messages::Plain("删掉了" + count + "个", "修改成果提示"));
  };
  return op;
}

namespace {

using K = ControlKind;

// clang-format off
constexpr PanelControl kPanel[] = {
    {.row = {Ctl::DeleteOccurrencesGroup, "分组框5", K::GroupBox, "空着默认是删除1次，也可填具体删除次数", {8, 415, 280, 86}, 0, false, Ctl::PageTabs, 0, false}},
    {.row = {Ctl::DeleteOccurrencesFromLeftRadio, "单选框13", K::Radio, "从左到右", {30, 25, 79, 17}, 11, false, Ctl::DeleteOccurrencesGroup, 0, false}, .checkedAtStart = true, .click = ClickRole::Radio, .partner = Ctl::DeleteOccurrencesFromRightRadio},
    {.row = {Ctl::DeleteOccurrencesFromRightRadio, "单选框14", K::Radio, "从右到左", {120, 25, 79, 17}, 11, false, Ctl::DeleteOccurrencesGroup, 0, false}, .click = ClickRole::Radio, .partner = Ctl::DeleteOccurrencesFromLeftRadio},
    {.row = {Ctl::DeleteOccurrencesTextEdit, "编辑框1", K::Edit, "", {8, 49, 112, 28}, 13, false, Ctl::DeleteOccurrencesGroup, 0, false}, .clearedWithInputs = true},
    {.row = {Ctl::DeleteOccurrencesButton, "按钮2", K::Button, "删掉", {126, 49, 48, 28}, 13, false, Ctl::DeleteOccurrencesGroup, 0, false}, .click = ClickRole::Run},
    {.row = {Ctl::DeleteOccurrencesCountEdit, "编辑框10", K::Edit, "", {180, 49, 63, 28}, 13, false, Ctl::DeleteOccurrencesGroup, 0, false}, .clearedWithInputs = true},
    {.row = {Ctl::DeleteOccurrencesTimesLabel, "标签8", K::Label, "次", {248, 48, 18, 28}, 13, false, Ctl::DeleteOccurrencesGroup, 0, false}},
};
// clang-format on

RenameOperation Build(const PanelInputs& in, const AppState&) {
  const std::string countText = in.Text(Ctl::DeleteOccurrencesCountEdit);
  OccurrenceDeletion deletion;
  deletion.text = in.Text(Ctl::DeleteOccurrencesTextEdit);
  // An empty box means one deletion; any typed text goes through ReadInteger.
  deletion.count = countText.empty() ? 1 : ReadInteger(countText);
  deletion.fromRight = in.Checked(Ctl::DeleteOccurrencesFromRightRadio);
  return DeleteOccurrencesOperation(deletion, !countText.empty());
}

constexpr Example kExamples[] = {
    {"a_b_c_d.txt", {{{Ctl::DeleteOccurrencesTextEdit, "_"}}}, "ab_c_d.txt"},
    {"a_b_c_d.txt",
     {{{Ctl::DeleteOccurrencesTextEdit, "_"},
       {Ctl::DeleteOccurrencesCountEdit, "2"},
       {Ctl::DeleteOccurrencesFromRightRadio, kOn}}},
     "a_bcd.txt"},
    {"a_b.txt",
     {{{Ctl::DeleteOccurrencesTextEdit, "_"}, {Ctl::DeleteOccurrencesCountEdit, "0"}}},
     ""},
};

}  // namespace

const OperationUnit kDeleteOccurrencesUnit = {"删掉", kPanel, Build, kExamples};
