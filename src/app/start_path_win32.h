// The command line as the system splits it, and the program's GB18030 form of a path.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/start_path.h"

// Every argument of the process's command line, the program itself first.
std::vector<std::wstring> CommandLineArguments();

// The path made full (a relative one from the working folder) with its short 8.3 names expanded,
// as GB18030 bytes, and whether it is a folder, when it names an existing item that the file
// functions reach (no unpaired surrogate, no wildcard); nothing otherwise.
std::optional<StartPath> UsableStartPath(const std::wstring& path);
