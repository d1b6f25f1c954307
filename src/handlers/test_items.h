// "创建文件": one test item for every listed name, in a folder the user types: an empty
// folder, or a small file with the typed extension (pipeline/test_items.h).
#pragma once

#include "pipeline/app_state.h"

void CreateTestItemsClicked(AppState& app);
// The two boxes lose their grey hint when they get the focus.
void TestItemFolderFocused(AppState& app);
void TestItemExtensionFocused(AppState& app);
