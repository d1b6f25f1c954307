#include "ops/replace/replace_text.h"

#include <algorithm>

#include "ops/name_part.h"
#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"
#include "text/text.h"

namespace {

// The first occurrence counts near the start only when it begins at one of these bytes.
constexpr int kNumberPrefixBytes = 8;
// No name within one folder is longer than this: growing a name beyond it by further steps
// could only make a name that is refused anyway, so stepping stops there.
constexpr size_t kLongestName = 1024;

std::string Replace(std::string_view part, const TextReplacement& r) {
  const std::string& s = r.sought;
  if (r.afterNumberOnly) {
    const int p = FindText(part, s);
    if (p == -1 || p > kNumberPrefixBytes) return std::string(part);
    return ReplaceText(part, s, r.replacement, p, 1);
  }
  if (!r.fromRight) {
    const int p = FindText(part, s);
    if (p == -1) return std::string(part);
    return ReplaceText(part, s, r.replacement, p, r.count);
  }
  // From the right: each step replaces the last occurrence in the result of the step before,
  // which may be one that an earlier step put in. The typed count may be in the billions, so
  // the steps also end once one changes nothing (every later one would do the same) or the
  // name grows too long. A replacement of the sought text's length only moves text about
  // (ab -> ba sorts the name): such runs take well under n * n steps for a name of n bytes,
  // and that bound keeps any chain that might repeat itself from running for the whole count.
  std::string result(part);
  const size_t movesLimit = (part.size() + 1) * (part.size() + 1);
  const bool keepsLength = r.replacement.size() == s.size();
  for (size_t step = 0; step < static_cast<size_t>(std::max(r.count, 0)); ++step) {
    if (result.size() > kLongestName || (keepsLength && step >= movesLimit)) break;
    const int last = FindTextReverse(result, s);
    if (last == -1) break;
    std::string next = ReplaceText(result, s, r.replacement, last, 1);
    if (next == result) break;
    result = std::move(next);
  }
  return result;
}

}  // namespace

bool HasIllegalNameCharacter(std::string_view text) {
  for (const char* illegal : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"}) {
    if (FindText(text, illegal) != -1) return true;
  }
  return false;
}

std::string ReplaceInName(std::string_view part, const TextReplacement& replacement) {
  std::string result = Replace(part, replacement);
  return result == part ? std::string() : result;
}

RenameOperation ReplaceTextOperation(const TextReplacement& replacement, bool countTyped) {
  RenameOperation op;
  op.checks = {
      FolderChosenCheck(messages::Info(messages::kNoFolder, messages::kHint)),
      InputCheck(replacement.sought.empty(), messages::Info("去掉啥？不能为空", messages::kHint)),
      NotOnDesktopCheck(),
      NotRootCheck(),
      InputCheck(HasIllegalNameCharacter(replacement.replacement),
                 messages::Plain("不能改成这个东西")),
      InputCheck(countTyped && replacement.count == 0,
                 messages::Info("替换次数没写对，请重新再写！", "提醒：")),
  };
  op.confirmation = confirm::BeforeListing();
  op.rule = [replacement](const RenameItem& item) {
    return WithExtension(item, ReplaceInName(item.stem, replacement));
  };
  op.report = [](int renamed, bool folders) -> std::optional<Message> {
    if (renamed == 0) return std::nullopt;
    return messages::Plain((folders ? "成功改了" : "成功改名") + std::to_string(renamed) + "个",
                           messages::kHint);
  };
  return op;
}
