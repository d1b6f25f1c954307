#include "platform/win32/name_list_view_win32.h"

#include <algorithm>

#include "platform/win32/dpi_win32.h"
#include "platform/win32/wide_text_win32.h"

namespace {

constexpr COLORREF kMarkedText = RGB(220, 0, 0);

// Copies as much of `text` as fits into the list view's buffer, always terminated.
void CopyInto(const std::wstring& text, wchar_t* buffer, int size) {
  if (!buffer || size <= 0) return;
  const size_t count = std::min(text.size(), static_cast<size_t>(size) - 1);
  std::copy_n(text.data(), count, buffer);
  buffer[count] = L'\0';
}

}  // namespace

NameListView::NameListView(HWND list, int dpi) : list_(list), dpi_(dpi) {
  // The texts pass as UTF-16 whatever the parent window is.
  SendMessageW(list_, CCM_SETUNICODEFORMAT, TRUE, 0);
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
  if (pauses_ == 0) SyncCount();
}

void NameListView::ClearRows() {
  for (auto& column : cells_) column.clear();
  marked_.clear();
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

std::optional<LRESULT> NameListView::OnNotify(const NMHDR& header) {
  if (header.hwndFrom != list_) return std::nullopt;
  switch (header.code) {
    case LVN_GETDISPINFOW: {
      auto& item = reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(&header))->item;
      if (item.mask & LVIF_TEXT)
        CopyInto(WideText(Cell(item.iItem, item.iSubItem)), item.pszText, item.cchTextMax);
      return 0;
    }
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
