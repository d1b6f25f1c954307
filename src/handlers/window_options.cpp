#include "handlers/window_options.h"

#include "ops/operation_units.h"
#include "pipeline/window_state.h"
#include "platform/form.h"

void TopMostClicked(AppState& app) {
  app.controls().SetTopMost(app.controls().Checked(Ctl::TopMostCheck));
}

void ClearInputsClicked(AppState& app) {
  FormControls& controls = app.controls();
  for (Ctl box : OperationInputsToClear()) controls.SetText(box, "");
  for (Ctl box : {Ctl::TestItemFolderEdit, Ctl::TestItemExtensionEdit}) controls.SetText(box, "");
  SetTargetFolder(app, "");
}

void ThanksClicked(AppState& app) {
  app.dialogs().ShowThanksWindow();
}
