/*
 * Implements the fake window's out-of-line members: combo-box items and selection, the name list's
 * rows and columns, scripted message boxes, and progress with stop requests. Each row has entries
 * in the parallel vectors rows, checked and tips, which AddRow grows together. ShowProgress,
 * TakeStopRequest and EndRun carry a stop request from a scripted progress count to the code under
 * test.
 */
#include "fake_form.h"

#include <algorithm>

// The form opens with one list column, the preview button's caption and the files check box on.
FakeForm::FakeForm() {
  columns.push_back({"最开始的文件名", 380});
  SetText(Ctl::PreviewToggleButton, "打开预览");
  SetChecked(Ctl::FilesCheck, true);
}

void FakeForm::SetItems(Ctl c, const std::vector<std::string>& items) {
  At(c).items = items;
  // Replacing the items clears the selection but keeps the text.
  At(c).selection = -1;
}

void FakeForm::SetSelection(Ctl c, int index) {
  Control& control = At(c);
  control.selection = index;
  // An index out of range, such as -1, sets the selection without changing the text.
  if (index >= 0 && index < static_cast<int>(control.items.size())) {
    control.text = control.items[index];
  }
}

void FakeForm::AddRow(const std::string& column0) {
  rows.push_back({column0});
  // A new row starts checked with an empty tip, keeping checked and tips at one entry per row.
  checked.push_back(1);
  tips.emplace_back();
}

void FakeForm::SetSelectedRows(const std::vector<int>& chosen) {
  selectedRows.clear();
  // Rows out of range are dropped, then the rest are sorted and deduplicated, and the lowest
  // becomes `selectedRow`. For example, {5, 2, 2, 99} with six rows gives {2, 5} and a selected
  // row of 2.
  for (int row : chosen)
    if (Exists(row)) selectedRows.push_back(row);
  std::sort(selectedRows.begin(), selectedRows.end());
  selectedRows.erase(std::unique(selectedRows.begin(), selectedRows.end()), selectedRows.end());
  selectedRow = selectedRows.empty() ? -1 : selectedRows.front();
}

std::string FakeForm::Cell(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0) return {};
  const auto& cells = rows[row];
  // A row may hold fewer cells than there are columns; the missing cells read as empty.
  return column < static_cast<int>(cells.size()) ? cells[column] : std::string();
}

void FakeForm::SetCell(int row, int column, const std::string& text) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) return;
  auto& cells = rows[row];
  // A row grows only when a cell past its end is written.
  if (static_cast<int>(cells.size()) <= column) cells.resize(column + 1);
  cells[column] = text;
}

std::string FakeForm::ColumnTitle(int column) const {
  return column >= 0 && column < ColumnCount() ? columns[column].title : std::string();
}

int FakeForm::ColumnWidth(int column) const {
  return column >= 0 && column < ColumnCount() ? columns[column].width : 0;
}

void FakeForm::InsertColumn(int column, const std::string& title, int width) {
  // A column number out of range appends the new column at the end.
  if (column < 0 || column > ColumnCount()) column = ColumnCount();
  columns.insert(columns.begin() + column, {title, width});
  for (auto& cells : rows) {
    // Only rows that already hold a cell at that position get an empty one inserted; shorter rows
    // already read empty there.
    if (static_cast<int>(cells.size()) > column) cells.insert(cells.begin() + column, "");
  }
}

void FakeForm::DeleteColumn(int column) {
  if (column < 0 || column >= ColumnCount()) return;
  columns.erase(columns.begin() + column);
  for (auto& cells : rows) {
    if (static_cast<int>(cells.size()) > column) cells.erase(cells.begin() + column);
  }
}

void FakeForm::SetColumnTitle(int column, const std::string& title) {
  if (column >= 0 && column < ColumnCount()) columns[column].title = title;
}

Answer FakeForm::Show(const Message& message) {
  shown.push_back(message);
  // `onShow` sees the box before the scripted answer is taken.
  if (onShow) onShow(message);
  if (answers.empty()) return Answer::Ok;
  Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

void FakeForm::PumpMessages() {
  ++pumps;
  if (onPump) onPump();
}

std::vector<std::string> FakeForm::Column(int column) const {
  std::vector<std::string> cells;
  for (int row = 0; row < RowCount(); ++row) cells.push_back(Cell(row, column));
  return cells;
}

void FakeForm::SetRows(const std::vector<std::string>& names) {
  ClearRows();
  for (const auto& name : names) AddRow(name);
}

void FakeForm::ShowProgress(int done, int total) {
  progress.emplace_back(done, total);
  // Only an exact done count triggers the request, and `stopAt` is not cleared, so reporting the
  // same count again sets it again.
  if (stopAt && *stopAt == done) pendingRequest = stopRequest;
}

StopRequest FakeForm::TakeStopRequest() {
  // The pending request resets to None, so each request is taken once.
  return std::exchange(pendingRequest, StopRequest::None);
}

void FakeForm::EndRun(bool close) {
  // Ending a run drops any request that was not yet taken.
  pendingRequest = StopRequest::None;
  runsEnded.push_back(close);
}
