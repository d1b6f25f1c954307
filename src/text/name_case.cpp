#include "text/name_case.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "text/gb18030.h"
#include "text/name_case_table.h"
#include "text/text.h"

namespace {

char16_t MapUnit(const CaseRun* runs, size_t count, char16_t unit) {
  const CaseRun* end = runs + count;
  // The last run that starts at or before `unit` is the only one that can hold it.
  const CaseRun* run =
      std::upper_bound(runs, end, unit, [](char16_t u, const CaseRun& r) { return u < r.first; });
  if (run == runs) return unit;
  --run;
  if (unit > run->last || (unit - run->first) % run->stride != 0) return unit;
  return static_cast<char16_t>(unit + run->delta);
}

// Whether each two-byte character (lead 0x81-0xFE, any trail) is valid and has no upper case:
// nearly every character of a Chinese name, which a key then copies without converting it.
const std::vector<bool>& CaselessPairs() {
  static const std::vector<bool> caseless = [] {
    std::vector<bool> table(0x7E * 0x100);
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        const char pair[] = {static_cast<char>(lead), static_cast<char>(trail)};
        const std::optional<std::u16string> unit = Utf16FromGb18030({pair, 2});
        table[(lead - 0x81) << 8 | trail] = unit && UpperCaseUnit((*unit)[0]) == (*unit)[0];
      }
    }
    return table;
  }();
  return caseless;
}

// `text` with each UTF-16 unit through `map`, or nullopt when it is not wholly valid GB18030.
template <typename Map>
std::optional<std::string> MapWhole(std::string_view text, Map map) {
  std::optional<std::u16string> units = Utf16FromGb18030(text);
  if (!units) return std::nullopt;
  for (char16_t& unit : *units) unit = map(unit);
  return Gb18030FromUtf16(*units);  // never fails: surrogates were left paired
}

// Maps character by character, so that bytes that begin no valid character keep their place.
template <typename Map>
std::string MapText(std::string_view text, Map map) {
  if (std::optional<std::string> whole = MapWhole(text, map)) return *whole;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t length = CharLength(text, i);
    const std::string_view character = text.substr(i, length);
    std::optional<std::string> mapped = MapWhole(character, map);
    if (!mapped && length > 1) {  // an invalid lead byte: keep it and look at the next byte
      out.push_back(text[i++]);
      continue;
    }
    out += mapped ? *mapped : std::string(character);
    i += length;
  }
  return out;
}

}  // namespace

char16_t UpperCaseUnit(char16_t unit) {
  if (unit < 0x80) return unit >= 'a' && unit <= 'z' ? static_cast<char16_t>(unit - 32) : unit;
  return MapUnit(kUpperCaseRuns, kUpperCaseRunsCount, unit);
}

char16_t LowerCaseUnit(char16_t unit) {
  if (unit < 0x80) return unit >= 'A' && unit <= 'Z' ? static_cast<char16_t>(unit + 32) : unit;
  return MapUnit(kLowerCaseRuns, kLowerCaseRunsCount, unit);
}

// The GB18030 of the upper-cased units: the encoding is one-to-one, so keys are equal exactly
// when the upper-cased names are. Bytes that are not valid GB18030 stand for themselves; no
// valid key can equal them. Marks and listings ask for a key per row, so ASCII letters and
// caseless two-byte characters are copied without a conversion.
std::string NameOnDiskKey(std::string_view name) {
  const std::vector<bool>* caseless = nullptr;  // fetched at the first non-ASCII byte
  std::string key;
  key.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    const char c = name[i];
    if (static_cast<unsigned char>(c) < 0x80) {
      key.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
      ++i;
      continue;
    }
    if (!caseless) caseless = &CaselessPairs();
    const size_t length = CharLength(name, i);
    if (length == 2 && (*caseless)[(static_cast<unsigned char>(c) - 0x81) << 8 |
                                   static_cast<unsigned char>(name[i + 1])]) {
      key.append(name, i, 2);
      i += 2;
      continue;
    }
    std::optional<std::string> upper = MapWhole(name.substr(i, length), UpperCaseUnit);
    if (!upper) return std::string(name);
    key += *upper;
    i += length;
  }
  return key;
}

bool SameNameOnDisk(std::string_view a, std::string_view b) {
  return a == b || NameOnDiskKey(a) == NameOnDiskKey(b);
}

std::string ToUpperCase(std::string_view text) {
  return MapText(text, UpperCaseUnit);
}

std::string ToLowerCase(std::string_view text) {
  return MapText(text, LowerCaseUnit);
}
