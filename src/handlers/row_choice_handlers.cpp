#include "handlers/row_choice_handlers.h"

#include <vector>

#include "pipeline/name_list.h"
#include "platform/form.h"

namespace {

// Changes the rows and shows them with their marks anew: checks, order and proposals all
// decide which rows an execute renames, and a reason names other rows by their place.
template <typename Change>
void ChangeRows(AppState& app, Change change) {
  if (!app.preview) return;
  change(app.rows);
  MarkAndShowRows(app);
}

std::vector<size_t> SelectedRows(const FormNameList& list) {
  std::vector<size_t> rows;
  for (int row : list.SelectedRows()) rows.push_back(static_cast<size_t>(row));
  return rows;
}

void SelectRows(FormNameList& list, const std::vector<size_t>& rows) {
  list.SetSelectedRows(std::vector<int>(rows.begin(), rows.end()));
}

}  // namespace

void StepBackClicked(AppState& app) {
  if (app.preview && app.rows.StepBack()) MarkAndShowRows(app);
}

// The list has toggled its own check boxes already; the rows take them up.
void RowsChecked(AppState& app) {
  const FormNameList& list = app.nameList();
  ChangeRows(app, [&](PreviewRows& rows) {
    for (size_t row = 0; row < rows.size(); ++row)
      rows.SetChecked(row, list.RowChecked(static_cast<int>(row)));
  });
}

void CheckAllRows(AppState& app) {
  ChangeRows(app, [](PreviewRows& rows) { rows.CheckAll(true); });
}
void UncheckAllRows(AppState& app) {
  ChangeRows(app, [](PreviewRows& rows) { rows.CheckAll(false); });
}
void InvertRowChecks(AppState& app) {
  ChangeRows(app, [](PreviewRows& rows) { rows.InvertChecks(); });
}
void CheckRenamedRowsOnly(AppState& app) {
  ChangeRows(app, [](PreviewRows& rows) { rows.CheckOnlyRowsThatChange(); });
}

void SortRowsByName(AppState& app) {
  ChangeRows(app, [](PreviewRows& rows) { rows.SortBy(SortKey::Name); });
}
void SortRowsByTime(AppState& app) {
  ChangeRows(app, [](PreviewRows& rows) { rows.SortBy(SortKey::Time); });
}
void SortRowsBySize(AppState& app) {
  ChangeRows(app, [](PreviewRows& rows) { rows.SortBy(SortKey::Size); });
}

void MoveRowsUp(AppState& app) {
  std::vector<size_t> moved;
  ChangeRows(app, [&](PreviewRows& rows) { moved = rows.MoveUp(SelectedRows(app.nameList())); });
  if (app.preview) SelectRows(app.nameList(), moved);
}
void MoveRowsDown(AppState& app) {
  std::vector<size_t> moved;
  ChangeRows(app, [&](PreviewRows& rows) { moved = rows.MoveDown(SelectedRows(app.nameList())); });
  if (app.preview) SelectRows(app.nameList(), moved);
}
