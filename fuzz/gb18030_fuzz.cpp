// The GB18030 converter both ways. The input read as bytes decodes exactly when a plain
// reference finds it valid, and then encodes back to the same bytes; the input read as UTF-16
// encodes exactly when it holds no unpaired surrogate, to valid bytes that decode back to it.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "text/gb18030.h"

namespace {

bool InRange(uint8_t b, uint8_t low, uint8_t high) {
  return b >= low && b <= high;
}

bool ReferenceValid(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto at = [&](size_t k) { return static_cast<uint8_t>(text[i + k]); };
    if (at(0) < 0x80) {
      i += 1;
    } else if (!InRange(at(0), 0x81, 0xFE) || text.size() - i < 2) {
      return false;
    } else if (InRange(at(1), 0x40, 0xFE) && at(1) != 0x7F) {
      i += 2;
    } else if (InRange(at(1), 0x30, 0x39) && text.size() - i >= 4 && InRange(at(2), 0x81, 0xFE) &&
               InRange(at(3), 0x30, 0x39)) {
      long index = (((at(0) - 0x81L) * 10 + at(1) - 0x30) * 126 + at(2) - 0x81) * 10 + at(3) - 0x30;
      bool plane = index < 39420;                               // up to 84 31 A4 39
      bool supplementary = index >= 189000 && index < 1237576;  // 90 30 81 30 .. E3 32 9A 35
      if (!plane && !supplementary) return false;
      i += 4;
    } else {
      return false;
    }
  }
  return true;
}

bool HasUnpairedSurrogate(std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] >= 0xDC00 && text[i] <= 0xDFFF) return true;
    if (text[i] >= 0xD800 && text[i] <= 0xDBFF) {
      if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return true;
      ++i;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  const auto decoded = Utf16FromGb18030(text);
  FUZZ_CHECK(decoded.has_value() == ReferenceValid(text));
  if (decoded) FUZZ_CHECK(Gb18030FromUtf16(*decoded) == text);

  std::u16string wide(size / 2, u'\0');
  for (size_t i = 0; i < wide.size(); ++i) {
    wide[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  }
  const auto encoded = Gb18030FromUtf16(wide);
  FUZZ_CHECK(encoded.has_value() != HasUnpairedSurrogate(wide));
  if (encoded) {
    FUZZ_CHECK(ReferenceValid(*encoded));
    FUZZ_CHECK(Utf16FromGb18030(*encoded) == wide);
  }
  return 0;
}
