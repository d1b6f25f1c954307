/*
 * A list click copies the selected row's column-0 name to the clipboard; with no selection (-1) it
 * does nothing.
 */
#include "handlers/name_list_handlers.h"

#include "pipeline/name_list.h"
#include "platform/form.h"

void NameListClicked(AppState& app) {
  const int row = app.nameList().SelectedRow();
  if (row < 0) return;
  app.dialogs().SetClipboardText(app.nameList().Cell(row, 0));
}

void ClearNameListClicked(AppState& app) {
  ClearNameList(app);
}
