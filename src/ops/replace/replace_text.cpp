#include "ops/replace/replace_text.h"

#include <algorithm>

#include "ops/name_part.h"
#include "ops/operation_unit.h"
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

namespace {

using K = ControlKind;

// clang-format off
constexpr PanelControl kPanel[] = {
    {.row = {Ctl::ReplaceGroup, "分组框7", K::GroupBox, "替换", {11, 32, 309, 130}, 0, false, Ctl::PageTabs, 1, false}},
    {.row = {Ctl::ReplaceScopeGroup, "分组框13", K::GroupBox, "", {5, 17, 141, 53}, 12, false, Ctl::ReplaceGroup, 1, false}},
    {.row = {Ctl::ReplaceAfterNumberRadio, "单选框7", K::Radio, "只改数字后符号", {5, 12, 112, 17}, 11, false, Ctl::ReplaceScopeGroup, 1, false}, .checkedAtStart = true, .click = ClickRole::Radio, .partner = Ctl::ReplaceAnywhereRadio},
    {.row = {Ctl::ReplaceAnywhereRadio, "单选框8", K::Radio, "不限制", {5, 31, 70, 17}, 11, false, Ctl::ReplaceScopeGroup, 1, false}, .click = ClickRole::Radio, .partner = Ctl::ReplaceAfterNumberRadio},
    {.row = {Ctl::ReplaceDirectionGroup, "分组框14", K::GroupBox, "", {157, 17, 104, 53}, 12, false, Ctl::ReplaceGroup, 1, false}},
    {.row = {Ctl::ReplaceFromLeftRadio, "单选框9", K::Radio, "从最左边开始", {5, 13, 88, 17}, 11, false, Ctl::ReplaceDirectionGroup, 1, false}, .checkedAtStart = true, .click = ClickRole::Radio, .partner = Ctl::ReplaceFromRightRadio},
    {.row = {Ctl::ReplaceFromRightRadio, "单选框10", K::Radio, "从最右边开始", {5, 32, 88, 17}, 11, false, Ctl::ReplaceDirectionGroup, 1, false}, .click = ClickRole::Radio, .partner = Ctl::ReplaceFromLeftRadio},
    {.row = {Ctl::ReplaceSoughtEdit, "编辑框4", K::Edit, "", {5, 78, 70, 30}, 13, false, Ctl::ReplaceGroup, 1, false}, .clearedWithInputs = true},
    {.row = {Ctl::ReplaceWithLabel, "标签9", K::Label, "换成", {73, 78, 35, 30}, 13, false, Ctl::ReplaceGroup, 1, false}},
    {.row = {Ctl::ReplaceReplacementEdit, "编辑框5", K::Edit, "", {107, 78, 70, 30}, 13, false, Ctl::ReplaceGroup, 1, false}, .clearedWithInputs = true},
    {.row = {Ctl::ReplaceCountEdit, "编辑框16", K::Edit, "", {185, 78, 47, 30}, 13, false, Ctl::ReplaceGroup, 1, false}},
    {.row = {Ctl::ReplaceButton, "按钮4", K::Button, "全部替换", {238, 78, 64, 30}, 13, false, Ctl::ReplaceGroup, 1, false}, .click = ClickRole::Run},
    {.row = {Ctl::ReplaceSoughtLabel, "透明标签5", K::TransparentLabel, "被替换的", {13, 107, 53, 17}, 13, false, Ctl::ReplaceGroup, 1, false}},
    {.row = {Ctl::ReplaceReplacementLabel, "透明标签6", K::TransparentLabel, "替换后的", {113, 107, 53, 17}, 13, false, Ctl::ReplaceGroup, 1, false}},
    {.row = {Ctl::ReplaceCountLabel, "透明标签7", K::TransparentLabel, "替换次数", {182, 107, 53, 17}, 13, false, Ctl::ReplaceGroup, 1, false}},
};
// clang-format on

RenameOperation Build(const PanelInputs& in, const AppState&) {
  const std::string countText = in.Text(Ctl::ReplaceCountEdit);
  TextReplacement replacement;
  replacement.sought = in.Text(Ctl::ReplaceSoughtEdit);
  replacement.replacement = in.Text(Ctl::ReplaceReplacementEdit);
  replacement.count = countText.empty() ? 1 : ReadInteger(countText);
  replacement.afterNumberOnly = !in.Checked(Ctl::ReplaceAnywhereRadio);
  replacement.fromRight = in.Checked(Ctl::ReplaceFromRightRadio);
  return ReplaceTextOperation(replacement, !countText.empty());
}

constexpr Example kExamples[] = {
    {"01_intro_a.txt",
     {{{Ctl::ReplaceSoughtEdit, "_"}, {Ctl::ReplaceReplacementEdit, "、"}}},
     "01、intro_a.txt"},
    {"a_b_c_d.txt",
     {{{Ctl::ReplaceSoughtEdit, "_"},
       {Ctl::ReplaceReplacementEdit, "-"},
       {Ctl::ReplaceAnywhereRadio, kOn},
       {Ctl::ReplaceFromRightRadio, kOn},
       {Ctl::ReplaceCountEdit, "2"}}},
     "a_b-c-d.txt"},
};

}  // namespace

const OperationUnit kReplaceTextUnit = {"全部替换", kPanel, Build, kExamples};
