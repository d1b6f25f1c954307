#include "ops/more/full_half_width.h"

#include <optional>

#include "ops/name_part.h"
#include "text/gb18030.h"

namespace {

constexpr char16_t kIdeographicSpace = u'\u3000';
constexpr char16_t kFirstFullWidth = u'\uFF01';  // the form of "!"
constexpr char16_t kLastFullWidth = u'\uFF5E';   // the form of "~"
constexpr char16_t kFullWidthOffset = kFirstFullWidth - u'!';

// The characters that no Windows name holds: their full-width forms are the stand-ins.
bool IsForbiddenInNames(char16_t c) {
  return std::u16string_view(u"\\/:*?\"<>|").find(c) != std::u16string_view::npos;
}

char16_t HalfWidthOf(char16_t c) {
  if (c == kIdeographicSpace) return u' ';
  if (c < kFirstFullWidth || c > kLastFullWidth) return c;
  const char16_t half = c - kFullWidthOffset;
  return IsForbiddenInNames(half) ? c : half;
}

char16_t FullWidthOf(char16_t c) {
  if (c == u' ') return kIdeographicSpace;
  if (c < u'!' || c > u'~') return c;
  return c + kFullWidthOffset;
}

// `text` with every UTF-16 unit mapped (surrogates map to themselves); empty when nothing
// changes or the bytes are not valid GB18030.
template <typename Map>
std::string MapUnits(std::string_view text, Map map) {
  std::optional<std::u16string> units = Utf16FromGb18030(text);
  if (!units) return {};
  bool changed = false;
  for (char16_t& c : *units) {
    const char16_t mapped = map(c);
    changed = changed || mapped != c;
    c = mapped;
  }
  if (!changed) return {};
  return Gb18030FromUtf16(*units).value_or(std::string());
}

}  // namespace

std::string ToHalfWidth(std::string_view name) {
  return MapUnits(name, HalfWidthOf);
}

std::string ToFullWidth(std::string_view text) {
  return MapUnits(text, FullWidthOf);
}

std::string FullWidthName(const RenameItem& item) {
  // The extension is copied as it is, so it must be whole characters too.
  if (!Utf16FromGb18030(item.extension)) return {};
  return WithExtension(item, ToFullWidth(item.stem));
}
