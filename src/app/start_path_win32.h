// The command line as the system splits it, and the program's code page form of a path.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/start_path.h"

// Every argument of the process's command line, the program itself first.
std::vector<std::wstring> CommandLineArguments();

// The path as code page 936 bytes, and whether it is a folder, when it names an existing item
// and each of its characters has a code there (no look-alike stands in); nothing otherwise.
std::optional<StartPath> UsableStartPath(const std::wstring& path);
