// The three extension combo boxes ("仅检索扩展名：", "跳过扩展名：" and the one after "修改成"):
// their lists open and reorder while the user types (listing/extension_lists.h), and choosing
// a filter entry refills the name list.
#pragma once

#include "pipeline/app_state.h"

// Handlers of "仅检索扩展名：" (`IncludeExtensionCombo`).
void IncludeExtensionDropDown(AppState& app);
void IncludeExtensionTextChanged(AppState& app);
void IncludeExtensionChosen(AppState& app);
// Handlers of "跳过扩展名：" (`SkipExtensionCombo`).
void SkipExtensionDropDown(AppState& app);
void SkipExtensionTextChanged(AppState& app);
void SkipExtensionChosen(AppState& app);
// Handlers of the box after "修改成" (`NewExtensionCombo`); choosing an entry does nothing.
void NewExtensionDropDown(AppState& app);
void NewExtensionTextChanged(AppState& app);
