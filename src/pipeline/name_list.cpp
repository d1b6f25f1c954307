#include "pipeline/name_list.h"

#include "listing/enumerate.h"
#include "listing/filters.h"
#include "pipeline/window_state.h"
#include "platform/form.h"

void ListFolderItems(AppState& app, const std::string& folder, NameListFilling filling) {
  Form& form = app.form;
  if (app.kind == ItemKind::Files) {
    const ExtensionSkip skip = ReadExtensionSkip(form, filling.skipWithAnyPattern);
    const std::vector<std::string> names = EnumerateFiles(
        app.files, folder, ExtensionPattern(form), false, true, [&] { form.PumpMessages(); });
    ListRedrawPause pause(form);
    for (const auto& name : names) {
      if (!skip.Skips(name)) form.AddRow(name);
    }
  }
  if (app.kind == ItemKind::Folders) {
    const std::vector<std::string> names = EnumerateFolders(app.files, folder, false);
    ListRedrawPause pause(form);
    for (const auto& name : names) form.AddRow(name);
  }
}

void FillNameList(AppState& app) {
  const std::string folder = app.folder;
  if (folder.empty()) return;
  if (folder == "\\") {
    SetTargetFolder(app, "");
    return;
  }
  ListFolderItems(app, folder, {});
}
