// "确认无误，执行吧" carries out the proposals of the name list; "撤回上一步" renames the items
// of the last execution back (pipeline/execute_undo.h keeps the books).
#pragma once

#include "pipeline/app_state.h"

// Renames every row from column 0 to its proposal in column 1 after checking that rows and
// proposals pair up and a folder is chosen. The renames done replace the undo record; a
// refused click, or one that renamed nothing, keeps the record of the previous execution.
void ExecuteClicked(AppState& app);

// Renames the recorded items back when the target folder is the one they were renamed in,
// and shows each restored name in the row that showed the new one. Entries that cannot be
// undone stay recorded; the others are dropped.
void UndoClicked(AppState& app);
