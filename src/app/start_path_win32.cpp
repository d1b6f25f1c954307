#include "app/start_path_win32.h"

#include <windows.h>
// The shell header needs windows.h first.
#include <shellapi.h>

namespace {
constexpr UINT kProgramCodePage = 936;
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
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return {};
  const int length = static_cast<int>(path.size());
  BOOL lossy = FALSE;
  const int size = WideCharToMultiByte(kProgramCodePage, WC_NO_BEST_FIT_CHARS, path.data(), length,
                                       nullptr, 0, nullptr, &lossy);
  if (size <= 0 || lossy) return {};
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(kProgramCodePage, WC_NO_BEST_FIT_CHARS, path.data(), length, bytes.data(),
                      size, nullptr, nullptr);
  return StartPath{bytes, (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0};
}
