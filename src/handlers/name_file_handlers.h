// "保存原文件名到txt": the names the list shows go to the name file beside the program.
#pragma once

#include "pipeline/app_state.h"

void SaveNamesClicked(AppState& app);
