#include "platform/win32/win32_form.h"

#include <commctrl.h>
#include <shlobj.h>

#include <vector>

#include "platform/win32/dpi_win32.h"

namespace {

std::string WindowText(HWND window) {
  int length = GetWindowTextLengthA(window);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  length = GetWindowTextA(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return text;
}

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// A click or a key meant for the window or one of its controls. The pump runs inside a
// handler, and such input would change a check box or a combo box under it; moving the
// window (non-client messages), repainting and the handler's own boxes are not input here.
bool IsInputTo(HWND main, const MSG& msg) {
  const UINT m = msg.message;
  const bool keys = m >= WM_KEYFIRST && m <= WM_KEYLAST;
  const bool buttons = (m >= WM_LBUTTONDOWN && m <= WM_MBUTTONDBLCLK) ||
                       (m >= WM_XBUTTONDOWN && m <= WM_XBUTTONDBLCLK);
  return (keys || buttons) && (msg.hwnd == main || IsChild(main, msg.hwnd));
}

}  // namespace

Win32Form::Win32Form(HWND main, std::array<HWND, static_cast<size_t>(Ctl::Count)> controls,
                     std::function<POINT(Ctl)> parentOrigin, std::function<void()> showThanksWindow,
                     int dpi)
    : main_(main),
      controls_(controls),
      parentOrigin_(std::move(parentOrigin)),
      showThanksWindow_(std::move(showThanksWindow)),
      dpi_(dpi),
      lastPump_(GetTickCount() - kPumpInterval) {
  colours_.fill(-1);
}

HWND Win32Form::Handle(Ctl control) const {
  return control == Ctl::MainWindow ? main_ : controls_[static_cast<size_t>(control)];
}

bool Win32Form::IsCombo(Ctl control) const {
  return control != Ctl::MainWindow && ClassOf(Handle(control)) == "ComboBox";
}

std::string Win32Form::Text(Ctl control) const {
  HWND window = Handle(control);
  if (IsCombo(control)) {
    // While a chosen entry is being announced the edit field still shows the old text.
    int selection = static_cast<int>(SendMessageA(window, CB_GETCURSEL, 0, 0));
    if (selection >= 0) {
      int length = static_cast<int>(SendMessageA(window, CB_GETLBTEXTLEN, selection, 0));
      std::string text(static_cast<size_t>(length) + 1, '\0');
      SendMessageA(window, CB_GETLBTEXT, selection, reinterpret_cast<LPARAM>(text.data()));
      text.resize(static_cast<size_t>(length));
      return text;
    }
  }
  return WindowText(window);
}

std::string Win32Form::TypedText(Ctl control) const {
  return WindowText(Handle(control));  // a combo box answers with its edit field
}

void Win32Form::SetText(Ctl control, const std::string& text) {
  SetWindowTextA(Handle(control), text.c_str());
}

bool Win32Form::Checked(Ctl control) const {
  return SendMessageA(Handle(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Form::SetChecked(Ctl control, bool checked) {
  SendMessageA(Handle(control), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

std::vector<std::string> Win32Form::Items(Ctl control) const {
  HWND window = Handle(control);
  std::vector<std::string> items;
  int count = static_cast<int>(SendMessageA(window, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    int length = static_cast<int>(SendMessageA(window, CB_GETLBTEXTLEN, i, 0));
    std::string item(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(window, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<size_t>(length));
    items.push_back(std::move(item));
  }
  return items;
}

void Win32Form::SetItems(Ctl control, const std::vector<std::string>& items) {
  HWND window = Handle(control);
  SendMessageA(window, CB_RESETCONTENT, 0, 0);
  for (const auto& item : items) {
    SendMessageA(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
}

int Win32Form::Selection(Ctl control) const {
  return static_cast<int>(SendMessageA(Handle(control), CB_GETCURSEL, 0, 0));
}

void Win32Form::SetSelection(Ctl control, int index) {
  SendMessageA(Handle(control), CB_SETCURSEL, index, 0);
}

void Win32Form::SetCaretToEnd(Ctl control) {
  HWND window = Handle(control);
  int length = GetWindowTextLengthA(window);
  if (IsCombo(control)) {
    SendMessageA(window, CB_SETEDITSEL, 0, MAKELPARAM(length, length));
  } else {
    SendMessageA(window, EM_SETSEL, length, length);
  }
}

int Win32Form::TextColour(Ctl control) const {
  return control == Ctl::MainWindow ? -1 : colours_[static_cast<size_t>(control)];
}

void Win32Form::SetTextColour(Ctl control, int colour) {
  if (control == Ctl::MainWindow) return;
  colours_[static_cast<size_t>(control)] = colour;
  InvalidateRect(Handle(control), nullptr, TRUE);
}

Rect Win32Form::PixelPlace(Ctl control) const {
  RECT r;
  GetWindowRect(Handle(control), &r);
  if (control != Ctl::MainWindow) MapWindowPoints(nullptr, main_, reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// A control's place is scaled from the main window's client origin, not from its parent's, so
// that controls in different group boxes that line up in the layout line up on the screen.
Rect Win32Form::Place(Ctl control) const {
  Rect place = ToUnits(PixelPlace(control), dpi_);
  if (control != Ctl::MainWindow) {
    const POINT origin = parentOrigin_(control);
    place.x -= origin.x;
    place.y -= origin.y;
  }
  return place;
}

void Win32Form::Move(Ctl control, const Rect& place) {
  Rect target = place;
  if (control != Ctl::MainWindow) {
    const POINT origin = parentOrigin_(control);
    target.x += origin.x;
    target.y += origin.y;
  }
  // What the caller leaves as it is keeps its pixels: a window the system placed, or a combo
  // box its font settled, does not creep by a rounding at every move.
  const Rect now = PixelPlace(control);
  const Rect nowUnits = ToUnits(now, dpi_);
  auto pixels = [this](int units, int unitsNow, int pixelsNow) {
    return units == unitsNow ? pixelsNow : ToPixels(units, dpi_);
  };
  MoveWindow(Handle(control), pixels(target.x, nowUnits.x, now.x),
             pixels(target.y, nowUnits.y, now.y), pixels(target.width, nowUnits.width, now.width),
             pixels(target.height, nowUnits.height, now.height), TRUE);
}

bool Win32Form::Visible(Ctl control) const {
  return (GetWindowLongA(Handle(control), GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32Form::SetVisible(Ctl control, bool visible) {
  ShowWindow(Handle(control), visible ? SW_SHOW : SW_HIDE);
}

bool Win32Form::TopMost() const {
  return (GetWindowLongA(main_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void Win32Form::SetTopMost(bool on) {
  SetWindowPos(main_, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

int Win32Form::RowCount() const {
  return static_cast<int>(SendMessageA(List(), LVM_GETITEMCOUNT, 0, 0));
}

void Win32Form::AddRow(const std::string& column0) {
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = RowCount();
  item.pszText = const_cast<char*>(column0.c_str());
  SendMessageA(List(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

// The mark is the row's item data, which the main window's custom draw reads.
void Win32Form::SetRowMarked(int row, bool marked) {
  if (row < 0 || row >= RowCount() || RowMarked(row) == marked) return;
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  item.lParam = marked ? 1 : 0;
  SendMessageA(List(), LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  SendMessageA(List(), LVM_REDRAWITEMS, row, row);
}

bool Win32Form::RowMarked(int row) const {
  if (row < 0 || row >= RowCount()) return false;
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  return SendMessageA(List(), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) && item.lParam;
}

void Win32Form::ClearRows() {
  SendMessageA(List(), LVM_DELETEALLITEMS, 0, 0);
}

std::string Win32Form::Cell(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) return {};
  // The list copies at most the buffer's size: grow it until the text fits.
  for (size_t size = 512;; size *= 4) {
    std::vector<char> buffer(size);
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = buffer.data();
    item.cchTextMax = static_cast<int>(size);
    auto length = static_cast<size_t>(
        SendMessageA(List(), LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item)));
    if (length + 1 < size) return std::string(buffer.data(), length);
  }
}

void Win32Form::SetCell(int row, int column, const std::string& text) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) return;
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = const_cast<char*>(text.c_str());
  SendMessageA(List(), LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
}

void Win32Form::SetListRedraw(bool on) {
  if (!on && listRedrawPauses_++ == 0) SendMessageA(List(), WM_SETREDRAW, FALSE, 0);
  if (on && listRedrawPauses_ > 0 && --listRedrawPauses_ == 0) {
    SendMessageA(List(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(List(), nullptr, TRUE);
  }
}

int Win32Form::SelectedRow() const {
  return static_cast<int>(
      SendMessageA(List(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

int Win32Form::ColumnCount() const {
  HWND header = reinterpret_cast<HWND>(SendMessageA(List(), LVM_GETHEADER, 0, 0));
  return static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
}

std::string Win32Form::ColumnTitle(int column) const {
  char title[256] = {};
  LVCOLUMNA info{};
  info.mask = LVCF_TEXT;
  info.pszText = title;
  info.cchTextMax = sizeof title;
  if (!SendMessageA(List(), LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&info))) return {};
  return title;
}

int Win32Form::ColumnWidth(int column) const {
  return ToUnits(static_cast<int>(SendMessageA(List(), LVM_GETCOLUMNWIDTH, column, 0)), dpi_);
}

void Win32Form::InsertColumn(int column, const std::string& title, int width) {
  LVCOLUMNA info{};
  info.mask = LVCF_TEXT | LVCF_WIDTH;
  info.pszText = const_cast<char*>(title.c_str());
  info.cx = ToPixels(width, dpi_);
  SendMessageA(List(), LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&info));
}

void Win32Form::DeleteColumn(int column) {
  SendMessageA(List(), LVM_DELETECOLUMN, column, 0);
}

void Win32Form::SetColumnTitle(int column, const std::string& title) {
  LVCOLUMNA info{};
  info.mask = LVCF_TEXT;
  info.pszText = const_cast<char*>(title.c_str());
  SendMessageA(List(), LVM_SETCOLUMNA, column, reinterpret_cast<LPARAM>(&info));
}

Answer Win32Form::Show(const Message& message) {
  UINT style = message.buttons == Buttons::OkCancel ? MB_OKCANCEL : MB_OK;
  if (message.icon == Icon::Information) style |= MB_ICONINFORMATION;
  int pressed = MessageBoxA(main_, message.text.c_str(), message.title.c_str(), style);
  return pressed == IDOK ? Answer::Ok : Answer::Cancel;
}

std::optional<std::string> Win32Form::BrowseForFolder(const std::string& title) {
  BROWSEINFOA info{};
  HWND active = GetActiveWindow();
  info.hwndOwner = active ? active : main_;
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX;
  LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
  if (!chosen) return std::nullopt;
  char path[MAX_PATH * 2] = {};
  BOOL ok = SHGetPathFromIDListA(chosen, path);
  CoTaskMemFree(chosen);
  if (!ok || path[0] == '\0') return std::nullopt;
  return std::string(path);
}

void Win32Form::SetClipboardText(const std::string& text) {
  if (!OpenClipboard(main_)) return;
  EmptyClipboard();
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
    char* bytes = static_cast<char*>(GlobalLock(memory));
    memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
  }
  CloseClipboard();
}

void Win32Form::ShowThanksWindow() {
  if (showThanksWindow_) showThanksWindow_();
}

void Win32Form::PumpMessages() {
  // The listing calls this after every file, and one look at the queue costs about 40 us under
  // Wine even when it is empty: at 2,000 files that was half the fixed cost of a run. Every
  // 15 ms still answers clicks and repaints as fast as a user can tell.
  const DWORD now = GetTickCount();
  if (now - lastPump_ < kPumpInterval) return;
  lastPump_ = now;
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // leave it for the main loop
      return;
    }
    if (IsInputTo(main_, msg)) continue;  // the user waits for the running handler
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
