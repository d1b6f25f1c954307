// The events of the tab page " 添 加 ": its operation buttons and the side radio pair of
// "前面加" / "后面加".
#pragma once

#include "pipeline/app_state.h"

// "前面加" / "后面加".
void AddAtMarkerClicked(AppState& app);
// The side radio buttons: select themselves and set the button's caption to match.
void BeforeMarkerClicked(AppState& app);
void AfterMarkerClicked(AppState& app);
// "最前面加" and "最尾部加".
void AddAtFrontClicked(AppState& app);
void AddAtEndClicked(AppState& app);
// "扩展名后面加".
void AddAfterExtensionClicked(AppState& app);
// "编号后面加".
void AddAfterNumberClicked(AppState& app);
// "加模拟B站AV号".
void AddVideoNumberClicked(AppState& app);
// "给文件加序号".
void AddSequenceNumberClicked(AppState& app);
