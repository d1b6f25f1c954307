#include "handlers/target_folder.h"

#include <optional>

#include "listing/names.h"
#include "pipeline/desktop_refusal.h"
#include "pipeline/messages.h"
#include "pipeline/name_list.h"
#include "pipeline/window_state.h"
#include "platform/form.h"

namespace {

// Sets the target folder; refuses a desktop folder with its box and empties it. False then.
bool SetUnlessDesktop(AppState& app, const std::string& folder) {
  SetTargetFolder(app, folder);
  return !RefuseDesktopFolder(app);
}

// The clicked box has toggled itself: checked, its kind becomes the item kind; unchecked, its
// kind is gone. Both boxes then show the kind, whatever they showed before.
void KindClicked(AppState& app, Ctl box, ItemKind kind) {
  if (app.form.Checked(box)) {
    SetItemKind(app, kind);
  } else {
    SetItemKind(app, app.kind == kind ? ItemKind::Neither : app.kind);
  }
}

// Makes `folder` the target folder and lists it, unless it lies on the desktop.
void OpenFolder(AppState& app, const std::string& folder) {
  if (SetUnlessDesktop(app, WithTrailingSlash(folder))) FillNameList(app);
}

}  // namespace

void ChooseFolderClicked(AppState& app) {
  Form& form = app.form;
  ClearNameList(app);
  const std::optional<std::string> chosen = form.BrowseForFolder("选择目录");
  // A choice without a file-system path (such as "Computer") counts as no choice.
  if (!chosen || chosen->empty()) {
    form.Show(messages::NothingChosen());
    return;
  }
  const std::string folder = WithTrailingSlash(*chosen);
  // Here a chosen "跳过扩展名：" entry applies whatever the other filter holds.
  if (SetUnlessDesktop(app, folder)) ListFolderItems(app, folder, {.skipWithAnyPattern = true});
}

void AcceptDroppedPath(AppState& app, const std::string& path) {
  Form& form = app.form;
  ClearNameList(app);
  if (path.empty()) {
    form.Show(messages::NothingChosen());
    return;
  }
  if (path == "\\") {
    form.Show(messages::NothingChosen());
    SetTargetFolder(app, "");
    return;
  }
  // A drive root gives "\" here, which FillNameList empties without a box.
  OpenFolder(app, ContainingFolder(path));
}

void AcceptDroppedPaths(AppState& app, const std::vector<std::string>& paths) {
  if (!paths.empty()) AcceptDroppedPath(app, paths.front());
}

void AcceptGivenFolder(AppState& app, const std::string& folder) {
  ClearNameList(app);
  OpenFolder(app, folder);
}

void FilesKindClicked(AppState& app) {
  KindClicked(app, Ctl::FilesCheck, ItemKind::Files);
}

void FoldersKindClicked(AppState& app) {
  KindClicked(app, Ctl::FoldersCheck, ItemKind::Folders);
}
