// Our skin engine: a small library that colours the windows of the thread that attaches it.
// It is loaded from memory by the program's own loader, so it has no C runtime start-up, no
// thread-local data, and imports only from kernel32, user32 and gdi32.
//
// The skin file, the colour maths and the window table live in headers of their own
// (skin_file.h, colour.h, window_table.h), which the native tests share.
//
// The program's windows are Unicode windows: every call here that reaches a window procedure or
// a text is the W form, so no message passes through the ANSI code page, which would turn a
// character it lacks into "?" (and every Chinese text into mojibake on a system whose code page
// is not 936).
//
// Attaching subclasses every window of the thread, and, through a CBT hook, every window it
// creates later: containers get the skin's background, static controls, check boxes, edits
// and lists its colours through the WM_CTLCOLOR* messages, list views their colours, and
// push buttons are painted flat in the skin's colours. Detaching undoes all of it.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include "colour.h"
#include "skin_file.h"
#include "window_table.h"

extern "C" {
// The compiler may call these for copies and zeroing; there is no C runtime to supply them.
void* memset(void* target, int value, size_t size) {
  unsigned char* p = static_cast<unsigned char*>(target);
  while (size--) *p++ = static_cast<unsigned char>(value);
  return target;
}
void* memcpy(void* target, const void* source, size_t size) {
  unsigned char* p = static_cast<unsigned char*>(target);
  const unsigned char* q = static_cast<const unsigned char*>(source);
  while (size--) *p++ = *q++;
  return target;
}
}

namespace {

using skin::kBackground;
using skin::kButtonBorder;
using skin::kButtonFace;
using skin::kButtonPressed;
using skin::kButtonText;
using skin::kEditBackground;
using skin::kEditText;
using skin::kListBackground;
using skin::kListText;
using skin::kRoleCount;
using skin::kText;
using skin::Role;

// The kinds of window the skin treats differently.
enum Kind { kContainer = 1, kPushButton, kListView, kTabControl, kControl };

struct ListColours {
  COLORREF background, textBackground, text;
};

// What the skin keeps of a window it subclassed.
struct Skinned {
  WNDPROC previous;
  int kind;
  bool savedColours;  // list views: the colours to give back when the skin comes off
  ListColours colours;
};

struct ProcessHeap {
  static void* Allocate(size_t bytes) { return HeapAlloc(GetProcessHeap(), 0, bytes); }
  static void Free(void* block) { HeapFree(GetProcessHeap(), 0, block); }
};

// Only the attaching thread's windows are in it, and only that thread runs their procedures,
// so it needs no lock.
skin::WindowTable<Skinned, ProcessHeap> table;

skin::WindowTable<Skinned, ProcessHeap>::Key KeyOf(HWND window) {
  return reinterpret_cast<uintptr_t>(window);
}

Skinned* FindSkinned(HWND window) {
  return table.Find(KeyOf(window));
}

struct State {
  bool attached;
  DWORD thread;
  HHOOK hook;
  int hue, saturation, brightness;
  skin::Palette base;
  COLORREF colour[kRoleCount];
  HBRUSH brush[kRoleCount];
};
State g;

LRESULT CALLBACK SkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void DeleteBrushes() {
  for (HBRUSH& brush : g.brush) {
    if (brush) DeleteObject(brush);
    brush = nullptr;
  }
}

void MakeColours() {
  DeleteBrushes();
  for (int role = 0; role < kRoleCount; ++role) {
    g.colour[role] = skin::AdjustColour(g.base.colour[role], g.hue, g.saturation, g.brightness);
    g.brush[role] = CreateSolidBrush(g.colour[role]);
  }
}

bool ReadSkin(const unsigned char* data, int size) {
  return size >= 0 && skin::ReadSkinFile(data, static_cast<size_t>(size), g.base);
}

bool SameClass(const wchar_t* a, const wchar_t* b) {
  return lstrcmpiW(a, b) == 0;
}

// 0 for windows the skin leaves alone.
int KindOf(HWND window) {
  wchar_t name[64];
  if (!GetClassNameW(window, name, sizeof name / sizeof name[0])) return 0;
  static const wchar_t* const kIgnored[] = {L"IME", L"MSCTFIME UI", L"#32768", L"tooltips_class32",
                                            L"SysShadow"};
  for (const wchar_t* ignored : kIgnored) {
    if (SameClass(name, ignored)) return 0;
  }
  if (SameClass(name, L"Button")) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR type = style & BS_TYPEMASK;
    const bool picture = style & (BS_BITMAP | BS_ICON);
    if ((type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) && !picture) return kPushButton;
    return kControl;
  }
  if (SameClass(name, WC_LISTVIEWW)) return kListView;
  if (SameClass(name, WC_TABCONTROLW)) return kTabControl;
  static const wchar_t* const kControls[] = {L"Static",
                                             L"Edit",
                                             L"ComboBox",
                                             L"ComboLBox",
                                             L"ListBox",
                                             L"ScrollBar",
                                             WC_HEADERW,
                                             L"msctls_updown32",
                                             L"msctls_progress32",
                                             L"msctls_trackbar32",
                                             L"SysTreeView32",
                                             L"ToolbarWindow32",
                                             L"msctls_statusbar32",
                                             L"RichEdit20A",
                                             L"RichEdit20W",
                                             L"SysLink"};
  for (const wchar_t* control : kControls) {
    if (SameClass(name, control)) return kControl;
  }
  return kContainer;
}

void ApplyListColours(HWND window) {
  SendMessageW(window, LVM_SETBKCOLOR, 0, g.colour[kListBackground]);
  SendMessageW(window, LVM_SETTEXTBKCOLOR, 0, g.colour[kListBackground]);
  SendMessageW(window, LVM_SETTEXTCOLOR, 0, g.colour[kListText]);
  InvalidateRect(window, nullptr, TRUE);
}

void Subclass(HWND window) {
  if (FindSkinned(window)) return;
  const int kind = KindOf(window);
  if (kind == 0) return;
  Skinned record{};
  record.kind = kind;
  if (kind == kListView) {
    record.savedColours = true;
    record.colours.background = static_cast<COLORREF>(SendMessageW(window, LVM_GETBKCOLOR, 0, 0));
    record.colours.textBackground =
        static_cast<COLORREF>(SendMessageW(window, LVM_GETTEXTBKCOLOR, 0, 0));
    record.colours.text = static_cast<COLORREF>(SendMessageW(window, LVM_GETTEXTCOLOR, 0, 0));
  }
  // Recorded before the procedure changes: the first message may arrive at once.
  record.previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
  if (!table.Add(KeyOf(window), record)) return;
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SkinProc));
  if (kind == kListView) ApplyListColours(window);
}

// Takes the skin off a window. When another procedure was put in front of ours we cannot
// leave the chain: SkinProc then stays and only passes messages on.
void Unsubclass(HWND window, bool destroying) {
  Skinned* found = FindSkinned(window);
  if (!found) return;
  const Skinned record = *found;
  const bool onTop =
      GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&SkinProc);
  if (record.savedColours && !destroying) {
    SendMessageW(window, LVM_SETBKCOLOR, 0, record.colours.background);
    SendMessageW(window, LVM_SETTEXTBKCOLOR, 0, record.colours.textBackground);
    SendMessageW(window, LVM_SETTEXTCOLOR, 0, record.colours.text);
  }
  if (onTop || destroying) {
    if (onTop) SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(record.previous));
    table.Remove(KeyOf(window));
  } else if (Skinned* stays = FindSkinned(window)) {
    stays->savedColours = false;  // already given back
  }
}

BOOL CALLBACK SubclassChild(HWND window, LPARAM) {
  Subclass(window);
  return TRUE;
}
BOOL CALLBACK SubclassTopLevel(HWND window, LPARAM) {
  Subclass(window);
  EnumChildWindows(window, SubclassChild, 0);
  return TRUE;
}
BOOL CALLBACK UnsubclassChild(HWND window, LPARAM) {
  Unsubclass(window, false);
  return TRUE;
}
BOOL CALLBACK UnsubclassTopLevel(HWND window, LPARAM) {
  EnumChildWindows(window, UnsubclassChild, 0);
  Unsubclass(window, false);
  return TRUE;
}
BOOL CALLBACK RecolourChild(HWND window, LPARAM) {
  const Skinned* found = FindSkinned(window);
  if (found && found->kind == kListView) {
    ApplyListColours(window);
  }
  return TRUE;
}
BOOL CALLBACK Redraw(HWND window, LPARAM recolourLists) {
  if (recolourLists) EnumChildWindows(window, RecolourChild, 0);
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  return TRUE;
}

LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && g.attached) Subclass(reinterpret_cast<HWND>(wParam));
  return CallNextHookEx(g.hook, code, wParam, lParam);
}

bool IsSystemBrush(HBRUSH brush) {
  return brush == nullptr || brush == GetSysColorBrush(COLOR_WINDOW) ||
         brush == GetSysColorBrush(COLOR_BTNFACE) ||
         brush == static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

// Colours the answer to a WM_CTLCOLOR* message that the window's own procedure gave: text
// and brush are replaced only where the program kept the system's defaults, so a colour it
// chose itself (a grey hint, a transparent label) stays.
LRESULT Recolour(UINT message, HDC dc, LRESULT answer) {
  const bool editLike = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
  const COLORREF text = GetTextColor(dc);
  if (text == GetSysColor(COLOR_WINDOWTEXT) || text == GetSysColor(COLOR_BTNTEXT)) {
    SetTextColor(dc, g.colour[editLike ? kEditText : kText]);
  }
  HBRUSH brush = reinterpret_cast<HBRUSH>(answer);
  if (!IsSystemBrush(brush)) return answer;
  const Role background = editLike ? kEditBackground : kBackground;
  SetBkColor(dc, g.colour[background]);
  return reinterpret_cast<LRESULT>(g.brush[background]);
}

void PaintButton(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT r;
  GetClientRect(window, &r);
  const LRESULT state = SendMessageW(window, BM_GETSTATE, 0, 0);
  const bool pushed = state & BST_PUSHED;
  const bool enabled = IsWindowEnabled(window);
  FillRect(dc, &r, g.brush[kBackground]);
  HPEN pen = CreatePen(PS_SOLID, 1, g.colour[kButtonBorder]);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, g.brush[pushed ? kButtonPressed : kButtonFace]);
  RoundRect(dc, r.left, r.top, r.right, r.bottom, 6, 6);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);

  wchar_t caption[256];
  const int length = GetWindowTextW(window, caption, sizeof caption / sizeof caption[0]);
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
  HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, enabled ? g.colour[kButtonText] : g.colour[kButtonBorder]);
  RECT text = r;
  if (pushed) OffsetRect(&text, 1, 1);
  DrawTextW(dc, caption, length, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (oldFont) SelectObject(dc, oldFont);
  if ((state & BST_FOCUS) && !(SendMessageW(window, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
    InflateRect(&r, -3, -3);
    DrawFocusRect(dc, &r);
  }
  EndPaint(window, &paint);
}

// Messages after which a push button's own procedure may have drawn it in the system's look.
bool RedrawsButton(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case BM_SETSTATE:
    case BM_SETSTYLE:
    case BM_CLICK:
    case WM_CAPTURECHANGED:
    case WM_UPDATEUISTATE:
    case WM_SETFONT:
      return true;
    default:
      return false;
  }
}

LRESULT CALLBACK SkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const Skinned* found = FindSkinned(window);
  if (!found) return DefWindowProcW(window, message, wParam, lParam);
  const WNDPROC previous = found->previous;
  const int kind = found->kind;
  if (message == WM_NCDESTROY) {
    Unsubclass(window, true);
    return CallWindowProcW(previous, window, message, wParam, lParam);
  }
  if (!g.attached) return CallWindowProcW(previous, window, message, wParam, lParam);
  switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORMSGBOX:
      return Recolour(message, reinterpret_cast<HDC>(wParam),
                      CallWindowProcW(previous, window, message, wParam, lParam));
    case WM_ERASEBKGND:
      if (kind == kContainer || kind == kTabControl) {
        RECT r;
        GetClientRect(window, &r);
        FillRect(reinterpret_cast<HDC>(wParam), &r, g.brush[kBackground]);
        return 1;
      }
      if (kind == kPushButton) return 1;
      break;
    case WM_PAINT:
      if (kind == kPushButton) {
        PaintButton(window);
        return 0;
      }
      break;
    default:
      if (kind == kPushButton && RedrawsButton(message)) {
        const LRESULT before = SendMessageW(window, BM_GETSTATE, 0, 0);
        const LRESULT result = CallWindowProcW(previous, window, message, wParam, lParam);
        // Moving the mouse redraws only when it changed the button's state.
        const bool changed =
            message != WM_MOUSEMOVE ||
            (IsWindow(window) && SendMessageW(window, BM_GETSTATE, 0, 0) != before);
        if (changed && IsWindow(window)) {
          RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        return result;
      }
      break;
  }
  return CallWindowProcW(previous, window, message, wParam, lParam);
}

void Detach() {
  if (!g.attached) return;
  if (g.hook) UnhookWindowsHookEx(g.hook);
  g.hook = nullptr;
  g.attached = false;
  EnumThreadWindows(g.thread, UnsubclassTopLevel, 0);
  EnumThreadWindows(g.thread, Redraw, 0);
  DeleteBrushes();
  if (table.Size() == 0) table.Clear();
}

}  // namespace

// Skins the calling thread's windows with the skin file `data` of `size` bytes, its colours
// turned by hue (degrees), saturation and brightness (percent). No password is needed.
// Returns 1, or 0 when the skin file is not one of ours. Attaching again changes the skin.
extern "C" int WINAPI SkinH_AttachRes(const unsigned char* data, int size, const char* /*password*/,
                                      int hue, int saturation, int brightness) {
  if (!ReadSkin(data, size)) return 0;
  g.hue = skin::Clamp(hue, -180, 180);
  g.saturation = skin::Clamp(saturation, -100, 100);
  g.brightness = skin::Clamp(brightness, -100, 100);
  MakeColours();
  if (!g.attached) {
    g.thread = GetCurrentThreadId();
    g.hook = SetWindowsHookExW(WH_CBT, CbtProc, nullptr, g.thread);
    g.attached = true;
    EnumThreadWindows(g.thread, SubclassTopLevel, 0);
  }
  EnumThreadWindows(g.thread, Redraw, 1);
  return 1;
}

// Turns the colours of the attached skin. Returns 0 when no skin is attached.
extern "C" int WINAPI SkinH_AdjustHSV(int hue, int saturation, int brightness) {
  if (!g.attached) return 0;
  g.hue = skin::Clamp(hue, -180, 180);
  g.saturation = skin::Clamp(saturation, -100, 100);
  g.brightness = skin::Clamp(brightness, -100, 100);
  MakeColours();
  EnumThreadWindows(g.thread, Redraw, 1);
  return 1;
}

// Takes the skin off every window. Returns 0 when no skin was attached.
extern "C" int WINAPI SkinH_Detach() {
  if (!g.attached) return 0;
  Detach();
  return 1;
}

extern "C" BOOL WINAPI SkinEngineEntry(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_DETACH) Detach();
  return TRUE;
}
