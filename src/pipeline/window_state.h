// The system's state as the controls of the main window hold it.
#pragma once

#include <string>

#include "listing/filters.h"
#include "platform/form.h"

// The path label beside "手动读取"; empty or ending with "\".
inline std::string TargetFolder(const Form& form) {
  return form.Text(Ctl::TargetFolderLabel);
}
inline void SetTargetFolder(Form& form, const std::string& folder) {
  form.SetText(Ctl::TargetFolderLabel, folder);
}

inline const std::string kPreviewOffCaption = "打开预览";
inline const std::string kPreviewOnCaption = "不要预览";
// On while the preview toggle offers to switch it off.
inline bool PreviewMode(const Form& form) {
  return form.Text(Ctl::PreviewToggleButton) == kPreviewOnCaption;
}

inline bool FilesChecked(const Form& form) {
  return form.Checked(Ctl::FilesCheck);
}
inline bool FoldersChecked(const Form& form) {
  return form.Checked(Ctl::FoldersCheck);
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
