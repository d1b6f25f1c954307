// The program's entry: the main window, the paths of the command line and the message loop.
#include <objbase.h>
#include <windows.h>

#include "app/main_window_win32.h"
#include "app/start_path.h"
#include "app/start_path_win32.h"
#include "platform/win32/win32_file_system.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  CoInitialize(nullptr);  // the folder-browse dialog needs COM
  Win32FileSystem files;
  auto window = MainWindow::Create(instance, files, true);
  if (!window) return 1;
  std::vector<std::optional<StartPath>> startPaths;
  for (const std::wstring& path : StartPaths(CommandLineArguments())) {
    startPaths.push_back(UsableStartPath(path));
  }
  OpenStartPaths(window->state(), startPaths);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  window.reset();
  CoUninitialize();
  return static_cast<int>(msg.wParam);
}
