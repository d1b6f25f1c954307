// The events of the tab page " 删 除 ": its four operation buttons and "半角全角".
#pragma once

#include "pipeline/app_state.h"

// "一键删除".
void DeleteBetweenClicked(AppState& app);
// "前面的东西" and "后面的东西".
void DeleteLeftClicked(AppState& app);
void DeleteRightClicked(AppState& app);
// "删掉".
void DeleteOccurrencesClicked(AppState& app);
// An entry chosen from `PunctuationStyleCombo`'s list: converts the punctuation in the two
// marker boxes of "一键删除" and the text box of "删掉".
void PunctuationStyleChosen(AppState& app);
