#include <windows.h>

#include "platform/win32/chinese_mapping.h"
#include "text/gb18030.h"

namespace {
constexpr LCID kChinesePrc = 0x0804;
}

std::optional<std::string> SystemChineseMapping(const std::string& text, bool toSimplified) {
  if (text.empty()) return text;
  // A text that is not whole GB18030 cannot be handed over without a substitute character.
  const std::optional<std::u16string> wide = Utf16FromGb18030(text);
  if (!wide) return std::nullopt;
  const DWORD flags = toSimplified ? LCMAP_SIMPLIFIED_CHINESE : LCMAP_TRADITIONAL_CHINESE;
  const auto* source = reinterpret_cast<const wchar_t*>(wide->data());
  const int sourceLength = static_cast<int>(wide->size());
  const int needed = LCMapStringW(kChinesePrc, flags, source, sourceLength, nullptr, 0);
  if (needed <= 0) return std::nullopt;
  std::u16string mapped(static_cast<size_t>(needed), u' ');
  const int written = LCMapStringW(kChinesePrc, flags, source, sourceLength,
                                   reinterpret_cast<wchar_t*>(mapped.data()), needed);
  if (written <= 0) return std::nullopt;
  // Only the units written: what is beyond them is not part of the name.
  mapped.resize(static_cast<size_t>(written));
  // A result that breaks a surrogate pair has no GB18030 form: the call counts as failed.
  return Gb18030FromUtf16(mapped);
}
