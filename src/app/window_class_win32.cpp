#include "app/window_class_win32.h"

#include "app/resource_ids.h"

namespace {

// The system's icons and cursors are numbers, which the headers spell for the A functions.
LPCWSTR SystemResource(LPCSTR id) {
  return MAKEINTRESOURCEW(reinterpret_cast<ULONG_PTR>(id));
}

}  // namespace

bool RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  // The program's own icon; a module without it (a test program) shows the system's.
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(PROGRAM_ICON));
  if (!windowClass.hIcon) windowClass.hIcon = LoadIconW(nullptr, SystemResource(IDI_APPLICATION));
  windowClass.hCursor = LoadCursorW(nullptr, SystemResource(IDC_ARROW));
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = name;
  return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}
