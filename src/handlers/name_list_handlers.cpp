#include "handlers/name_list_handlers.h"

#include "platform/form.h"

void NameListClicked(AppState& app) {
  const int row = app.form.SelectedRow();
  if (row < 0) return;
  app.form.SetClipboardText(app.form.Cell(row, 0));
}

void ClearNameListClicked(AppState& app) {
  app.form.ClearRows();
}
