/*
 * Three buttons run their delete units through RunOperation. Choosing a punctuation style rewrites
 * the text of three boxes in place.
 */
#include "handlers/delete_page.h"

#include "handlers/operation_clicks.h"
#include "ops/delete/delete_at_marker.h"
#include "ops/delete/delete_between.h"
#include "ops/delete/delete_occurrences.h"
#include "ops/delete/punctuation_style.h"
#include "platform/form.h"

void DeleteBetweenClicked(AppState& app) {
  RunOperation(app, kDeleteBetweenUnit);
}

void DeleteLeftClicked(AppState& app) {
  RunOperation(app, kDeleteLeftUnit);
}

void DeleteRightClicked(AppState& app) {
  RunOperation(app, kDeleteRightUnit);
}

void DeleteOccurrencesClicked(AppState& app) {
  RunOperation(app, kDeleteOccurrencesUnit);
}

void PunctuationStyleChosen(AppState& app) {
  FormControls& form = app.controls();
  const int chosen = form.Selection(Ctl::PunctuationStyleCombo);
  // A selection of -1 (no entry chosen) or past Bilibili, the highest style the cast accepts,
  // returns with every box unchanged.
  if (chosen < 0 || chosen > static_cast<int>(PunctuationStyle::Bilibili)) return;
  const auto style = static_cast<PunctuationStyle>(chosen);
  // The two marker boxes of "一键删除" and the text box of "删掉" are converted one by one; other boxes
  // keep their text.
  for (Ctl box :
       {Ctl::DeleteBetweenFromEdit, Ctl::DeleteBetweenToEdit, Ctl::DeleteOccurrencesTextEdit}) {
    form.SetText(box, ConvertPunctuation(form.Text(box), style));
  }
}
