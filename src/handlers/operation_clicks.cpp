#include "handlers/operation_clicks.h"

#include "handlers/option_pairs.h"
#include "ops/operation_units.h"
#include "pipeline/rename_pipeline.h"

void RunOperation(AppState& app, const OperationUnit& unit) {
  RunRenamePipeline(app, unit.build(ControlInputs(app.controls()), app));
}

bool HasOperationClick(Ctl control) {
  const FoundControl found = FindOperationControl(control);
  return found.control && found.control->click != ClickRole::None;
}

bool OperationControlClicked(AppState& app, Ctl control) {
  const FoundControl found = FindOperationControl(control);
  if (!found.control) return false;
  FormControls& controls = app.controls();
  const PanelControl& entry = *found.control;
  switch (entry.click) {
    case ClickRole::None:
      return false;
    case ClickRole::Run:
      RunOperation(app, *found.unit);
      return true;
    case ClickRole::Radio:
      SelectOneOf(controls, control, entry.partner);
      return true;
    case ClickRole::PairedCheck:
      if (controls.Checked(control)) controls.SetChecked(entry.partner, false);
      return true;
    case ClickRole::CaptionedRadio:
      SelectOneOf(controls, control, entry.partner);
      controls.SetText(entry.captioned, entry.caption);
      return true;
  }
  return false;
}
