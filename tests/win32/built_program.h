// The program built beside the tests, reached from Wine through the drive that maps the root
// of the Linux file system.
#pragma once

#include <string>

inline std::wstring BuiltProgramPath() {
  std::wstring path;
  for (const char* c = PROGRAM_PATH; *c; ++c) path += *c == '/' ? L'\\' : wchar_t(*c);
  return path[0] == L'\\' ? L"Z:" + path : path;
}
