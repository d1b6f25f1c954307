// The name list as an owner-data list view: the rows live here, in the program's own cells,
// and the list view is told only their count and asks for the texts it draws. Filling,
// emptying, a new column and a changed cell then cost nothing per row in the list view.
#pragma once

#include <windows.h>
// The common controls need windows.h first.
#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

class NameListView {
 public:
  // `list` is a report list view created with LVS_OWNERDATA; widths pass in layout units
  // (pixels at 96 DPI), the list has them in pixels at `dpi`.
  NameListView(HWND list, int dpi);

  int RowCount() const { return static_cast<int>(marked_.size()); }
  void AddRow(const std::string& column0);
  void ClearRows();
  // An empty text for a cell that does not exist; writing one is ignored.
  std::string Cell(int row, int column) const;
  void SetCell(int row, int column, const std::string& text);
  void SetRowMarked(int row, bool marked);
  bool RowMarked(int row) const;
  int SelectedRow() const;

  // The list view's own columns (a second port over the same window sees the same).
  int ColumnCount() const;
  std::string ColumnTitle(int column) const;
  int ColumnWidth(int column) const;
  void InsertColumn(int column, const std::string& title, int width);
  void DeleteColumn(int column);
  void SetColumnTitle(int column, const std::string& title);
  // Pauses nest; the list is told its rows and redrawn once when the last one ends.
  void SetRedraw(bool on);

  // What the list view asks its parent about the rows (WM_NOTIFY from the list): their
  // texts, and the red of the marked rows as they are drawn. Nothing for other notifications.
  std::optional<LRESULT> OnNotify(const NMHDR& header);

 private:
  bool Exists(int row, int column) const {
    return row >= 0 && row < RowCount() && column >= 0 && column < static_cast<int>(cells_.size());
  }
  // Tells the list view the number of rows, keeping what it shows and its scroll position.
  void SyncCount();
  void Redraw(int row);

  HWND list_;
  int dpi_;
  int pauses_ = 0;
  std::vector<std::vector<std::string>> cells_;  // by column, then row
  std::vector<char> marked_;                     // one per row
  int shownCount_ = 0;                           // the rows the list view has been told of
};
