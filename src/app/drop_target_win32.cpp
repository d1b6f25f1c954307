#include "app/drop_target_win32.h"

#include <shellapi.h>

#include <utility>
#include <vector>

#include "app/system_name_win32.h"
#include "platform/win32/wide_text_win32.h"

namespace {

// The procedure to pass messages on to. It stays on the window when another procedure was put
// in front of ours and we cannot leave the chain.
constexpr wchar_t kPreviousProperty[] = L"DropTarget.Previous";

// The registered windows and their targets. The procedure looks its target up on every
// message of the window, so it searches here: a window property is fetched from Wine's
// server, about 30 us a look-up, and would slow every row added to the window's list view.
std::vector<std::pair<HWND, DropTarget*>>& Registered() {
  static std::vector<std::pair<HWND, DropTarget*>> registered;
  return registered;
}

DropTarget* RegisteredTarget(HWND window) {
  for (const auto& [registered, target] : Registered()) {
    if (registered == window) return target;
  }
  return nullptr;
}

void Forget(HWND window) {
  auto& registered = Registered();
  std::erase_if(registered, [window](const auto& entry) { return entry.first == window; });
}

constexpr UINT kCopyGlobalData = 0x0049;  // drag-and-drop data between processes
constexpr DWORD kFilterAdd = 1;           // MSGFLT_ADD

using ChangeFilter = BOOL(WINAPI*)(UINT message, DWORD flag);

void LetDropsThroughTheFilter() {
  if (!NeedsMessageFilter(SystemName())) return;
  // Missing before Vista.
  auto change = reinterpret_cast<ChangeFilter>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "ChangeWindowMessageFilter")));
  if (!change) return;
  change(WM_DROPFILES, kFilterAdd);
  change(WM_COPYDATA, kFilterAdd);
  change(kCopyGlobalData, kFilterAdd);
}

}  // namespace

void DropTarget::Register(HWND window, Callback callback) {
  Unregister();
  window_ = window;
  callback_ = std::move(callback);
  DragAcceptFiles(window, TRUE);
  Forget(window);
  Registered().emplace_back(window, this);
  previous_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
  SetPropW(window, kPreviousProperty, reinterpret_cast<HANDLE>(previous_));
  LetDropsThroughTheFilter();
}

void DropTarget::Unregister() {
  HWND window = window_;
  window_ = nullptr;
  if (!window || RegisteredTarget(window) != this) return;
  Forget(window);
  if (!IsWindow(window)) return;
  DragAcceptFiles(window, FALSE);
  if (GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Procedure)) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    RemovePropW(window, kPreviousProperty);
  }
}

LRESULT DropTarget::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCDESTROY) {
    const WNDPROC previous = previous_;
    RemovePropW(window, kPreviousProperty);
    Forget(window);
    window_ = nullptr;
    return CallWindowProcW(previous, window, message, wParam, lParam);
  }
  if (message != WM_DROPFILES) return CallWindowProcW(previous_, window, message, wParam, lParam);
  HDROP drop = reinterpret_cast<HDROP>(wParam);
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  std::vector<std::string> paths;
  for (UINT i = 0; i < count; ++i) {
    // The whole path, however long: a cut path could name another folder.
    std::vector<wchar_t> path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
    const UINT length = DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size()));
    // A character that has no bytes comes as "?", which the file functions refuse.
    paths.push_back(NarrowText(std::wstring_view(path.data(), length)));
  }
  DragFinish(drop);
  // One drop is one event, however many items it carries.
  if (callback_ && !paths.empty()) callback_(paths);
  return 0;
}

LRESULT CALLBACK DropTarget::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (DropTarget* self = RegisteredTarget(window)) {
    return self->WindowProc(window, message, wParam, lParam);
  }
  auto previous = reinterpret_cast<WNDPROC>(GetPropW(window, kPreviousProperty));
  if (message == WM_NCDESTROY) RemovePropW(window, kPreviousProperty);
  if (!previous) return DefWindowProcW(window, message, wParam, lParam);
  return CallWindowProcW(previous, window, message, wParam, lParam);
}
