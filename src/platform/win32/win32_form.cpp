#include "platform/win32/win32_form.h"

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "platform/win32/dpi_win32.h"
#include "platform/win32/wide_text_win32.h"

namespace {

// Every text crosses to the window as UTF-16 and comes back as the program's GB18030 bytes, so
// a typed "・" or emoji reaches the handlers whole on any system code page.
std::string WindowText(HWND window) {
  int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  length = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(std::max(length, 0)));
  return NarrowText(text);
}

// Entry `index` of a combo box's list.
std::string ComboItem(HWND combo, int index) {
  const auto length = SendMessageW(combo, CB_GETLBTEXTLEN, index, 0);
  if (length == CB_ERR) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const auto copied =
      SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied == CB_ERR ? 0 : static_cast<size_t>(copied));
  return NarrowText(text);
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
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
      lastPump_(GetTickCount() - kPumpInterval),
      nameList_(controls[static_cast<size_t>(Ctl::NameList)], dpi),
      progress_(main) {
  colours_.fill(-1);
}

HWND Win32Form::Handle(Ctl control) const {
  return control == Ctl::MainWindow ? main_ : controls_[static_cast<size_t>(control)];
}

bool Win32Form::IsCombo(Ctl control) const {
  return control != Ctl::MainWindow && ClassOf(Handle(control)) == L"ComboBox";
}

std::string Win32Form::Text(Ctl control) const {
  HWND window = Handle(control);
  if (IsCombo(control)) {
    // While a chosen entry is being announced the edit field still shows the old text.
    int selection = static_cast<int>(SendMessageW(window, CB_GETCURSEL, 0, 0));
    if (selection >= 0) return ComboItem(window, selection);
  }
  return WindowText(window);
}

std::string Win32Form::TypedText(Ctl control) const {
  return WindowText(Handle(control));  // a combo box answers with its edit field
}

void Win32Form::SetText(Ctl control, const std::string& text) {
  SetWindowTextW(Handle(control), WideText(text).c_str());
}

bool Win32Form::Checked(Ctl control) const {
  return SendMessageW(Handle(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Form::SetChecked(Ctl control, bool checked) {
  SendMessageW(Handle(control), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

std::vector<std::string> Win32Form::Items(Ctl control) const {
  HWND window = Handle(control);
  std::vector<std::string> items;
  int count = static_cast<int>(SendMessageW(window, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) items.push_back(ComboItem(window, i));
  return items;
}

void Win32Form::SetItems(Ctl control, const std::vector<std::string>& items) {
  HWND window = Handle(control);
  SendMessageW(window, CB_RESETCONTENT, 0, 0);
  for (const auto& item : items) {
    SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideText(item).c_str()));
  }
}

int Win32Form::Selection(Ctl control) const {
  return static_cast<int>(SendMessageW(Handle(control), CB_GETCURSEL, 0, 0));
}

void Win32Form::SetSelection(Ctl control, int index) {
  SendMessageW(Handle(control), CB_SETCURSEL, index, 0);
}

void Win32Form::SetCaretToEnd(Ctl control) {
  HWND window = Handle(control);
  int length = GetWindowTextLengthW(window);
  if (IsCombo(control)) {
    SendMessageW(window, CB_SETEDITSEL, 0, MAKELPARAM(length, length));
  } else {
    SendMessageW(window, EM_SETSEL, length, length);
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
  return (GetWindowLongW(Handle(control), GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32Form::SetVisible(Ctl control, bool visible) {
  ShowWindow(Handle(control), visible ? SW_SHOW : SW_HIDE);
}

bool Win32Form::TopMost() const {
  return (GetWindowLongW(main_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void Win32Form::SetTopMost(bool on) {
  SetWindowPos(main_, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

int Win32Form::RowCount() const {
  return nameList_.RowCount();
}
void Win32Form::AddRow(const std::string& column0) {
  nameList_.AddRow(column0);
}
void Win32Form::ClearRows() {
  nameList_.ClearRows();
}
std::string Win32Form::Cell(int row, int column) const {
  return nameList_.Cell(row, column);
}
void Win32Form::SetCell(int row, int column, const std::string& text) {
  nameList_.SetCell(row, column, text);
}
void Win32Form::SetRowMarked(int row, bool marked) {
  nameList_.SetRowMarked(row, marked);
}
bool Win32Form::RowMarked(int row) const {
  return nameList_.RowMarked(row);
}
int Win32Form::SelectedRow() const {
  return nameList_.SelectedRow();
}
int Win32Form::ColumnCount() const {
  return nameList_.ColumnCount();
}
std::string Win32Form::ColumnTitle(int column) const {
  return nameList_.ColumnTitle(column);
}
int Win32Form::ColumnWidth(int column) const {
  return nameList_.ColumnWidth(column);
}
void Win32Form::InsertColumn(int column, const std::string& title, int width) {
  nameList_.InsertColumn(column, title, width);
}
void Win32Form::DeleteColumn(int column) {
  nameList_.DeleteColumn(column);
}
void Win32Form::SetColumnTitle(int column, const std::string& title) {
  nameList_.SetColumnTitle(column, title);
}
void Win32Form::SetListRedraw(bool on) {
  nameList_.SetRedraw(on);
}

void Win32Form::SetRowChoosing(bool on) {
  nameList_.SetRowChoosing(on);
}
bool Win32Form::RowChoosing() const {
  return nameList_.RowChoosing();
}
bool Win32Form::RowChecked(int row) const {
  return nameList_.RowChecked(row);
}
void Win32Form::SetRowChecked(int row, bool checked) {
  nameList_.SetRowChecked(row, checked);
}
void Win32Form::SetRowTip(int row, const std::string& text) {
  nameList_.SetRowTip(row, text);
}
std::vector<int> Win32Form::SelectedRows() const {
  return nameList_.SelectedRows();
}
void Win32Form::SetSelectedRows(const std::vector<int>& rows) {
  nameList_.SetSelectedRows(rows);
}

Answer Win32Form::Show(const Message& message) {
  UINT style = message.buttons == Buttons::OkCancel ? MB_OKCANCEL : MB_OK;
  if (message.icon == Icon::Information) style |= MB_ICONINFORMATION;
  int pressed =
      MessageBoxW(main_, WideText(message.text).c_str(), WideText(message.title).c_str(), style);
  return pressed == IDOK ? Answer::Ok : Answer::Cancel;
}

std::optional<std::string> Win32Form::BrowseForFolder(const std::string& title) {
  const std::wstring prompt = WideText(title);
  BROWSEINFOW info{};
  HWND active = GetActiveWindow();
  info.hwndOwner = active ? active : main_;
  info.lpszTitle = prompt.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX;
  LPITEMIDLIST chosen = SHBrowseForFolderW(&info);
  if (!chosen) return std::nullopt;
  wchar_t path[MAX_PATH] = {};
  BOOL ok = SHGetPathFromIDListW(chosen, path);
  CoTaskMemFree(chosen);
  if (!ok || path[0] == L'\0') return std::nullopt;
  return NarrowText(path);
}

void Win32Form::SetClipboardText(const std::string& text) {
  if (!OpenClipboard(main_)) return;
  EmptyClipboard();
  // As UTF-16, which every program reads whole whatever the system's code page.
  const std::wstring wide = WideText(text);
  const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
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
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // leave it for the main loop
      return;
    }
    if (IsInputTo(main_, msg)) {
      // The user waits for the running handler, but may ask to stop it or close the window.
      if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) AskToStop(StopRequest::Stop);
      if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4) AskToStop(StopRequest::Close);
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void Win32Form::AskToStop(StopRequest request) {
  // A close outweighs an Esc that is still unanswered.
  if (stopRequest_ != StopRequest::Close) stopRequest_ = request;
}

void Win32Form::ShowProgress(int done, int total) {
  progress_.Show(done, total);
}

StopRequest Win32Form::TakeStopRequest() {
  const StopRequest request = stopRequest_;
  stopRequest_ = StopRequest::None;
  return request;
}

void Win32Form::EndRun(bool close) {
  progress_.End();
  stopRequest_ = StopRequest::None;
  // Posted: the handler's window procedure is still on the stack when the run ends.
  if (close) PostMessageW(main_, WM_CLOSE, 0, 0);
}
