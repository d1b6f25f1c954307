/*
 * Each operation button of the add page hands its unit to RunOperation. The two side radios go
 * instead through OperationControlClicked with their own control, the route the dispatch table
 * takes for clicks on operation controls.
 */
#include "handlers/add_page.h"

#include "handlers/operation_clicks.h"
#include "ops/add/add_after_extension.h"
#include "ops/add/add_after_number.h"
#include "ops/add/add_at_ends.h"
#include "ops/add/add_at_marker.h"
#include "ops/add/sequence_number.h"
#include "ops/add/video_number.h"

void AddAtMarkerClicked(AppState& app) {
  RunOperation(app, kAddAtMarkerUnit);
}

// The radio's own control is passed, so the shared click handling of operation controls decides
// what the click changes.
void BeforeMarkerClicked(AppState& app) {
  OperationControlClicked(app, Ctl::AddBeforeMarkerRadio);
}

void AfterMarkerClicked(AppState& app) {
  OperationControlClicked(app, Ctl::AddAfterMarkerRadio);
}

void AddAtFrontClicked(AppState& app) {
  RunOperation(app, kAddAtFrontUnit);
}

void AddAtEndClicked(AppState& app) {
  RunOperation(app, kAddAtEndUnit);
}

void AddAfterExtensionClicked(AppState& app) {
  RunOperation(app, kAddAfterExtensionUnit);
}

void AddAfterNumberClicked(AppState& app) {
  RunOperation(app, kAddAfterNumberUnit);
}

void AddVideoNumberClicked(AppState& app) {
  RunOperation(app, kAddVideoNumberUnit);
}

void AddSequenceNumberClicked(AppState& app) {
  RunOperation(app, kAddSequenceNumberUnit);
}
