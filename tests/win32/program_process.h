// The built program as a child process, and looking for its windows from the test.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "built_program.h"
#include "window_texts.h"

inline BOOL CALLBACK Collect(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

// The top-level windows (`parent` null) or the child windows of `parent`.
inline std::vector<HWND> Windows(HWND parent) {
  std::vector<HWND> windows;
  if (parent) {
    EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&windows));
  } else {
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
  }
  return windows;
}

// Polls `done` until it holds, for at most 30 s: a first start in a prefix is slow.
inline bool Eventually(const std::function<bool()>& done) {
  for (int waited = 0; waited < 30000; waited += 50) {
    if (done()) return true;
    Sleep(50);
  }
  return done();
}

// The program as a child process, ended when the test ends.
class ProgramProcess {
 public:
  // Started in `workingFolder`, or in the test's own when it is empty.
  explicit ProgramProcess(const std::wstring& arguments, const std::wstring& workingFolder = L"") {
    std::wstring commandLine = L"\"" + BuiltProgramPath() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup,
                              &process_);
  }
  ~ProgramProcess() {
    if (!started_) return;
    if (HWND main = Find(L"VorlanRenameMainWindow")) PostMessageW(main, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 15000) != WAIT_OBJECT_0) {
      ADD_FAILURE() << "the program did not end when its window was closed";
      TerminateProcess(process_.hProcess, 1);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  bool started() const { return started_; }
  bool running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
  // A visible top-level window of this process with that class; null when there is none.
  HWND Find(const wchar_t* className) const {
    for (HWND window : Windows(nullptr)) {
      DWORD process = 0;
      GetWindowThreadProcessId(window, &process);
      if (process == process_.dwProcessId && ClassNameOf(window) == className &&
          IsWindowVisible(window)) {
        return window;
      }
    }
    return nullptr;
  }

 private:
  BOOL started_ = FALSE;
  PROCESS_INFORMATION process_{};
};
