// The default state of the options, set once the main window's controls exist.
#pragma once

#include "pipeline/app_state.h"

// Sets the defaults the layout does not give, in the window's creation order, without
// running any click handler.
void ApplyDefaultState(AppState& app);
