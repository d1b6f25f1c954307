#include "platform/win32/wide_text_win32.h"

#include "text/gb18030.h"

namespace {

// The longest path the system takes without the "\\?\" prefix for every call: CreateDirectory
// keeps room for an 8.3 name below MAX_PATH (260 - 12), the others take MAX_PATH - 1.
constexpr size_t kClassicPathLimit = 260 - 12 - 1;

std::wstring ToWide(const std::u16string& text) {
  return std::wstring(text.begin(), text.end());
}

// The UTF-16 of bytes that are wholly GB18030, or nothing.
std::optional<std::wstring> ExactWide(std::string_view text) {
  auto utf16 = Utf16FromGb18030(text);
  if (!utf16) return std::nullopt;
  return ToWide(*utf16);
}

std::wstring WithLongPathPrefix(std::wstring wide) {
  if (wide.size() <= kClassicPathLimit) return wide;
  // The prefix turns off the system's own path parsing, so only a full path may carry it.
  if (wide.size() > 2 && wide[1] == L':' && wide[2] == L'\\') return L"\\\\?\\" + wide;
  if (wide.rfind(L"\\\\", 0) == 0 && wide.rfind(L"\\\\?\\", 0) != 0)
    return L"\\\\?\\UNC\\" + wide.substr(2);
  return wide;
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
  auto wide = ExactWide(path);
  if (!wide) return std::nullopt;
  if (wide->size() > kClassicPathLimit) {
    // Without the prefix the system drops the trailing dots and blanks of the last name; with
    // it the name would keep them, and an item named so is one that Explorer and most programs
    // cannot open, rename or delete. A long path is read as a short one is.
    const size_t nameStart = wide->find_last_of(L'\\') + 1;
    const size_t kept = wide->find_last_not_of(L". ");
    if (kept != std::wstring::npos && kept >= nameStart) {
      wide->resize(kept + 1);
    } else if (nameStart < wide->size()) {
      return std::nullopt;  // a last name of dots and blanks only ("..") names no item
    }
  }
  return WithLongPathPrefix(std::move(*wide));
}

std::optional<std::wstring> WideSearch(std::string_view folder, std::string_view pattern) {
  if (folder.find_first_of("?*") != std::string_view::npos) return std::nullopt;
  auto wideFolder = ExactWide(folder);
  auto widePattern = ExactWide(pattern);
  if (!wideFolder || !widePattern) return std::nullopt;
  // Looked for in the UTF-16: 0x5C is also the second byte of many two-byte characters.
  if (widePattern->find_first_of(L"\\/") != std::wstring::npos) return std::nullopt;
  return WithLongPathPrefix(*wideFolder + *widePattern);
}
