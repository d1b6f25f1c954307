#include <windows.h>

#include "platform/win32/chinese_mapping.h"
#include "text/gb18030.h"

namespace {
constexpr LCID kChinesePrc = 0x0804;
}

std::optional<std::string> SystemChineseMapping(const std::string& text, bool toSimplified) {
  if (text.empty()) return text;
  // Exactly or not at all: a text that does not convert is not the system's to map.
  const auto wide = Utf16FromGb18030(text);
  if (!wide) return std::nullopt;
  // Both forms of a character are one UTF-16 unit, so a buffer of the source's length is
  // enough; a result that needs more makes the call fail.
  std::u16string buffer(wide->size(), u' ');
  const int written =
      LCMapStringW(kChinesePrc, toSimplified ? LCMAP_SIMPLIFIED_CHINESE : LCMAP_TRADITIONAL_CHINESE,
                   reinterpret_cast<const wchar_t*>(wide->data()), static_cast<int>(wide->size()),
                   reinterpret_cast<wchar_t*>(buffer.data()), static_cast<int>(buffer.size()));
  if (written <= 0) return std::nullopt;
  // Only the units written: blanks beyond them are not part of the name.
  buffer.resize(static_cast<size_t>(written));
  return Gb18030FromUtf16(buffer);
}
