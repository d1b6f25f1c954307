#include "app/start_path_win32.h"

#include <windows.h>
// The shell header needs windows.h first.
#include <shellapi.h>

#include "platform/win32/filled_text_win32.h"
#include "platform/win32/wide_text_win32.h"
#include "text/gb18030.h"

namespace {

const std::wstring kPrefix = L"\\\\?\\";
const std::wstring kUncPrefix = L"\\\\?\\UNC\\";

// The prefixed path back in its usual form.
std::wstring WithoutPrefix(const std::wstring& path) {
  if (path.rfind(kUncPrefix, 0) == 0) return L"\\\\" + path.substr(kUncPrefix.size());
  if (path.rfind(kPrefix, 0) == 0) return path.substr(kPrefix.size());
  return path;
}

// The path as the file functions take it: full, with its short (8.3) names expanded. A path
// that is full already is kept as written, so that "abc." stays that folder: the system's own
// completion would drop its trailing dot. Any other ("." or "docs\a.txt" from the working
// folder, "C:a.txt", "D:\x\..\y") is completed by the system's rules. Nothing when the path
// still does not reach the file functions.
std::optional<std::wstring> FullLongPath(const std::wstring& path) {
  std::optional<std::wstring> prefixed;
  if (auto bytes = Gb18030FromUtf16(std::u16string(path.begin(), path.end()))) {
    prefixed = WidePath(*bytes);
  }
  if (!prefixed) {
    const std::wstring full = FilledText([&](wchar_t* buffer, DWORD size) {
      return GetFullPathNameW(path.c_str(), size, buffer, nullptr);
    });
    auto bytes = Gb18030FromUtf16(std::u16string(full.begin(), full.end()));
    if (bytes) prefixed = WidePath(*bytes);
    if (!prefixed) return std::nullopt;
  }
  const std::wstring full = WithoutPrefix(*prefixed);
  // Only a short name holds a "~"; any other path is kept exactly as it is.
  if (full.find(L'~') == std::wstring::npos) return full;
  // Wine expands only the form without the prefix, Windows both (and only the prefixed one
  // beyond the classic limit).
  for (const std::wstring& form : {*prefixed, full}) {
    const std::wstring expanded = WithoutPrefix(FilledText(
        [&](wchar_t* buffer, DWORD size) { return GetLongPathNameW(form.c_str(), buffer, size); }));
    if (!expanded.empty() && expanded != full) return expanded;
  }
  return full;  // a missing item has no long form; it is refused where its attributes are read
}

}  // namespace

std::vector<std::wstring> CommandLineArguments() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return {};
  std::vector<std::wstring> result(arguments, arguments + count);
  LocalFree(arguments);
  return result;
}

std::optional<StartPath> UsableStartPath(const std::wstring& path) {
  if (path.empty()) return {};
  const auto full = FullLongPath(path);
  if (!full) return {};
  // A name with an unpaired surrogate has no bytes; nothing may stand in for it.
  auto bytes = Gb18030FromUtf16(std::u16string(full->begin(), full->end()));
  if (!bytes) return {};
  const auto wide = WidePath(*bytes);
  if (!wide) return {};
  const DWORD attributes = GetFileAttributesW(wide->c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return {};
  return StartPath{*bytes, (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0};
}
