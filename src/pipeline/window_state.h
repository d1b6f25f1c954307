// The state the window shows, changed in one place each so that the state and the controls
// showing it never part; and the inputs read from the controls when a handler runs.
#pragma once

#include <string>

#include "listing/filters.h"
#include "pipeline/app_state.h"
#include "platform/form.h"

// The target folder and the path label beside "手动读取".
inline void SetTargetFolder(AppState& app, const std::string& folder) {
  app.folder = folder;
  app.form.SetText(Ctl::TargetFolderLabel, folder);
}

// The preview switch offers the other mode: "不要预览" while the preview is on.
inline void SetPreviewMode(AppState& app, bool on) {
  app.preview = on;
  app.form.SetText(Ctl::PreviewToggleButton, on ? "不要预览" : "打开预览");
}

// The item kind and both of its check boxes.
inline void SetItemKind(AppState& app, ItemKind kind) {
  app.kind = kind;
  app.form.SetChecked(Ctl::FilesCheck, kind == ItemKind::Files);
  app.form.SetChecked(Ctl::FoldersCheck, kind == ItemKind::Folders);
}

// The pattern read from the "仅检索扩展名：" combo box now.
inline std::string ExtensionPattern(const Form& form) {
  return PatternFor(form.Text(Ctl::IncludeExtensionCombo),
                    form.Selection(Ctl::IncludeExtensionCombo));
}
// The `SkipExtension` test as the combo boxes set it now; `anyPattern` drops the
// `IncludeExtension` condition.
inline ExtensionSkip ReadExtensionSkip(const Form& form, bool anyPattern = false) {
  return SkipFor(ExtensionPattern(form), form.Text(Ctl::SkipExtensionCombo),
                 form.Selection(Ctl::SkipExtensionCombo), anyPattern);
}
