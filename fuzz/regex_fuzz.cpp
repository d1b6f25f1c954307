// "正则替换" over any pattern, replacement and name bytes: it never crashes or hangs (the step
// budget bounds every name), a new name is whole text that differs from the old one and keeps
// a file's extension when the extension is not searched, and every match the engine reports
// lies inside the subject.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "listing/names.h"
#include "ops/more/regex_replace.h"
#include "text/code_points.h"
#include "text/regex_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider data(bytes, size);
  RegexReplacement r;
  r.caseSensitive = data.ConsumeBool();
  r.firstOnly = data.ConsumeBool();
  r.includeExtension = data.ConsumeBool();
  const bool folder = data.ConsumeBool();
  r.pattern = data.ConsumeRandomLengthString(80);
  r.replacement = data.ConsumeRandomLengthString(20);
  const std::string name = data.ConsumeRandomLengthString(300);

  RenameItem item;
  item.name = name;
  item.stem = folder ? name : FileNameOf(name, false);
  item.extension = folder ? std::string() : ExtensionOf(name);
  item.folder = folder;
  const std::string result = RegexReplaceName(item, r);
  if (!result.empty()) {
    FUZZ_CHECK(result != name);
    FUZZ_CHECK(CodePointsFromGb18030(result).has_value());
    if (!r.includeExtension) {
      FUZZ_CHECK(result.size() >= item.extension.size() &&
                 result.compare(result.size() - item.extension.size(), std::string::npos,
                                item.extension) == 0);
    }
  }

  const auto pattern = CodePointsFromGb18030(r.pattern);
  const auto subject = CodePointsFromGb18030(name);
  if (!pattern || !subject) return 0;
  std::string error;
  const auto regex = Regex::Compile(*pattern, !r.caseSensitive, error);
  FUZZ_CHECK(regex.has_value() == error.empty());
  if (!regex) return 0;
  std::vector<RegexSpan> groups;
  RegexBudget budget{kRegexStepsPerName};
  for (size_t start = 0; start <= subject->size(); ++start) {
    if (regex->Search(*subject, start, {}, groups, budget) != Regex::Outcome::Found) break;
    FUZZ_CHECK(groups.size() == regex->GroupCount() + 1);
    FUZZ_CHECK(groups[0].begin >= start);
    for (const RegexSpan& span : groups) {
      if (span.matched) FUZZ_CHECK(span.begin <= span.end && span.end <= subject->size());
    }
    start = groups[0].begin;
  }
  return 0;
}
