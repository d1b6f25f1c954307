#include "handlers/window_options.h"

#include "pipeline/window_state.h"
#include "platform/form.h"

void TopMostClicked(AppState& app) {
  app.form.SetTopMost(app.form.Checked(Ctl::TopMostCheck));
}

void ClearInputsClicked(AppState& app) {
  for (Ctl box :
       {Ctl::DeleteOccurrencesTextEdit, Ctl::DeleteBetweenFromEdit, Ctl::DeleteBetweenToEdit,
        Ctl::ReplaceSoughtEdit, Ctl::ReplaceReplacementEdit, Ctl::AddAtFrontEdit, Ctl::AddAtEndEdit,
        Ctl::DeleteLeftMarkerEdit, Ctl::DeleteRightMarkerEdit, Ctl::DeleteOccurrencesCountEdit,
        Ctl::AddAtMarkerMarkerEdit, Ctl::AddAtMarkerTextEdit, Ctl::AddAfterNumberEdit,
        Ctl::TestItemFolderEdit, Ctl::TestItemExtensionEdit}) {
    app.form.SetText(box, "");
  }
  SetTargetFolder(app, "");
}

void ThanksClicked(AppState& app) {
  app.form.ShowThanksWindow();
}
