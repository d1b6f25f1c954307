/*
 * Converts between GB18030 bytes and UTF-32 code points by way of the UTF-16 converter in
 * gb18030.h. Decoding joins each high surrogate that is followed by a low one into a single code
 * point. Encoding splits each code point above U+FFFF into a surrogate pair before handing the
 * units to Gb18030FromUtf16. A failure in either direction comes back as nullopt.
 */
#include "text/code_points.h"

#include "text/gb18030.h"

std::optional<std::u32string> CodePointsFromGb18030(std::string_view text) {
  const std::optional<std::u16string> units = Utf16FromGb18030(text);
  if (!units) return std::nullopt;
  std::u32string result;
  result.reserve(units->size());
  for (size_t i = 0; i < units->size(); ++i) {
    const char16_t unit = (*units)[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const char16_t next = i + 1 < units->size() ? (*units)[i + 1] : 0;
    if (high && next >= 0xDC00 && next <= 0xDFFF) {
      // Example: units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = U+1F600, and the low unit
      // is skipped by the extra increment.
      result += static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
      ++i;
    } else {
      result += unit;  // never a lone surrogate: the decoder refuses bytes that would give one
    }
  }
  return result;
}

std::optional<std::string> Gb18030FromCodePoints(std::u32string_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (const char32_t c : text) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
    if (c < 0x10000) {
      units += static_cast<char16_t>(c);
    } else {
      units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return Gb18030FromUtf16(units);
}
