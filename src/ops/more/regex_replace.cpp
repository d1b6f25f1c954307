#include "ops/more/regex_replace.h"

#include <memory>
#include <optional>

#include "text/code_points.h"
#include "text/regex_engine.h"

namespace {

// Control characters and \ / : * ? " < > |, which Windows does not allow in a name.
bool AllowedInName(std::u32string_view name) {
  for (const char32_t c : name) {
    if (c < 0x20 || std::u32string_view(U"\\/:*?\"<>|").find(c) != std::u32string_view::npos) {
      return false;
    }
  }
  return true;
}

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
  RegexBudget budget{kRegexStepsPerName};
  const std::optional<std::u32string> replaced =
      RegexReplace(regex, *subject, format, r.firstOnly, budget);
  if (!replaced || replaced->empty() || *replaced == *subject || !AllowedInName(*replaced)) {
    return std::string();
  }
  const std::optional<std::string> text = Gb18030FromCodePoints(*replaced);
  if (!text) return std::string();
  return r.includeExtension ? *text : *text + item.extension;
}

}  // namespace

std::string RegexPatternError(const RegexReplacement& replacement) {
  std::string error;
  Compiled(replacement, error);
  return error;
}

RenameRule RegexReplaceRule(const RegexReplacement& replacement) {
  std::string error;
  std::optional<Regex> regex = Compiled(replacement, error);
  const std::optional<std::u32string> format = CodePointsFromGb18030(replacement.replacement);
  if (!regex || !format) return [](const RenameItem&) { return std::string(); };
  auto shared = std::make_shared<const Regex>(std::move(*regex));
  return [shared, replacement, format = *format](const RenameItem& item) {
    return Replace(*shared, item, replacement, format);
  };
}

std::string RegexReplaceName(const RenameItem& item, const RegexReplacement& replacement) {
  return RegexReplaceRule(replacement)(item);
}
