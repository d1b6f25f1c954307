#include "ops/delete/delete_occurrences.h"

#include "ops/name_part.h"
#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"
#include "text/text.h"

std::string DeleteOccurrences(std::string_view part, const OccurrenceDeletion& deletion) {
  const std::string& text = deletion.text;
  if (text.empty()) return {};  // nothing to delete; every step would change nothing
  const int p = deletion.fromRight ? FindTextReverse(part, text) : FindText(part, text);
  if (p == -1 || deletion.count < 1) return {};
  if (!deletion.fromRight || deletion.count == 1) {
    return ReplaceText(part, text, "", p, deletion.count);
  }
  // From the right: each step deletes the last occurrence left by the step before, so the
  // steps end, whatever the count, within the name's length.
  std::string result(part);
  for (int step = 0; step < deletion.count; ++step) {
    const int last = FindTextReverse(result, text);
    if (last == -1) break;
    result = ReplaceText(result, text, "", last, 1);
  }
  return result;
}

RenameOperation DeleteOccurrencesOperation(const OccurrenceDeletion& deletion, bool countTyped,
                                           const ShowMessage& show) {
  const bool countIsZero = countTyped && deletion.count == 0;
  RenameOperation op;
  op.checks = {FolderChosenCheck(messages::Info("还没选择路径呢")),
               InputCheck(deletion.text.empty(), messages::Info("去掉啥？不能为空")),
               NotOnDesktopCheck(), NotRootCheck()};
  op.confirmation = confirm::CountedFirst(
      [deletion](const RenameItem& item) {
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
  op.rule = [deletion, countIsZero, show](const RenameItem& item) {
    // A count that reads as 0 is reported for every file it holds back.
    if (countIsZero) {
      if (!item.folder && show) show(messages::Info("输入的不是纯数字", messages::kHint));
      return std::string();
    }
    return WithExtension(item, DeleteOccurrences(item.stem, deletion));
  };
  op.report = [](int renamed, bool folders) {
    const std::string count = std::to_string(renamed);
    if (renamed == 0) return std::optional<Message>(messages::Plain("没有任何改动", "没有改动"));
    return std::optional<Message>(
        folders ? messages::Plain("一共有" + count + "个文件被改名", "修改成果提示")
                : messages::Plain("删掉了" + count + "个", "修改成果提示"));
  };
  return op;
}
