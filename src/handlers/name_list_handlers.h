// The name list on the right of the main window: copying a clicked name and emptying it.
#pragma once

#include "pipeline/app_state.h"

// The list clicked: the selected row's name goes to the clipboard.
void NameListClicked(AppState& app);
// "清空列表框": removes every row; columns and target folder stay.
void ClearNameListClicked(AppState& app);
