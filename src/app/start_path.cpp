/*
 * Turns command-line arguments into start paths and opens them through the same handlers as a drop
 * or a chosen folder.
 */
#include "app/start_path.h"

#include "handlers/commands.h"
#include "handlers/target_folder.h"
#include "pipeline/messages.h"
#include "platform/form.h"

std::vector<std::wstring> StartPaths(const std::vector<std::wstring>& arguments) {
  std::vector<std::wstring> paths;
  for (size_t i = 1; i < arguments.size(); ++i) {
    std::wstring path = arguments[i];
    // An argument made only of spaces and tabs is skipped, so path.back() below is never read on
    // an empty string.
    if (path.find_first_not_of(L" \t") == std::wstring::npos) continue;
    if (path.back() == L'"') path.back() = L'\\';
    paths.push_back(std::move(path));
  }
  return paths;
}

void OpenStartPath(AppState& app, const std::optional<StartPath>& path) {
  if (path && path->folder) {
    AcceptGivenFolder(app, path->path);
  } else if (path) {
    AcceptDroppedPath(app, path->path);
  } else {
    app.form.Show(messages::StartPathMissing());
  }
}

void OpenStartPaths(AppState& app, const std::vector<std::optional<StartPath>>& paths) {
  RunAlone(app, [&] {
    for (const std::optional<StartPath>& path : paths) {
      // The stop request is checked before each path, so a stop asked while one path opens
      // prevents the rest; a close request also marks the close as pending for the end of the run.
      const StopRequest request = app.form.TakeStopRequest();
      if (request == StopRequest::Close) app.run.closePending = true;
      if (request != StopRequest::None) return;
      OpenStartPath(app, path);
    }
  });
}
