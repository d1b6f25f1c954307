// The events of the tab page " 替 换 ": its operation buttons and the radio pair of the
// Chinese conversion.
#pragma once

#include "pipeline/app_state.h"

// "全部替换".
void ReplaceAllClicked(AppState& app);
// The radio pair: selects the clicked direction and names it on the button.
void ToSimplifiedChosen(AppState& app);
void ToTraditionalChosen(AppState& app);
// "繁转简" / "简转繁", in the direction of the checked radio button.
void ConvertChineseClicked(AppState& app);
// "1改01".
void PadNumberClicked(AppState& app);
// "全部修改".
void ChangeExtensionClicked(AppState& app);
// "第一课改第1课".
void ChineseNumeralsClicked(AppState& app);
