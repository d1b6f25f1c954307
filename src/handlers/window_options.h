// The handlers that belong to the main window itself: "窗口置顶", "清空所有输入框" and the
// picture button.
#pragma once

#include "pipeline/app_state.h"

// "窗口置顶": the window is always on top exactly while the box is checked.
void TopMostClicked(AppState& app);
// "清空所有输入框": empties `DeleteOccurrencesTextEdit` to `TestItemExtensionEdit` and the path
// label, in that order. The replace count `ReplaceCountEdit` and `AddAfterExtensionEdit` keep their
// texts; no hint comes back.
void ClearInputsClicked(AppState& app);
// The picture button: opens the thanks window beside the main window, which stays usable.
void ThanksClicked(AppState& app);
