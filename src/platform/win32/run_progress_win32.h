// How far a long run is, where the user sees it: in the window's title ("Vorlan重命名*13.0 —
// 1234/10000") and on its taskbar button where the system has ITaskbarList3. Shown only once a
// run has lasted half a second, so short runs never flicker.
#pragma once

#include <windows.h>

#include <string>

struct ITaskbarList3;

class RunProgressDisplay {
 public:
  explicit RunProgressDisplay(HWND window) : window_(window) {}
  ~RunProgressDisplay();
  RunProgressDisplay(const RunProgressDisplay&) = delete;
  RunProgressDisplay& operator=(const RunProgressDisplay&) = delete;

  // The first call starts the clock of a run.
  void Show(int done, int total);
  // The run is over: the title the window had before is back, the taskbar button plain.
  void End();

 private:
  static constexpr DWORD kDelay = 500;     // milliseconds before a run shows progress
  static constexpr DWORD kInterval = 100;  // between two updates of the title

  HWND window_;
  bool running_ = false;
  bool shown_ = false;
  DWORD start_ = 0;
  DWORD lastShown_ = 0;
  std::wstring title_;  // the window's own title, read when the progress first shows
  ITaskbarList3* taskbar_ = nullptr;
  bool taskbarAsked_ = false;
};
