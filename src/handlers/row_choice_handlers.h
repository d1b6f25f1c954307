// The events of the preview's rows: "退一步", the check boxes and the list's menu, sorting by the
// header and its menu, and moving the selected rows with Alt+Up/Alt+Down.
#pragma once

#include "pipeline/app_state.h"

void StepBackClicked(AppState& app);
void RowsChecked(AppState& app);
void CheckAllRows(AppState& app);
void UncheckAllRows(AppState& app);
void InvertRowChecks(AppState& app);
void CheckRenamedRowsOnly(AppState& app);
void SortRowsByName(AppState& app);
void SortRowsByTime(AppState& app);
void SortRowsBySize(AppState& app);
void MoveRowsUp(AppState& app);
void MoveRowsDown(AppState& app);
