#include "handlers/add_page.h"

#include "handlers/option_pairs.h"
#include "ops/add/add_after_extension.h"
#include "ops/add/add_after_number.h"
#include "ops/add/add_at_ends.h"
#include "ops/add/add_at_marker.h"
#include "ops/add/sequence_number.h"
#include "ops/add/video_number.h"
#include "pipeline/rename_pipeline.h"
#include "platform/form.h"

void AddAtMarkerClicked(AppState& app) {
  const Form& form = app.form;
  MarkerInsertion insertion;
  insertion.marker = form.Text(Ctl::AddAtMarkerMarkerEdit);
  insertion.text = form.Text(Ctl::AddAtMarkerTextEdit);
  insertion.occurrence =
      ReadOccurrence(form, Ctl::AddAtMarkerFirstRadio, Ctl::AddAtMarkerLastRadio);
  insertion.afterMarker = form.Checked(Ctl::AddAfterMarkerRadio);
  RunRenamePipeline(app, AddAtMarkerOperation(insertion));
}

void BeforeMarkerClicked(AppState& app) {
  SelectOneOf(app.form, Ctl::AddBeforeMarkerRadio, Ctl::AddAfterMarkerRadio);
  app.form.SetText(Ctl::AddAtMarkerButton, "前面加");
}

void AfterMarkerClicked(AppState& app) {
  SelectOneOf(app.form, Ctl::AddAfterMarkerRadio, Ctl::AddBeforeMarkerRadio);
  app.form.SetText(Ctl::AddAtMarkerButton, "后面加");
}

void AddAtFrontClicked(AppState& app) {
  RunRenamePipeline(app, AddAtFrontOperation(app.form.Text(Ctl::AddAtFrontEdit)));
}

void AddAtEndClicked(AppState& app) {
  RunRenamePipeline(app, AddAtEndOperation(app.form.Text(Ctl::AddAtEndEdit)));
}

void AddAfterExtensionClicked(AppState& app) {
  RunRenamePipeline(app, AddAfterExtensionOperation(app.form.Text(Ctl::AddAfterExtensionEdit)));
}

void AddAfterNumberClicked(AppState& app) {
  RunRenamePipeline(app, AddAfterNumberOperation(app.form.Text(Ctl::AddAfterNumberEdit)));
}

void AddVideoNumberClicked(AppState& app) {
  RunRenamePipeline(app, AddVideoNumberOperation(app.tickCount));
}

void AddSequenceNumberClicked(AppState& app) {
  const Ctl box = Ctl::SequenceSeparatorCombo;
  const std::string separator = SeparatorFor(app.form.Items(box), app.form.Selection(box));
  RunRenamePipeline(app, AddSequenceNumberOperation(separator));
}
