/*
 * Sets the starting options straight on the form, so no click handler runs; only the item kind
 * goes through SetItemKind.
 */
#include "handlers/default_state.h"

#include "ops/operation_units.h"
#include "pipeline/window_state.h"
#include "platform/form.h"

namespace {
// 128 * 65536 + 128 * 256 + 128 = 8421504, the grey given as a plain int colour.
constexpr int kHintGrey = 8421504;  // RGB 128, 128, 128
}

void ApplyDefaultState(AppState& app) {
  FormControls& form = app.controls();
  form.SetChecked(Ctl::TopMostCheck, true);
  SetItemKind(app, ItemKind::Files);
  for (Ctl box : OperationControlsCheckedAtStart()) form.SetChecked(box, true);
  form.SetTextColour(Ctl::TestItemFolderEdit, kHintGrey);
  form.SetTextColour(Ctl::TestItemExtensionEdit, kHintGrey);
  form.SetSelection(Ctl::SkipExtensionCombo, -1);
}
