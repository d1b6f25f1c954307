// The name list as an owner-data list view: the rows live here, in the program's own cells,
// and the list view is told only their count and asks for the texts it draws. Filling,
// emptying, a new column and a changed cell then cost nothing per row in the list view.
#pragma once

#include <windows.h>
// The common controls need windows.h first.
#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class NameListView {
 public:
  // What the user asks of the rows while they can be chosen and ordered.
  enum class Action {
    ChecksToggled,  // by a click on a check box, Space, or another program's LVM_SETITEMSTATE
    HeaderClicked,  // column 0's header
    SortByName,
    SortByTime,
    SortBySize,
    CheckAll,
    UncheckAll,
    InvertChecks,
    CheckRenamedOnly,
    MoveUp,  // Alt+Up
    MoveDown,
  };
  // Shows `menu` at a point of the screen and returns the chosen entry's identifier, 0 for
  // none. TrackPopupMenu unless a test puts its own in place.
  using MenuChooser = std::function<int(HMENU menu, POINT at)>;

  // `list` is a report list view created with LVS_OWNERDATA; widths pass in layout units
  // (pixels at 96 DPI), the list has them in pixels at `dpi`.
  NameListView(HWND list, int dpi);
  ~NameListView();
  NameListView(const NameListView&) = delete;
  NameListView& operator=(const NameListView&) = delete;

  void SetActionHandler(std::function<void(Action)> handler) { onAction_ = std::move(handler); }
  void SetMenuChooser(MenuChooser chooser) { chooseFromMenu_ = std::move(chooser); }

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

  // Check boxes, several rows selected at once, info tips, the header click, both right-click
  // menus and Alt+Up/Down; off, the list is a plain single-selection list (see Form).
  void SetRowChoosing(bool on);
  bool RowChoosing() const { return choosing_; }
  bool RowChecked(int row) const { return Exists(row) && checked_[row]; }
  void SetRowChecked(int row, bool checked);
  void SetRowTip(int row, const std::string& text);
  std::vector<int> SelectedRows() const;
  void SetSelectedRows(const std::vector<int>& rows);

  // What the list view asks its parent about the rows (WM_NOTIFY from the list): their
  // texts, and the red of the marked rows as they are drawn. Nothing for other notifications.
  std::optional<LRESULT> OnNotify(const NMHDR& header);

 private:
  bool Exists(int row) const { return row >= 0 && row < RowCount(); }
  bool Exists(int row, int column) const {
    return Exists(row) && column >= 0 && column < static_cast<int>(cells_.size());
  }
  // The list view's own messages while the rows can be chosen: clicks on check boxes, keys and
  // right clicks, which the list view would otherwise handle its own way (or not at all).
  static LRESULT CALLBACK ListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR self);
  std::optional<LRESULT> OnListMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // A check box's image set from outside (LVM_SETITEMSTATE, LVN_ITEMCHANGED,
  // LVN_ODSTATECHANGED) for rows `from` to `to`; -1 for every row.
  void TakeStateImage(int from, int to, UINT newState);
  void ToggleRows(const std::vector<int>& rows);
  int SelectedCount() const;
  void ShowMenu(bool header, POINT at);
  void Report(Action action) {
    if (onAction_) onAction_(action);
  }
  // Tells the list view the number of rows, keeping what it shows and its scroll position.
  void SyncCount();
  void Redraw(int row);

  HWND list_;
  int dpi_;
  int pauses_ = 0;
  std::vector<std::vector<std::string>> cells_;  // by column, then row
  std::vector<char> marked_;                     // one per row
  std::vector<char> checked_;                    // one per row
  std::vector<std::string> tips_;                // one per row
  bool choosing_ = false;
  bool switching_ =
      false;  // the list view's own changes while the styles switch are not the user's
  std::function<void(Action)> onAction_;
  MenuChooser chooseFromMenu_;
  int shownCount_ = 0;  // the rows the list view has been told of
};
