#include "app/window_class_win32.h"

#include "app/resource_ids.h"

bool RegisterWindowClass(const char* name, WNDPROC procedure, HINSTANCE instance) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  // The program's own icon; a module without it (a test program) shows the system's.
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(PROGRAM_ICON));
  if (!windowClass.hIcon) windowClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = name;
  return RegisterClassExA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}
