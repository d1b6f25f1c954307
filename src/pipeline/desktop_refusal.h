// Nothing is listed or renamed in a folder under a desktop folder: the target folder is
// refused with its box and emptied, wherever it was set from.
#pragma once

#include "pipeline/app_state.h"

// True when the target folder lies under a desktop folder; it then shows the refusal and
// empties the target folder.
bool RefuseDesktopFolder(AppState& app);
