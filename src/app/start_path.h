// Paths given on the command line. Explorer's "发送到" menu and a shortcut start the program
// with items as arguments; each is opened as if it had been dropped onto the window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pipeline/app_state.h"

// The paths among the command line's arguments, in their order; the first argument, the
// program itself, is none. A blank argument is no path. A trailing quote stands for the "\"
// before it: the system's argument rules turn `"E:\"` into `E:"`.
std::vector<std::wstring> StartPaths(const std::vector<std::wstring>& arguments);

// A path given at start that names an existing item.
struct StartPath {
  std::string path;
  bool folder = false;
  bool operator==(const StartPath&) const = default;
};

// Opens a path given at start: a folder is chosen itself, a file as if it had been dropped (its
// folder is chosen). A path that cannot be used (missing, or holding what has no bytes, an
// unpaired surrogate) comes as nothing and gets a box; the window stays as it is.
void OpenStartPath(AppState& app, const std::optional<StartPath>& path);
// Opens the paths given at start in their order, all as one run of the run guard: a drop or a
// click during their listing is ignored as during any run, and a request to stop or close the
// window opens no further path (the close is carried out when the run ends).
void OpenStartPaths(AppState& app, const std::vector<std::optional<StartPath>>& paths);
