#include "platform/win32/wide_text_win32.h"

#include "text/gb18030.h"

namespace {

// The classic limit on a path, less room for the "\*" a listing appends and the terminator.
constexpr size_t kClassicPathLimit = 260 - 3;

std::wstring ToWide(const std::u16string& text) {
  return std::wstring(text.begin(), text.end());
}

}  // namespace

std::wstring WideText(std::string_view text) {
  return ToWide(Utf16FromGb18030ForDisplay(text));
}

std::string NarrowText(std::wstring_view text) {
  return Gb18030FromUtf16ForDisplay(std::u16string(text.begin(), text.end()));
}

std::optional<std::wstring> WidePath(std::string_view path) {
  if (path.find_first_of("?*") != std::string_view::npos) return std::nullopt;
  auto utf16 = Utf16FromGb18030(path);
  if (!utf16) return std::nullopt;
  std::wstring wide = ToWide(*utf16);
  if (wide.size() <= kClassicPathLimit) return wide;
  // The prefix turns off the system's own path parsing, so only a full path may carry it.
  if (wide.size() > 2 && wide[1] == L':' && wide[2] == L'\\') return L"\\\\?\\" + wide;
  if (wide.rfind(L"\\\\", 0) == 0 && wide.rfind(L"\\\\?\\", 0) != 0)
    return L"\\\\?\\UNC\\" + wide.substr(2);
  return wide;
}
