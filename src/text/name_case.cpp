#include "text/name_case.h"

#include <algorithm>
#include <optional>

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

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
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

std::string NameOnDiskKey(std::string_view name) {
  if (IsAscii(name)) {
    std::string key(name);
    for (char& c : key) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return key;
  }
  // The GB18030 of the upper-cased units: the encoding is one-to-one, so keys are equal exactly
  // when the upper-cased names are. Bytes that are not valid GB18030 stand for themselves; no
  // valid key can equal them.
  std::optional<std::string> key = MapWhole(name, UpperCaseUnit);
  return key ? *key : std::string(name);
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
