/*
 * Routes each message of a program window to its BaseWindow object. CreateCentred passes the
 * object as the creation parameter, and the procedure stores it in the window's user data at
 * WM_NCCREATE. Each later message goes to OnMessage, and falls back to Default when that returns
 * nothing. At WM_NCDESTROY the link is cut before OnWindowGone runs, so the object may delete
 * itself there.
 */
#include "app/base_window_win32.h"

#include "app/window_class_win32.h"
#include "platform/win32/wide_text_win32.h"

bool BaseWindow::Register(const wchar_t* className, HINSTANCE instance) {
  return RegisterWindowClass(className, Procedure, instance);
}

bool BaseWindow::CreateCentred(DWORD exStyle, const wchar_t* className, const std::string& title,
                               DWORD style, int width, int height, HWND owner, HINSTANCE instance) {
  // Centres on the primary screen. For example, a screen 1920 wide and a width of 600 give x =
  // (1920 - 600) / 2 = 660. A window wider than the screen gets a negative x.
  const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  CreateWindowExW(exStyle, className, WideText(title).c_str(), style, x, y, width, height, owner,
                  nullptr, instance, this);
  // window_ is set from inside CreateWindowExW when WM_NCCREATE arrives, so after the call it
  // tells whether the window came to exist.
  return window_ != nullptr;
}

LRESULT CALLBACK BaseWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<BaseWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<BaseWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages that arrive before WM_NCCREATE find no object in the user data and get the default
  // handling.
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  const std::optional<LRESULT> handled = self->OnMessage(message, wParam, lParam);
  const LRESULT result = handled ? *handled : self->Default(message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    self->OnWindowGone();
  }
  return result;
}

LRESULT BaseWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = DefWindowProcW(window_, message, wParam, lParam);
  // Any free point of the client area moves the window like its title bar.
  if (message == WM_NCHITTEST && result == HTCLIENT) return HTCAPTION;
  return result;
}
