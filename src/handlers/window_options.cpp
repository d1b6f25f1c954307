#include "handlers/window_options.h"

#include "ops/operation_units.h"
#include "pipeline/window_state.h"
#include "platform/form.h"

void TopMostClicked(AppState& app) {
  app.form.SetTopMost(app.form.Checked(Ctl::TopMostCheck));
}

void ClearInputsClicked(AppState& app) {
  FormControls& controls = app.form;
  for (Ctl box : OperationInputsToClear()) controls.SetText(box, "");
  for (Ctl box : {Ctl::TestItemFolderEdit, Ctl::TestItemExtensionEdit}) controls.SetText(box, "");
  SetTargetFolder(app, "");
}

void ThanksClicked(AppState& app) {
  app.form.ShowThanksWindow();
}
