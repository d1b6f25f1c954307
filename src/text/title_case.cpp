/*
 * Title-cases GB18030 text by decoding it to UTF-16, walking the units with an inWord flag and
 * encoding the result back. Each code point's role comes from the sorted run table: a Letter is
 * raised when no Letter or Joiner precedes it and lowered otherwise, and anything Between ends the
 * word. A surrogate pair counts as one code point that sets inWord but is never recased.
 */
#include "text/title_case.h"

#include <algorithm>

#include "text/gb18030.h"
#include "text/name_case.h"
#include "text/word_characters_table.h"

namespace {

enum class Role { Letter, Joiner, Between };

// The run just before the first run that starts after c is the only one that can hold c.
Role RoleOf(char32_t c) {
  const WordCharacterRun* begin = kWordCharacterRuns;
  const WordCharacterRun* end = begin + kWordCharacterRunsCount;
  const WordCharacterRun* run = std::upper_bound(
      begin, end, c, [](char32_t code, const WordCharacterRun& r) { return code < r.first; });
  if (run == begin || c > (run - 1)->last) return Role::Between;
  return (run - 1)->kind == WordCharacter::Letter ? Role::Letter : Role::Joiner;
}

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

std::optional<std::string> ToTitleCase(std::string_view text) {
  std::optional<std::u16string> units = Utf16FromGb18030(text);
  if (!units) return std::nullopt;
  bool inWord = false;
  for (size_t i = 0; i < units->size(); ++i) {
    char16_t& unit = (*units)[i];
    if (IsHighSurrogate(unit) && i + 1 < units->size()) {
      // Beyond the plane no letter has a simple mapping the file system knows: only its role.
      const char32_t c = 0x10000 + ((unit - 0xD800) << 10) + ((*units)[i + 1] - 0xDC00);
      inWord = RoleOf(c) != Role::Between;
      ++i;
      continue;
    }
    const Role role = RoleOf(unit);
    if (role == Role::Letter) unit = inWord ? LowerCaseUnit(unit) : UpperCaseUnit(unit);
    inWord = role != Role::Between;
  }
  return Gb18030FromUtf16(*units);
}
