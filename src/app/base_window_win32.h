// What every top-level window of the program shares: one window procedure that hands each
// message to the C++ object of its window, and dragging the window by any free point of its
// client area as by its title bar.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

class BaseWindow {
 public:
  BaseWindow(const BaseWindow&) = delete;
  BaseWindow& operator=(const BaseWindow&) = delete;

  // The window, from WM_NCCREATE until WM_NCDESTROY; nullptr outside that time.
  HWND Handle() const { return window_; }

 protected:
  BaseWindow() = default;
  virtual ~BaseWindow() = default;

  // Registers a window class of the program's look whose messages go to their objects; true
  // when it is registered (now or before).
  static bool Register(const wchar_t* className, HINSTANCE instance);
  // Creates the window of this object, of that outer size and centred on the screen, with the
  // program's text `title`; true when it exists.
  bool CreateCentred(DWORD exStyle, const wchar_t* className, const std::string& title, DWORD style,
                     int width, int height, HWND owner, HINSTANCE instance);

  // A message of this window: its result, or nothing for the default handling.
  virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // Runs once the window is gone and no message will come: an object that owns itself may
  // delete itself here.
  virtual void OnWindowGone() {}

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
};
