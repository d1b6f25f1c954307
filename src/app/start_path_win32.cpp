#include "app/start_path_win32.h"

#include <windows.h>
// The shell header needs windows.h first.
#include <shellapi.h>

#include "platform/win32/wide_text_win32.h"
#include "text/gb18030.h"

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
  // A name with an unpaired surrogate has no bytes; nothing may stand in for it.
  auto bytes = Gb18030FromUtf16(std::u16string(path.begin(), path.end()));
  if (!bytes) return {};
  const auto wide = WidePath(*bytes);
  if (!wide) return {};
  const DWORD attributes = GetFileAttributesW(wide->c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return {};
  return StartPath{*bytes, (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0};
}
