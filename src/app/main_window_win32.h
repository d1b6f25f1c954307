// The main window: controls created from the layout table, events dispatched to the
// handlers of the command table, and the state they share.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <optional>

#include "app/base_window_win32.h"
#include "app/drop_target_win32.h"
#include "pipeline/app_state.h"
#include "platform/form.h"
#include "platform/win32/win32_form.h"

// The child window identifier of a control.
int ControlId(Ctl name);

class MainWindow : public BaseWindow {
 public:
  // Creates and shows the window with every control in its default state. With
  // `quitOnClose` closing the window ends the thread's message loop.
  static std::unique_ptr<MainWindow> Create(HINSTANCE instance, FileSystem& files,
                                            bool quitOnClose);
  ~MainWindow() override;

  HWND Control(Ctl name) const { return controls_[static_cast<size_t>(name)]; }
  Win32Form& form() { return *form_; }
  AppState& state() { return *state_; }
  // The tab page on show, and switching pages as a click on its tab does.
  int Page() const;
  void ShowPage(int page);

 private:
  MainWindow(FileSystem& files, bool quitOnClose);
  void CreateControls();
  // The creation steps, once the window and its controls exist: the port and the state,
  // what the layout sets, the drop target, the skin and the default states.
  void RunCreationSteps();

  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnCreate();
  std::optional<LRESULT> OnCommand(int id, int code);
  std::optional<LRESULT> OnNotify(const NMHDR& header);
  LRESULT OnCtlColorStatic(HDC dc, HWND control);
  LRESULT OnCtlColorEdit(HDC dc, HWND control);
  std::optional<LRESULT> OnDrawItem(const DRAWITEMSTRUCT& item);
  LRESULT OnDestroy();

  FileSystem& files_;
  bool quitOnClose_;
  int dpi_;  // the layout's places, sizes and fonts are scaled from 96 DPI to this
  std::array<HWND, static_cast<size_t>(Ctl::Count)> controls_{};
  std::unique_ptr<Win32Form> form_;
  std::unique_ptr<AppState> state_;
  DropTarget dropTarget_;
};
