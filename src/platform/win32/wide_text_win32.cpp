#include "platform/win32/wide_text_win32.h"

#include "text/gb18030.h"

namespace {

std::wstring ToWide(const std::u16string& text) {
  return std::wstring(text.begin(), text.end());
}

// The UTF-16 of bytes that are wholly GB18030, or nothing.
std::optional<std::wstring> ExactWide(std::string_view text) {
  auto utf16 = Utf16FromGb18030(text);
  if (!utf16) return std::nullopt;
  return ToWide(*utf16);
}

bool IsLetter(wchar_t c) {
  return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// Whether `names` ("a\b\c", perhaps ending with "\") holds only names the "\\?\" form reads as
// they stand: none empty, none "." or "..", no "/" (the prefix turns the system's own
// resolution of those off, so each would name something else or nothing).
bool PlainNames(std::wstring_view names, bool mayBeEmpty) {
  if (names.empty()) return mayBeEmpty;
  if (names.find(L'/') != std::wstring_view::npos) return false;
  size_t start = 0;
  for (;;) {
    const size_t end = names.find(L'\\', start);
    const std::wstring_view name = names.substr(start, end - start);
    if (end == std::wstring_view::npos) return name != L"." && name != L"..";
    if (name.empty() || name == L"." || name == L"..") return false;
    start = end + 1;
    if (start == names.size()) return true;  // a folder's closing "\"
  }
}

// A full path in the form that hands every name to the file system as it is written: "X:\..."
// as "\\?\X:\...", "\\server\share\..." as "\\?\UNC\server\share\...". Without the prefix the
// system drops the trailing dots and blanks of the last name, and "abc." or "x " would name
// their neighbours "abc" and "x". Nothing for any other path.
std::optional<std::wstring> PrefixedFullPath(const std::wstring& path) {
  if (path.size() >= 3 && IsLetter(path[0]) && path[1] == L':' && path[2] == L'\\') {
    if (!PlainNames(std::wstring_view(path).substr(3), true)) return std::nullopt;
    return L"\\\\?\\" + path;
  }
  if (path.rfind(L"\\\\", 0) != 0) return std::nullopt;
  // The server and the share are names like any other, and both must be there.
  const size_t server = path.find(L'\\', 2);
  if (server == std::wstring::npos || server == 2) return std::nullopt;
  const size_t share = path.find(L'\\', server + 1);
  const std::wstring_view root = std::wstring_view(path).substr(2, share - 2);
  if (!PlainNames(root, false) || root.back() == L'\\') return std::nullopt;
  if (share != std::wstring::npos && !PlainNames(std::wstring_view(path).substr(share + 1), true)) {
    return std::nullopt;
  }
  return L"\\\\?\\UNC\\" + path.substr(2);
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
  return PrefixedFullPath(*wide);
}

std::optional<std::wstring> WideSearch(std::string_view folder, std::string_view pattern) {
  auto wideFolder = WidePath(folder);
  auto widePattern = ExactWide(pattern);
  if (!wideFolder || !widePattern || wideFolder->back() != L'\\') return std::nullopt;
  // Looked for in the UTF-16: 0x5C is also the second byte of many two-byte characters.
  if (widePattern->find_first_of(L"\\/") != std::wstring::npos) return std::nullopt;
  return *wideFolder + *widePattern;
}
