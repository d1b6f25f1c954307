#include "platform/win32/name_list_view_win32.h"

#include <windowsx.h>

#include <algorithm>
#include <iterator>

#include "platform/win32/dpi_win32.h"
#include "platform/win32/wide_text_win32.h"

namespace {

constexpr COLORREF kMarkedText = RGB(220, 0, 0);
constexpr UINT_PTR kSubclassId = 1;
// The list view's state images of a check box.
constexpr int kUncheckedImage = 1;
constexpr int kCheckedImage = 2;

struct MenuEntry {
  const char* text;
  NameListView::Action action;
};
constexpr MenuEntry kHeaderMenu[] = {
    {"按名称排序", NameListView::Action::SortByName},
    {"按修改时间排序", NameListView::Action::SortByTime},
    {"按大小排序", NameListView::Action::SortBySize},
};
constexpr MenuEntry kListMenu[] = {
    {"全部勾选", NameListView::Action::CheckAll},
    {"全部不勾选", NameListView::Action::UncheckAll},
    {"反向勾选", NameListView::Action::InvertChecks},
    {"只勾选会改名的行", NameListView::Action::CheckRenamedOnly},
};

int TrackMenu(HWND owner, HMENU menu, POINT at) {
  return static_cast<int>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x,
                                         at.y, 0, owner, nullptr));
}

// Copies as much of `text` as fits into the list view's buffer, always terminated.
void CopyInto(const std::wstring& text, wchar_t* buffer, int size) {
  if (!buffer || size <= 0) return;
  const size_t count = std::min(text.size(), static_cast<size_t>(size) - 1);
  std::copy_n(text.data(), count, buffer);
  buffer[count] = L'\0';
}

}  // namespace

NameListView::NameListView(HWND list, int dpi)
    : list_(list),
      dpi_(dpi),
      chooseFromMenu_([list](HMENU menu, POINT at) { return TrackMenu(list, menu, at); }) {
  // The texts pass as UTF-16 whatever the parent window is.
  SendMessageW(list_, CCM_SETUNICODEFORMAT, TRUE, 0);
  SetWindowSubclass(list_, ListProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

NameListView::~NameListView() {
  if (IsWindow(list_)) RemoveWindowSubclass(list_, ListProc, kSubclassId);
}

void NameListView::SyncCount() {
  if (shownCount_ == RowCount()) return;
  shownCount_ = RowCount();
  SendMessageW(list_, LVM_SETITEMCOUNT, static_cast<WPARAM>(shownCount_),
               LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
}

void NameListView::Redraw(int row) {
  if (pauses_ == 0 && row < shownCount_) SendMessageW(list_, LVM_REDRAWITEMS, row, row);
}

void NameListView::AddRow(const std::string& column0) {
  for (size_t column = 0; column < cells_.size(); ++column)
    cells_[column].push_back(column == 0 ? column0 : std::string());
  marked_.push_back(0);
  checked_.push_back(1);
  tips_.emplace_back();
  if (pauses_ == 0) SyncCount();
}

void NameListView::ClearRows() {
  for (auto& column : cells_) column.clear();
  marked_.clear();
  checked_.clear();
  tips_.clear();
  // The list view forgets its selection and focus with its rows.
  SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
  shownCount_ = 0;
}

std::string NameListView::Cell(int row, int column) const {
  return Exists(row, column) ? cells_[column][row] : std::string();
}

void NameListView::SetCell(int row, int column, const std::string& text) {
  if (!Exists(row, column)) return;
  cells_[column][row] = text;
  Redraw(row);
}

void NameListView::SetRowMarked(int row, bool marked) {
  if (row < 0 || row >= RowCount() || RowMarked(row) == marked) return;
  marked_[row] = marked;
  Redraw(row);
}

bool NameListView::RowMarked(int row) const {
  return row >= 0 && row < RowCount() && marked_[row];
}

int NameListView::SelectedRow() const {
  const int row = static_cast<int>(
      SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  return row < RowCount() ? row : -1;
}

int NameListView::ColumnCount() const {
  HWND header = reinterpret_cast<HWND>(SendMessageW(list_, LVM_GETHEADER, 0, 0));
  return static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
}

std::string NameListView::ColumnTitle(int column) const {
  wchar_t title[256] = {};
  LVCOLUMNW info{};
  info.mask = LVCF_TEXT;
  info.pszText = title;
  info.cchTextMax = static_cast<int>(std::size(title));
  if (!SendMessageW(list_, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&info))) return {};
  return NarrowText(title);
}

int NameListView::ColumnWidth(int column) const {
  return ToUnits(static_cast<int>(SendMessageW(list_, LVM_GETCOLUMNWIDTH, column, 0)), dpi_);
}

void NameListView::InsertColumn(int column, const std::string& title, int width) {
  column = std::clamp(column, 0, ColumnCount());
  std::wstring wide = WideText(title);
  LVCOLUMNW info{};
  info.mask = LVCF_TEXT | LVCF_WIDTH;
  info.pszText = wide.data();
  info.cx = ToPixels(width, dpi_);
  if (SendMessageW(list_, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&info)) < 0) return;
  if (column <= static_cast<int>(cells_.size()))
    cells_.insert(cells_.begin() + column, std::vector<std::string>(marked_.size()));
  if (pauses_ == 0) InvalidateRect(list_, nullptr, TRUE);
}

void NameListView::DeleteColumn(int column) {
  if (column < 0 || column >= ColumnCount()) return;
  SendMessageW(list_, LVM_DELETECOLUMN, column, 0);
  if (column < static_cast<int>(cells_.size())) cells_.erase(cells_.begin() + column);
}

void NameListView::SetColumnTitle(int column, const std::string& title) {
  std::wstring wide = WideText(title);
  LVCOLUMNW info{};
  info.mask = LVCF_TEXT;
  info.pszText = wide.data();
  SendMessageW(list_, LVM_SETCOLUMNW, column, reinterpret_cast<LPARAM>(&info));
}

void NameListView::SetRedraw(bool on) {
  if (!on && pauses_++ == 0) SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  if (on && pauses_ > 0 && --pauses_ == 0) {
    SyncCount();
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_, nullptr, TRUE);
  }
}

void NameListView::SetRowChoosing(bool on) {
  if (on == choosing_) return;
  choosing_ = on;
  switching_ = true;
  // Turning check boxes on makes the list view set every row's image to "unchecked"; the rows
  // keep their own state, so that change is not taken up.
  const LONG_PTR style = GetWindowLongPtrW(list_, GWL_STYLE);
  if (on) {
    SetWindowLongPtrW(list_, GWL_STYLE, style & ~LONG_PTR{LVS_SINGLESEL});
  } else {
    if (SelectedCount() > 1) SetSelectedRows({SelectedRow()});
    SetWindowLongPtrW(list_, GWL_STYLE, style | LVS_SINGLESEL);
  }
  // An owner-data list keeps only selection and focus: it asks for the check boxes' images
  // with the texts (LVN_GETDISPINFOW with LVIF_STATE) when they are in the callback mask.
  SendMessageW(list_, LVM_SETCALLBACKMASK, on ? LVIS_STATEIMAGEMASK : 0, 0);
  constexpr DWORD kExtras = LVS_EX_CHECKBOXES | LVS_EX_INFOTIP;
  SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, kExtras, on ? kExtras : 0);
  switching_ = false;
  InvalidateRect(list_, nullptr, TRUE);
}

void NameListView::SetRowChecked(int row, bool checked) {
  if (!Exists(row) || RowChecked(row) == checked) return;
  checked_[row] = checked;
  if (choosing_) Redraw(row);
}

void NameListView::SetRowTip(int row, const std::string& text) {
  if (Exists(row)) tips_[row] = text;
}

int NameListView::SelectedCount() const {
  return static_cast<int>(SendMessageW(list_, LVM_GETSELECTEDCOUNT, 0, 0));
}

std::vector<int> NameListView::SelectedRows() const {
  // Under Wine each step costs about 13 us whatever the row: Ctrl+A over 100,000 rows would
  // take more than a second to read back one row at a time.
  const int count = SelectedCount();
  std::vector<int> rows;
  if (count >= RowCount()) {
    for (int row = 0; row < RowCount(); ++row) rows.push_back(row);
    return rows;
  }
  for (int row = -1; static_cast<int>(rows.size()) < count;) {
    row = static_cast<int>(SendMessageW(list_, LVM_GETNEXTITEM, row, LVNI_SELECTED));
    if (row < 0 || row >= RowCount()) break;
    rows.push_back(row);
  }
  return rows;
}

void NameListView::SetSelectedRows(const std::vector<int>& rows) {
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED;
  // Deselecting every row walks them all under Wine (about 10 us a row): only when needed.
  if (const int selected = SelectedCount(); selected == 1) {
    SendMessageW(list_, LVM_SETITEMSTATE, SelectedRow(), reinterpret_cast<LPARAM>(&item));
  } else if (selected > 1) {
    SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
  }
  bool first = true;
  for (int row : rows) {
    if (!Exists(row)) continue;
    item.stateMask = LVIS_SELECTED | (first ? LVIS_FOCUSED : 0);
    item.state = item.stateMask;
    SendMessageW(list_, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    if (first) SendMessageW(list_, LVM_ENSUREVISIBLE, row, FALSE);
    first = false;
  }
}

void NameListView::TakeStateImage(int from, int to, UINT newState) {
  const int image = static_cast<int>((newState & LVIS_STATEIMAGEMASK) >> 12);
  if (switching_ || !choosing_ || (image != kUncheckedImage && image != kCheckedImage)) return;
  if (from < 0) {
    from = 0;
    to = RowCount() - 1;
  }
  bool changed = false;
  for (int row = std::max(from, 0); row <= to && row < RowCount(); ++row) {
    if (RowChecked(row) == (image == kCheckedImage)) continue;
    checked_[row] = image == kCheckedImage;
    changed = true;
  }
  if (!changed) return;
  InvalidateRect(list_, nullptr, FALSE);
  Report(Action::ChecksToggled);
}

void NameListView::ToggleRows(const std::vector<int>& rows) {
  bool changed = false;
  for (int row : rows) {
    if (!Exists(row)) continue;
    checked_[row] = !checked_[row];
    Redraw(row);
    changed = true;
  }
  if (changed) Report(Action::ChecksToggled);
}

void NameListView::ShowMenu(bool header, POINT at) {
  const MenuEntry* entries = header ? kHeaderMenu : kListMenu;
  const size_t count = header ? std::size(kHeaderMenu) : std::size(kListMenu);
  HMENU menu = CreatePopupMenu();
  for (size_t i = 0; i < count; ++i)
    AppendMenuW(menu, MF_STRING, i + 1, WideText(entries[i].text).c_str());
  const int chosen = chooseFromMenu_ ? chooseFromMenu_(menu, at) : 0;
  DestroyMenu(menu);
  if (chosen >= 1 && chosen <= static_cast<int>(count)) Report(entries[chosen - 1].action);
}

LRESULT CALLBACK NameListView::ListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR /*id*/, DWORD_PTR self) {
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, ListProc, kSubclassId);
  } else if (auto answer =
                 reinterpret_cast<NameListView*>(self)->OnListMessage(message, wParam, lParam)) {
    return *answer;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

std::optional<LRESULT> NameListView::OnListMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!choosing_) return std::nullopt;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // The click on a check box toggles that row alone and leaves the selection as it is. The
      // list view is not left to do it: in an owner-data list it would toggle only through
      // its notifications, and Windows and Wine differ in which they send.
      LVHITTESTINFO hit{};
      hit.pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      SendMessageW(list_, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
      if (hit.iItem < 0 || (hit.flags & LVHT_ONITEM) != LVHT_ONITEMSTATEICON) return std::nullopt;
      ToggleRows({hit.iItem});
      return 0;
    }
    case WM_KEYDOWN:
      // Space toggles every selected row (the list view alone would toggle the focused one).
      if (wParam != VK_SPACE) return std::nullopt;
      ToggleRows(SelectedRows());
      return 0;
    case WM_CHAR:
      if (wParam == L' ') return 0;  // the Space above, not a search for a name
      if (wParam == 1) {             // Ctrl+A selects every row
        LVITEMW item{};
        item.state = item.stateMask = LVIS_SELECTED;
        SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(&item));
        return 0;
      }
      return std::nullopt;
    case WM_SYSKEYDOWN: {
      const bool alt = (lParam & (1 << 29)) != 0;
      if (!alt || (wParam != VK_UP && wParam != VK_DOWN)) return std::nullopt;
      Report(wParam == VK_UP ? Action::MoveUp : Action::MoveDown);
      return 0;
    }
    case LVM_SETITEMSTATE: {
      // A check box set as in any list view (ListView_SetCheckState, another program, an
      // accessibility tool). The rows keep it: an owner-data list view would keep only the
      // selection and focus, and Wine tells nothing of a single row's image that is in the
      // callback mask.
      const auto* item = reinterpret_cast<const LVITEMW*>(lParam);
      if (!item || !(item->stateMask & LVIS_STATEIMAGEMASK)) return std::nullopt;
      const int row = static_cast<int>(wParam);  // -1 for every row
      TakeStateImage(row, row, item->state);
      LVITEMW rest = *item;
      rest.stateMask &= ~LVIS_STATEIMAGEMASK;
      if (!rest.stateMask) return TRUE;
      return DefSubclassProc(list_, message, wParam, reinterpret_cast<LPARAM>(&rest));
    }
    case WM_CONTEXTMENU: {
      // A right click on the rows, or on the header (which passes its WM_CONTEXTMENU up after
      // its NM_RCLICK, on Windows and Wine alike), or the menu key.
      HWND header = reinterpret_cast<HWND>(SendMessageW(list_, LVM_GETHEADER, 0, 0));
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (lParam == -1) {  // from the keyboard: at the list's top left corner
        at = {0, 0};
        ClientToScreen(list_, &at);
      }
      ShowMenu(reinterpret_cast<HWND>(wParam) == header, at);
      return 0;
    }
  }
  return std::nullopt;
}

std::optional<LRESULT> NameListView::OnNotify(const NMHDR& header) {
  if (header.hwndFrom != list_) return std::nullopt;
  switch (header.code) {
    case LVN_GETDISPINFOW: {
      auto& item = reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(&header))->item;
      if (item.mask & LVIF_TEXT)
        CopyInto(WideText(Cell(item.iItem, item.iSubItem)), item.pszText, item.cchTextMax);
      if ((item.mask & LVIF_STATE) && choosing_ && item.iSubItem == 0) {
        item.state =
            (item.state & ~LVIS_STATEIMAGEMASK) |
            INDEXTOSTATEIMAGEMASK(RowChecked(item.iItem) ? kCheckedImage : kUncheckedImage);
        item.stateMask |= LVIS_STATEIMAGEMASK;
      }
      return 0;
    }
    case LVN_ITEMCHANGED: {
      // A check box the list view changed on its own (LVM_SETITEMSTATE is taken up before it
      // reaches the list view); -1 stands for every row.
      const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
      if (change.uChanged & LVIF_STATE)
        TakeStateImage(change.iItem, change.iItem, change.uNewState);
      return 0;
    }
    case LVN_ODSTATECHANGED: {
      const auto& change = reinterpret_cast<const NMLVODSTATECHANGE&>(header);
      TakeStateImage(change.iFrom, change.iTo, change.uNewState);
      return 0;
    }
    case LVN_GETINFOTIPW: {
      // Only a row's own tip: the list view offers the row's name, which is no tip here.
      auto& tip = reinterpret_cast<NMLVGETINFOTIPW&>(const_cast<NMHDR&>(header));
      CopyInto(Exists(tip.iItem) ? WideText(tips_[tip.iItem]) : std::wstring(), tip.pszText,
               tip.cchTextMax);
      return 0;
    }
    case LVN_COLUMNCLICK:
      if (choosing_ && reinterpret_cast<const NMLISTVIEW&>(header).iSubItem == 0)
        Report(Action::HeaderClicked);
      return 0;
    case LVN_ODFINDITEMW:
      return -1;  // typing does not search the names
    case LVN_DELETEALLITEMS:
      return TRUE;  // emptying the list need not announce every row
    case NM_CUSTOMDRAW: {
      // Rows an execute will not rename are drawn in red.
      auto& draw = *reinterpret_cast<NMLVCUSTOMDRAW*>(const_cast<NMHDR*>(&header));
      if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
      if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT &&
          RowMarked(static_cast<int>(draw.nmcd.dwItemSpec))) {
        draw.clrText = kMarkedText;
        return CDRF_NEWFONT;
      }
      return CDRF_DODEFAULT;
    }
  }
  return std::nullopt;
}
