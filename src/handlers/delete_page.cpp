#include "handlers/delete_page.h"

#include "handlers/option_pairs.h"
#include "ops/delete/delete_at_marker.h"
#include "ops/delete/delete_between.h"
#include "ops/delete/delete_occurrences.h"
#include "ops/delete/punctuation_style.h"
#include "pipeline/rename_pipeline.h"
#include "platform/form.h"
#include "text/text.h"

namespace {

// The controls of one of the two cut groups.
struct CutControls {
  Ctl marker, includeMarker, first, last;
};

MarkerCut ReadCut(const Form& form, const CutControls& group) {
  MarkerCut cut;
  cut.marker = form.Text(group.marker);
  cut.occurrence = ReadOccurrence(form, group.first, group.last);
  cut.includeMarker = form.Checked(group.includeMarker);
  return cut;
}

}  // namespace

void DeleteBetweenClicked(AppState& app) {
  const Form& form = app.form;
  BetweenMarkers markers;
  markers.start = form.Text(Ctl::DeleteBetweenFromEdit);
  markers.end = form.Text(Ctl::DeleteBetweenToEdit);
  markers.startOccurrence =
      ReadOccurrence(form, Ctl::DeleteBetweenFromFirstCheck, Ctl::DeleteBetweenFromLastCheck);
  markers.endOccurrence =
      ReadOccurrence(form, Ctl::DeleteBetweenToFirstCheck, Ctl::DeleteBetweenToLastCheck);
  markers.includeMarkers = form.Checked(Ctl::DeleteBetweenInclusiveCheck);
  RunRenamePipeline(app, DeleteBetweenOperation(markers));
}

void DeleteLeftClicked(AppState& app) {
  const MarkerCut cut = ReadCut(app.form, {Ctl::DeleteLeftMarkerEdit, Ctl::DeleteLeftInclusiveCheck,
                                           Ctl::DeleteLeftFirstRadio, Ctl::DeleteLeftLastRadio});
  RunRenamePipeline(app, DeleteLeftOperation(cut));
}

void DeleteRightClicked(AppState& app) {
  const MarkerCut cut =
      ReadCut(app.form, {Ctl::DeleteRightMarkerEdit, Ctl::DeleteRightInclusiveCheck,
                         Ctl::DeleteRightFirstRadio, Ctl::DeleteRightLastRadio});
  RunRenamePipeline(app, DeleteRightOperation(cut));
}

void DeleteOccurrencesClicked(AppState& app) {
  Form& form = app.form;
  const std::string countText = form.Text(Ctl::DeleteOccurrencesCountEdit);
  OccurrenceDeletion deletion;
  deletion.text = form.Text(Ctl::DeleteOccurrencesTextEdit);
  deletion.count = countText.empty() ? 1 : ReadInteger(countText);
  deletion.fromRight = form.Checked(Ctl::DeleteOccurrencesFromRightRadio);
  RunRenamePipeline(app, DeleteOccurrencesOperation(deletion, !countText.empty(),
                                                    [&form](const Message& m) { form.Show(m); }));
}

void PunctuationStyleChosen(AppState& app) {
  Form& form = app.form;
  const int chosen = form.Selection(Ctl::PunctuationStyleCombo);
  if (chosen < 0 || chosen > static_cast<int>(PunctuationStyle::Bilibili)) return;
  const auto style = static_cast<PunctuationStyle>(chosen);
  for (Ctl box :
       {Ctl::DeleteBetweenFromEdit, Ctl::DeleteBetweenToEdit, Ctl::DeleteOccurrencesTextEdit}) {
    form.SetText(box, ConvertPunctuation(form.Text(box), style));
  }
}
