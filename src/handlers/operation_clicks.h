// The clicks on the operations' controls, as their declarations say (ops/operation_unit.h):
// a button runs its operation, a radio button or check box selects itself against its partner
// and may rename a button.
#pragma once

#include "ops/operation_unit.h"
#include "pipeline/app_state.h"
#include "platform/form.h"

// Runs the operation with the record built from its panel's inputs.
void RunOperation(AppState& app, const OperationUnit& unit);
// Whether an operation declares what a click on `control` does.
bool HasOperationClick(Ctl control);
// Does what a click on `control` does; false when no operation declares a click for it.
bool OperationControlClicked(AppState& app, Ctl control);
