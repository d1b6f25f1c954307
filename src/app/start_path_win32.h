// The command line as the system splits it, and the program's code page form of a path.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Every argument of the process's command line, the program itself first.
std::vector<std::wstring> CommandLineArguments();

// The path as code page 936 bytes when it names an existing item and each of its characters
// has a code there (no look-alike stands in); nothing otherwise.
std::optional<std::string> UsableStartPath(const std::wstring& path);
