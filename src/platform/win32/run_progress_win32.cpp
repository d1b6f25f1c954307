/*
 * Shows how far a run has got in the main window's title and, where COM yields ITaskbarList3, on
 * its taskbar button. The first Show only starts the clock, and later calls update the display at
 * most once per kInterval once kDelay has passed. End puts the saved title back and resets the
 * state, so the next Show starts a new run.
 */
#include "platform/win32/run_progress_win32.h"

#include <shobjidl.h>

#include <string>

namespace {

std::wstring WindowTitle(HWND window) {
  // The +1 leaves room for the null that GetWindowTextW writes; the resize keeps only the
  // characters it copied.
  std::wstring title(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  title.resize(
      static_cast<size_t>(GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
  return title;
}

// The taskbar's progress interface, or nothing where the system lacks it (before Windows 7,
// under Wine, or without COM on this thread): the title still shows the progress then.
ITaskbarList3* OpenTaskbar() {
  ITaskbarList3* taskbar = nullptr;
  if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                              reinterpret_cast<void**>(&taskbar))) ||
      !taskbar) {
    return nullptr;
  }
  if (FAILED(taskbar->HrInit())) {
    taskbar->Release();
    return nullptr;
  }
  return taskbar;
}

}  // namespace

RunProgressDisplay::~RunProgressDisplay() {
  if (taskbar_) taskbar_->Release();
}

void RunProgressDisplay::Show(int done, int total) {
  const DWORD now = GetTickCount();
  if (!running_) {
    running_ = true;
    start_ = now;
    return;
  }
  // DWORD subtraction stays right across GetTickCount's wrap: a start of 0xFFFFFF00 and a now of
  // 0x100 give 0x200, which is 512 ms.
  if (now - start_ < kDelay || (shown_ && now - lastShown_ < kInterval) || total <= 0) return;
  if (!shown_) {
    shown_ = true;
    title_ = WindowTitle(window_);
    // The taskbar is asked for only once in the object's life, so a failed CoCreateInstance is not
    // retried at every run.
    if (!taskbarAsked_) {
      taskbarAsked_ = true;
      taskbar_ = OpenTaskbar();
    }
  }
  lastShown_ = now;
  const std::wstring text =
      title_ + L" \u2014 " + std::to_wstring(done) + L"/" + std::to_wstring(total);
  SetWindowTextW(window_, text.c_str());
  if (taskbar_) {
    taskbar_->SetProgressState(window_, TBPF_NORMAL);
    taskbar_->SetProgressValue(window_, static_cast<ULONGLONG>(done),
                               static_cast<ULONGLONG>(total));
  }
}

void RunProgressDisplay::End() {
  if (shown_) {
    SetWindowTextW(window_, title_.c_str());
    if (taskbar_) taskbar_->SetProgressState(window_, TBPF_NOPROGRESS);
  }
  running_ = false;
  shown_ = false;
}
