/*
 * Replaces regular-expression matches in names. The pattern and replacement are converted from
 * GB18030 into code points, so the pattern works on whole characters; the pattern is compiled once
 * per run, and the compiled regex is shared by the rule. For each name, Replace searches either
 * the stem or the whole name under a fresh step budget. It returns empty when the match fails, the
 * name is unchanged, the result is empty or holds a forbidden character, or re-encoding fails.
 * RegexReplaceOperation adds input checks for an empty or broken pattern ahead of the rule.
 */
#include "ops/more/regex_replace.h"

#include <memory>
#include <optional>

#include "ops/operation_unit.h"
#include "pipeline/messages.h"
#include "text/code_points.h"
#include "text/regex_engine.h"

namespace {

// Control characters and \ / : * ? " < > |, which Windows does not allow in a name.
bool AllowedInName(std::u32string_view name) {
  for (const char32_t c : name) {
    // Code points below 0x20 are the control characters.
    if (c < 0x20 || std::u32string_view(U"\\/:*?\"<>|").find(c) != std::u32string_view::npos) {
      return false;
    }
  }
  return true;
}

// The error is set either here, for a pattern that cannot be decoded, or by Regex::Compile; the
// second argument passed to Compile is the negation of caseSensitive.
std::optional<Regex> Compiled(const RegexReplacement& replacement, std::string& error) {
  const std::optional<std::u32string> pattern = CodePointsFromGb18030(replacement.pattern);
  if (!pattern) {
    error = "正则里有无法识别的字符";
    return std::nullopt;
  }
  return Regex::Compile(*pattern, !replacement.caseSensitive, error);
}

std::string Replace(const Regex& regex, const RenameItem& item, const RegexReplacement& r,
                    const std::u32string& format) {
  // A name that is not whole text is left alone, its extension included.
  if (!r.includeExtension && !CodePointsFromGb18030(item.extension)) return std::string();
  const std::string& searched = r.includeExtension ? item.name : item.stem;
  const std::optional<std::u32string> subject = CodePointsFromGb18030(searched);
  if (!subject) return std::string();
  // Each name gets its own budget, so one name that exhausts its steps does not affect the others.
  RegexBudget budget{kRegexStepsPerName};
  const std::optional<std::u32string> replaced =
      RegexReplace(regex, *subject, format, r.firstOnly, budget);
  // nullopt covers a match that ran out of steps; an empty result is refused because it would
  // leave no name at all.
  if (!replaced || replaced->empty() || *replaced == *subject || !AllowedInName(*replaced)) {
    return std::string();
  }
  const std::optional<std::string> text = Gb18030FromCodePoints(*replaced);
  if (!text) return std::string();
  // "IMG_20240105_1.JPG": the stem matches "IMG_20240105" case-insensitively, becomes "2024年01月",
  // keeps "_1", and gets ".JPG" back.
  return r.includeExtension ? *text : *text + item.extension;
}

}  // namespace

std::string RegexPatternError(const RegexReplacement& replacement) {
  std::string error;
  // The compiled regex is discarded here; only the message is wanted.
  Compiled(replacement, error);
  return error;
}

RenameRule RegexReplaceRule(const RegexReplacement& replacement) {
  std::string error;
  std::optional<Regex> regex = Compiled(replacement, error);
  const std::optional<std::u32string> format = CodePointsFromGb18030(replacement.replacement);
  // A rule that declines every name; the checks in RegexReplaceOperation report the bad pattern
  // before any name is processed.
  if (!regex || !format) return [](const RenameItem&) { return std::string(); };
  // Every copy of the returned rule uses this one compiled Regex instead of compiling again.
  auto shared = std::make_shared<const Regex>(std::move(*regex));
  return [shared, replacement, format = *format](const RenameItem& item) {
    return Replace(*shared, item, replacement, format);
  };
}

std::string RegexReplaceName(const RenameItem& item, const RegexReplacement& replacement) {
  // The rule is compiled again on every call, so this suits single names, not runs.
  return RegexReplaceRule(replacement)(item);
}

RenameOperation RegexReplaceOperation(const RegexReplacement& replacement) {
  RenameOperation op;
  const bool empty = replacement.pattern.empty();
  // An empty pattern is not compiled, so only the "不能为空" message can fire for it.
  const std::string error = empty ? std::string() : RegexPatternError(replacement);
  op.checks = UsualChecks({InputCheck(empty, messages::Info("正则呢？不能为空")),
                           InputCheck(!error.empty(), messages::Info("正则写错了：" + error))});
  op.rule = RegexReplaceRule(replacement);
  op.report = ReportRenamedCount(Icon::Information);
  return op;
}

namespace {

using K = ControlKind;
using panel::Row;
constexpr int kPage = 3;
constexpr Ctl kGroup = Ctl::RegexGroup;

// clang-format off
constexpr PanelControl kPanel[] = {
    {.row = Row(kGroup, "分组框25", K::GroupBox, "正则替换", {11, 213, 256, 160}, 0, Ctl::PageTabs, kPage)},
    {.row = Row(Ctl::RegexPatternLabel, "标签20", K::Label, "正则：", {12, 29, 42, 16}, 13, kGroup, kPage)},
    {.row = Row(Ctl::RegexPatternEdit, "编辑框19", K::Edit, "", {56, 22, 186, 30}, 13, kGroup, kPage), .clearedWithInputs = true},
    {.row = Row(Ctl::RegexReplacementLabel, "标签21", K::Label, "换成：", {12, 65, 42, 16}, 13, kGroup, kPage)},
    {.row = Row(Ctl::RegexReplacementEdit, "编辑框20", K::Edit, "", {56, 58, 186, 30}, 13, kGroup, kPage), .clearedWithInputs = true},
    {.row = Row(Ctl::RegexCaseSensitiveCheck, "选择框8", K::CheckBox, "区分大小写", {12, 98, 90, 20}, 12, kGroup, kPage)},
    {.row = Row(Ctl::RegexFirstOnlyCheck, "选择框9", K::CheckBox, "只换第一个", {110, 98, 90, 20}, 12, kGroup, kPage)},
    {.row = Row(Ctl::RegexIncludeExtensionCheck, "选择框10", K::CheckBox, "含扩展名", {12, 124, 90, 20}, 12, kGroup, kPage)},
    {.row = Row(Ctl::RegexReplaceButton, "按钮23", K::Button, "正则替换", {158, 120, 84, 30}, 13, kGroup, kPage), .click = ClickRole::Run},
};
// clang-format on

RenameOperation Build(const PanelInputs& in, const AppState&) {
  RegexReplacement replacement;
  replacement.pattern = in.Text(Ctl::RegexPatternEdit);
  replacement.replacement = in.Text(Ctl::RegexReplacementEdit);
  replacement.caseSensitive = in.Checked(Ctl::RegexCaseSensitiveCheck);
  replacement.firstOnly = in.Checked(Ctl::RegexFirstOnlyCheck);
  replacement.includeExtension = in.Checked(Ctl::RegexIncludeExtensionCheck);
  return RegexReplaceOperation(replacement);
}

// In "a1b22.c3", first-only with the extension gives "a#b22.c3". The case-sensitive "a" finds
// nothing in "Ab.txt", so the name is left alone. "^." takes the whole emoji, because matching
// works on code points.
constexpr Ctl kPattern = Ctl::RegexPatternEdit, kWith = Ctl::RegexReplacementEdit;
constexpr Example kExamples[] = {
    {"IMG_20240105_1.JPG",
     {{{kPattern, "img_(\\d{4})(\\d{2})\\d+"}, {kWith, "$1年$2月"}}},
     "2024年01月_1.JPG"},
    {"a1b22.c3",
     {{{kPattern, "\\d"},
       {kWith, "#"},
       {Ctl::RegexFirstOnlyCheck, kOn},
       {Ctl::RegexIncludeExtensionCheck, kOn}}},
     "a#b22.c3"},
    {"Ab.txt", {{{kPattern, "a"}, {kWith, "x"}, {Ctl::RegexCaseSensitiveCheck, kOn}}}, ""},
    {"😀猫.txt", {{{kPattern, "^."}, {kWith, "[$&]"}}}, "[😀]猫.txt"},
};

}  // namespace

const OperationUnit kRegexReplaceUnit = {"正则替换", kPanel, Build, kExamples};
