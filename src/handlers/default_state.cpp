#include "handlers/default_state.h"

#include "pipeline/window_state.h"
#include "platform/form.h"

namespace {
constexpr int kHintGrey = 8421504;  // RGB 128, 128, 128
}

void ApplyDefaultState(AppState& app) {
  Form& form = app.form;
  for (Ctl box : {Ctl::TopMostCheck, Ctl::DeleteBetweenInclusiveCheck}) form.SetChecked(box, true);
  SetItemKind(app, ItemKind::Files);
  for (Ctl radio :
       {Ctl::DeleteRightLastRadio, Ctl::ReplaceAfterNumberRadio, Ctl::ReplaceFromLeftRadio,
        Ctl::AddAtMarkerFirstRadio, Ctl::AddBeforeMarkerRadio, Ctl::DeleteLeftFirstRadio,
        Ctl::DeleteOccurrencesFromLeftRadio}) {
    form.SetChecked(radio, true);
  }
  form.SetTextColour(Ctl::TestItemFolderEdit, kHintGrey);
  form.SetTextColour(Ctl::TestItemExtensionEdit, kHintGrey);
  form.SetSelection(Ctl::SkipExtensionCombo, -1);
  form.SetChecked(Ctl::ToSimplifiedRadio, true);
}
