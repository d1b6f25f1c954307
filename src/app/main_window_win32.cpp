/*
 * Builds the main window from the layout table and connects it to the program's command table.
 * Create registers the class once and creates the window; WM_CREATE then builds every child
 * control from MainWindowLayout, and RunCreationSteps builds the form port and the shared AppState
 * over those controls. After that, control commands, list notifications and drops become Dispatch
 * calls on that one state, and the colour and draw messages give labels, edit boxes and the thanks
 * button their look. Until the creation steps have set state_, events are dropped, and WM_CLOSE is
 * held back while a handler runs.
 */
#include "app/main_window_win32.h"

#include <commctrl.h>

#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include "app/skin_library_win32.h"
#include "app/thanks_window_win32.h"
#include "handlers/commands.h"
#include "handlers/default_state.h"
#include "ops/window_layout.h"
#include "pipeline/journal.h"
#include "platform/win32/chinese_mapping.h"
#include "platform/win32/dpi_win32.h"
#include "platform/win32/wide_text_win32.h"

namespace {

constexpr wchar_t kClassName[] = L"VorlanRenameMainWindow";
constexpr int kFirstControlId = 1000;
constexpr int kDefaultFontHeight = 12;
constexpr int kComboListHeight = 240;  // room for the drop-down list below the edit field

// A control's identifier is its position in Ctl plus kFirstControlId, so the Ctl value 5 gets
// 1005.
int IdOf(Ctl name) {
  return kFirstControlId + static_cast<int>(name);
}

// The control of a child window identifier; nothing for an identifier that is not one.
std::optional<Ctl> ControlOf(int id) {
  // Only identifiers from kFirstControlId up to one below kFirstControlId plus Ctl::Count map
  // back; 1005 gives Ctl value 5, while 999 or any identifier at or past the count gives nothing.
  if (id < kFirstControlId || id >= kFirstControlId + static_cast<int>(Ctl::Count)) {
    return std::nullopt;
  }
  return static_cast<Ctl>(id - kFirstControlId);
}

// The command table's event of a WM_COMMAND notification code.
std::optional<Event> EventOf(int code) {
  // Any other notification code gives nothing, so OnCommand takes the message but dispatches no
  // event.
  switch (code) {
    case BN_CLICKED:
      return Event::Clicked;
    case CBN_SELCHANGE:
      return Event::Chosen;
    case CBN_EDITCHANGE:
      return Event::TextChanged;
    case CBN_DROPDOWN:
      return Event::DropDown;
    case EN_SETFOCUS:
      return Event::FocusGained;
  }
  return std::nullopt;
}

// The command table's event of what the user asked of the name list's rows.
Event EventOf(NameListView::Action action) {
  using Action = NameListView::Action;
  switch (action) {
    case Action::ChecksToggled:
      return Event::RowsChecked;
    case Action::HeaderClicked:
      return Event::HeaderClicked;
    case Action::SortByName:
      return Event::SortByName;
    case Action::SortByTime:
      return Event::SortByTime;
    case Action::SortBySize:
      return Event::SortBySize;
    case Action::CheckAll:
      return Event::CheckAll;
    case Action::UncheckAll:
      return Event::UncheckAll;
    case Action::InvertChecks:
      return Event::InvertChecks;
    case Action::CheckRenamedOnly:
      return Event::CheckRenamedOnly;
    case Action::MoveUp:
      return Event::MoveRowsUp;
    case Action::MoveDown:
      return Event::MoveRowsDown;
  }
  // Reached only for a value outside the listed actions.
  return Event::RowsChecked;
}

// Fonts by height, weight and face, shared by every control and kept for the process.
HFONT FontFor(int height, bool bold, const wchar_t* face) {
  // Each distinct height, weight and face creates one GDI font on first use; later calls return
  // the same handle, and none is deleted.
  static std::map<std::tuple<int, bool, std::wstring>, HFONT> fonts;
  auto key = std::make_tuple(height, bold, std::wstring(face));
  auto& font = fonts[key];
  if (!font) {
    font = CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face);
  }
  return font;
}

// The client position from which the place of a control is counted: its parent's origin.
POINT OriginOf(Ctl name) {
  POINT origin{0, 0};
  const LayoutRow* entry = FindLayoutRow(name);
  // Walks up the parent chain, adding each parent's place, until a row whose parent is the main
  // window. For example, a box at (10,20) inside a tab placed at (5,30) gives its children the
  // origin (15,50), in unscaled layout units.
  while (entry && entry->parent != Ctl::MainWindow) {
    const LayoutRow* parent = FindLayoutRow(entry->parent);
    origin.x += parent->place.x;
    origin.y += parent->place.y;
    entry = parent;
  }
  return origin;
}

struct WindowClass {
  const wchar_t* className;
  DWORD style;
};

// Both label kinds share one class and style; only OnCtlColorStatic makes the transparent one
// see-through. An unlisted kind falls back to a plain static control.
WindowClass ClassFor(ControlKind kind) {
  switch (kind) {
    case ControlKind::CheckBox:
      return {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP};
    case ControlKind::Radio:
      return {L"BUTTON", BS_RADIOBUTTON | WS_TABSTOP};
    case ControlKind::Button:
      return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP};
    case ControlKind::PictureButton:
      return {L"BUTTON", BS_OWNERDRAW | WS_TABSTOP};
    case ControlKind::Label:
      return {L"STATIC", SS_LEFT | SS_NOPREFIX};
    case ControlKind::TransparentLabel:
      return {L"STATIC", SS_LEFT | SS_NOPREFIX};
    case ControlKind::Edit:
      return {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER};
    case ControlKind::ComboEdit:
      return {L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP};
    case ControlKind::ComboList:
      return {L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP};
    case ControlKind::GroupBox:
      return {L"BUTTON", BS_GROUPBOX};
    case ControlKind::Tab:
      return {WC_TABCONTROLW, TCS_TABS};
    case ControlKind::ListView:
      return {WC_LISTVIEWW,
              LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER};
  }
  return {L"STATIC", 0};
}

// Splits "a|b|c" into the items of a drop-down list.
std::vector<std::string> ItemsOf(const char* text) {
  std::vector<std::string> items;
  std::string item;
  // Reads through the terminating zero so that the last item is also pushed. "a||b" gives "a", ""
  // and "b", and an empty text gives one empty item.
  for (const char* c = text;; ++c) {
    if (*c == '|' || *c == '\0') {
      items.push_back(item);
      item.clear();
      if (*c == '\0') break;
    } else {
      item += *c;
    }
  }
  return items;
}

// Paints the owner-drawn thanks button: an outer fill, darker while pressed, then an inset panel 3
// units in, scaled to the DPI, with centred bold text and a focus rectangle when focused. Each
// brush is deleted right after its fill, and the old font is selected back before returning.
void DrawPictureButton(const DRAWITEMSTRUCT& item, int dpi) {
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  const bool pressed = item.itemState & ODS_SELECTED;
  // A warm two-tone badge with a heart: the program's own picture for the thanks button.
  HBRUSH outer = CreateSolidBrush(pressed ? RGB(214, 92, 92) : RGB(236, 112, 99));
  FillRect(dc, &r, outer);
  DeleteObject(outer);
  const int border = ToPixels(3, dpi);
  RECT inner{r.left + border, r.top + border, r.right - border, r.bottom - border};
  HBRUSH fill = CreateSolidBrush(RGB(255, 244, 230));
  FillRect(dc, &inner, fill);
  DeleteObject(fill);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(200, 60, 60));
  HGDIOBJ old = SelectObject(dc, FontFor(ToPixels(18, dpi), true, L"微软雅黑"));
  DrawTextW(dc, WideText("感谢有你").c_str(), -1, &inner, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, old);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &inner);
}

}  // namespace

int ControlId(Ctl name) {
  return IdOf(name);
}

MainWindow::MainWindow(FileSystem& files, bool quitOnClose)
    : files_(files), quitOnClose_(quitOnClose), dpi_(SystemDpi()) {}

std::unique_ptr<MainWindow> MainWindow::Create(HINSTANCE instance, FileSystem& files,
                                               bool quitOnClose) {
  // The class and the common-control classes are set up once per process; later windows reuse
  // them.
  static bool registered = false;
  if (!registered) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    Register(kClassName, instance);
    registered = true;
  }
  // Built with new because the constructor is private.
  std::unique_ptr<MainWindow> self(new MainWindow(files, quitOnClose));
  if (!self->CreateCentred(WS_EX_TOPMOST | WS_EX_APPWINDOW, kClassName, kMainWindowTitle,
                           WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                           ToPixels(kMainWindowWidth, self->dpi_),
                           ToPixels(kMainWindowHeight, self->dpi_), nullptr, instance)) {
    return nullptr;
  }
  // The controls already exist here, because creating the window sends WM_CREATE, whose handler
  // builds them.
  self->RunCreationSteps();
  ShowWindow(self->Handle(), SW_SHOW);
  UpdateWindow(self->Handle());
  return self;
}

MainWindow::~MainWindow() {
  // The window may already have been destroyed, for example by the user closing it, and then there
  // is nothing to destroy.
  if (Handle()) DestroyWindow(Handle());
}

void MainWindow::CreateControls() {
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(Handle(), GWLP_HINSTANCE));
  for (const LayoutRow& entry : MainWindowLayout()) {
    const WindowClass windowClass = ClassFor(entry.kind);
    // Places in the layout are relative to the parent row, but every control is a direct child of
    // the main window, so the parent chain's origin is added first.
    const POINT origin = OriginOf(entry.name);
    // Scaled from the client origin, as the port reads places back.
    const Rect place = ToPixels(Rect{origin.x + entry.place.x, origin.y + entry.place.y,
                                     entry.place.width, entry.place.height},
                                dpi_);
    const bool combo = entry.kind == ControlKind::ComboEdit || entry.kind == ControlKind::ComboList;
    const DWORD exStyle = entry.kind == ControlKind::ListView ? WS_EX_CLIENTEDGE : 0;
    // Combo boxes and the tab control start without a caption; their items and tab captions are
    // added below.
    const std::wstring text = WideText(combo || entry.kind == ControlKind::Tab ? "" : entry.text);
    // For combo boxes the window height also covers the open drop-down list. The identifier is
    // built from IdOf so that ControlOf maps it back in later messages.
    HWND control = CreateWindowExW(
        exStyle, windowClass.className, text.c_str(),
        WS_CHILD | WS_CLIPSIBLINGS | windowClass.style, place.x, place.y, place.width,
        place.height + (combo ? ToPixels(kComboListHeight, dpi_) : 0), Handle(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(entry.name))), instance, nullptr);
    controls_[static_cast<size_t>(entry.name)] = control;
    const wchar_t* face = entry.kind == ControlKind::Tab ? L"SimSun" : L"微软雅黑";
    // A font height of zero in the row means the default of 12 units. The tab control uses a
    // different face from the other controls.
    const int height = entry.fontHeight ? entry.fontHeight : kDefaultFontHeight;
    SendMessageW(control, WM_SETFONT,
                 reinterpret_cast<WPARAM>(FontFor(ToPixels(height, dpi_), entry.bold, face)),
                 FALSE);
    // Later controls lie above earlier ones: children above their group box and tab page.
    SetWindowPos(control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The frame is the closed box's height minus its field height. Suppose the wanted height is 24
    // and the box is 22 tall with a field of 16: the frame is 6, so the field is set to 18. If the
    // box then measures 26, the excess of 2 shrinks the field to 16.
    if (combo) {
      // The given height is that of the closed box: size its selection field to match.
      RECT closed;
      GetWindowRect(control, &closed);
      const int field = static_cast<int>(SendMessageW(control, CB_GETITEMHEIGHT, -1, 0));
      const int frame = (closed.bottom - closed.top) - field;
      SendMessageW(control, CB_SETITEMHEIGHT, -1, place.height - frame);
      GetWindowRect(control, &closed);  // the frame may grow with the field: settle it
      const int excess = (closed.bottom - closed.top) - place.height;
      if (excess) SendMessageW(control, CB_SETITEMHEIGHT, -1, place.height - frame - excess);
    }
    // A ComboList's items come from the row's text split at "|".
    if (entry.kind == ControlKind::ComboList) {
      for (const auto& item : ItemsOf(entry.text)) {
        SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideText(item).c_str()));
      }
    }
    if (entry.kind == ControlKind::Tab) {
      for (int page = 0; page < static_cast<int>(std::size(kTabPages)); ++page) {
        std::wstring caption = WideText(kTabPages[page]);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        SendMessageW(control, TCM_INSERTITEMW, page, reinterpret_cast<LPARAM>(&item));
      }
    }
    // Hidden rows are left hidden, and ShowPage(0) below hides controls that belong to other
    // pages.
    if (!entry.hidden) ShowWindow(control, SW_SHOWNA);
  }
  HWND list = Control(Ctl::NameList);
  // The extended style lets a click anywhere in a row select that row.
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  ShowPage(0);
}

void MainWindow::RunCreationSteps() {
  // The port must exist before the state, because AppState keeps a reference to *form_.
  form_ = std::make_unique<Win32Form>(
      Handle(), controls_, OriginOf, [this] { OpenThanksWindow(Handle()); }, dpi_);
  state_ = std::make_unique<AppState>(AppState{*form_, files_});
  state_->chineseMapping = SystemChineseMapping;
  state_->undo = LoadJournal(files_);  // the history, also after a restart or a crash
  form_->InsertColumn(0, "最开始的文件名", kNameListColumnWidth);
  // Every action the name list reports on its rows goes through the same command table as control
  // events.
  form_->nameList().SetActionHandler(
      [this](NameListView::Action action) { Dispatch(*state_, Ctl::NameList, EventOf(action)); });
  // What the layout itself sets: the first-occurrence boxes and the first punctuation style.
  form_->SetChecked(Ctl::DeleteBetweenFromFirstCheck, true);
  form_->SetChecked(Ctl::DeleteBetweenToFirstCheck, true);
  form_->SetSelection(Ctl::PunctuationStyleCombo, 0);
  // Creation steps: drop registration, skin, then the default states.
  dropTarget_.Register(
      Handle(), [this](const std::vector<std::string>& paths) { DispatchDrop(*state_, paths); });
  AttachSkin();
  ApplyDefaultState(*state_);
}

int MainWindow::Page() const {
  return static_cast<int>(SendMessageW(Control(Ctl::PageTabs), TCM_GETCURSEL, 0, 0));
}

void MainWindow::ShowPage(int page) {
  SendMessageW(Control(Ctl::PageTabs), TCM_SETCURSEL, page, 0);
  for (const LayoutRow& entry : MainWindowLayout()) {
    // Rows with a negative page belong to no tab and are left as they are.
    if (entry.page >= 0) ShowWindow(Control(entry.name), entry.page == page ? SW_SHOWNA : SW_HIDE);
  }
  // Group boxes do not paint their inside: repaint the page so no hidden control shows through.
  RECT pageArea;
  GetWindowRect(Control(Ctl::PageTabs), &pageArea);
  // The tab control's screen rectangle is converted to client coordinates, the form RedrawWindow
  // needs.
  MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&pageArea), 2);
  RedrawWindow(Handle(), &pageArea, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

std::optional<LRESULT> MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages not handled here return nothing.
  switch (message) {
    case WM_CREATE:
      return OnCreate();
    case WM_COMMAND:
      return OnCommand(LOWORD(wParam), HIWORD(wParam));
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_CTLCOLORSTATIC:
      return OnCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CTLCOLOREDIT:
      return OnCtlColorEdit(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM:
      return OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_CLOSE:
      // Never destroyed under a running handler: the run asks to stop and closes at its end.
      if (state_ && state_->run.running) {
        form_->AskToStop(StopRequest::Close);
        return 0;
      }
      // With no run under way, WM_CLOSE returns nothing.
      break;
    case WM_DESTROY:
      return OnDestroy();
  }
  return std::nullopt;
}

LRESULT MainWindow::OnCreate() {
  CreateControls();
  return 0;
}

// Every event of a control goes through the command table, which ignores it while another
// handler runs. Events that come before the creation steps have set up the state are dropped.
std::optional<LRESULT> MainWindow::OnCommand(int id, int code) {
  const std::optional<Ctl> control = ControlOf(id);
  // Commands from windows that are not layout controls, and commands that come before the state
  // exists, return nothing.
  if (!control || !state_) return std::nullopt;
  if (const std::optional<Event> event = EventOf(code)) Dispatch(*state_, *control, *event);
  return 0;
}

std::optional<LRESULT> MainWindow::OnNotify(const NMHDR& header) {
  if (!state_) return std::nullopt;
  const bool fromList = header.hwndFrom == Control(Ctl::NameList);
  // The rows' texts and marks live in the port's owner-data list.
  if (auto answer = form_->nameList().OnNotify(header)) return answer;
  // A plain click on the list is dispatched only when the list itself did not answer the
  // notification.
  if (fromList && header.code == NM_CLICK) {
    Dispatch(*state_, Ctl::NameList, Event::Clicked);
  } else if (header.hwndFrom == Control(Ctl::PageTabs) && header.code == TCN_SELCHANGE) {
    // A tab change shows the page now selected, as ShowPage does when called directly.
    ShowPage(Page());
  }
  return 0;
}

LRESULT MainWindow::OnCtlColorStatic(HDC dc, HWND control) {
  // A transparent label sets a transparent text background and a null brush, so the parent's
  // painting shows behind it. Every other static control gets the button-face colour.
  if (const std::optional<Ctl> name = ControlOf(GetDlgCtrlID(control))) {
    const LayoutRow* entry = FindLayoutRow(*name);
    if (entry && entry->kind == ControlKind::TransparentLabel) {
      SetBkMode(dc, TRANSPARENT);
      return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    }
  }
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

// Edit boxes draw their text in the colour the handlers set (the grey of a hint).
LRESULT MainWindow::OnCtlColorEdit(HDC dc, HWND control) {
  const std::optional<Ctl> name = ControlOf(GetDlgCtrlID(control));
  // form_ is null until the creation steps, and a negative colour means none is set; both keep the
  // default text colour.
  if (name && form_) {
    const int colour = form_->TextColour(*name);
    if (colour >= 0) SetTextColor(dc, static_cast<COLORREF>(colour));
  }
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

std::optional<LRESULT> MainWindow::OnDrawItem(const DRAWITEMSTRUCT& item) {
  // Only the thanks button is owner-drawn; TRUE reports that it has been drawn.
  if (item.CtlID != static_cast<UINT>(IdOf(Ctl::ThanksButton))) return std::nullopt;
  DrawPictureButton(item, dpi_);
  return TRUE;
}

LRESULT MainWindow::OnDestroy() {
  // The drop target and the skin are released while the window still exists.
  dropTarget_.Unregister();
  DetachSkin();
  // Only a window created with quitOnClose ends the thread's message loop.
  if (quitOnClose_) PostQuitMessage(0);
  return 0;
}
