#include "handlers/extension_boxes.h"

#include "listing/extension_lists.h"
#include "pipeline/name_list.h"
#include "pipeline/window_state.h"
#include "platform/form.h"

namespace {

const std::string kAll = "所有";
const std::string kSkipNone = "不跳";
const std::string kNoFirstEntry;

// A box's list opens: an empty box gets its whole list; a typed text keeps the list it has.
void DropDown(FormControls& form, Ctl box, const std::string& first) {
  if (form.Text(box).empty()) form.SetItems(box, FullExtensionList(first));
}

// The user typed: the list is rebuilt around the text, which stays as typed with the caret
// at its end and no entry chosen.
void TextChanged(FormControls& form, Ctl box, const std::string& first) {
  const std::string typed = form.TypedText(box);
  form.SetItems(box, ExtensionListFor(typed, first));
  form.SetText(box, typed);
  form.SetCaretToEnd(box);
}

void FilterChosen(AppState& app) {
  ClearNameList(app);
  if (app.kind == ItemKind::Files) FillNameList(app);
}

}  // namespace

void IncludeExtensionDropDown(AppState& app) {
  DropDown(app.controls(), Ctl::IncludeExtensionCombo, kAll);
}
void IncludeExtensionTextChanged(AppState& app) {
  TextChanged(app.controls(), Ctl::IncludeExtensionCombo, kAll);
}
void IncludeExtensionChosen(AppState& app) {
  FilterChosen(app);
}

void SkipExtensionDropDown(AppState& app) {
  DropDown(app.controls(), Ctl::SkipExtensionCombo, kSkipNone);
}
void SkipExtensionTextChanged(AppState& app) {
  TextChanged(app.controls(), Ctl::SkipExtensionCombo, kSkipNone);
}
void SkipExtensionChosen(AppState& app) {
  FilterChosen(app);
}

void NewExtensionDropDown(AppState& app) {
  DropDown(app.controls(), Ctl::NewExtensionCombo, kNoFirstEntry);
}
void NewExtensionTextChanged(AppState& app) {
  TextChanged(app.controls(), Ctl::NewExtensionCombo, kNoFirstEntry);
}
