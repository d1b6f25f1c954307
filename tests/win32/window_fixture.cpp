#include "window_fixture.h"

#include <objbase.h>
#include <shlobj.h>

#include "expected_boxes.h"
#include "platform/main_window_layout.h"

HDROP MakeDrop(const std::vector<std::string>& paths) {
  size_t size = sizeof(DROPFILES) + 1;
  for (const std::string& path : paths) size += path.size() + 1;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  auto* files = static_cast<DROPFILES*>(GlobalLock(memory));
  files->pFiles = sizeof(DROPFILES);
  files->fWide = FALSE;
  char* at = reinterpret_cast<char*>(files) + sizeof(DROPFILES);
  for (const std::string& path : paths) {
    memcpy(at, path.c_str(), path.size() + 1);
    at += path.size() + 1;
  }
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

WindowTest::WindowTest() {
  CoInitialize(nullptr);
  window = MainWindow::Create(GetModuleHandleA(nullptr), files, false);
  Pump();
}

WindowTest::~WindowTest() {
  window.reset();
  Pump();
  CoUninitialize();
}

void WindowTest::Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void WindowTest::Click(Ctl name) {
  const ControlSpec* entry = FindSpec(name);
  if (entry && entry->page >= 0) window->ShowPage(entry->page);
  SendMessageA(Handle(name), BM_CLICK, 0, 0);
  Pump();
}

void WindowTest::SetText(Ctl name, const std::string& text) {
  SendMessageA(Handle(name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void WindowTest::Type(Ctl combo, const std::string& text) {
  SetText(combo, text);
  SendMessageA(window->Handle(), WM_COMMAND,
               MAKEWPARAM(GetDlgCtrlID(Handle(combo)), CBN_EDITCHANGE),
               reinterpret_cast<LPARAM>(Handle(combo)));
  Pump();
}

void WindowTest::Choose(Ctl combo, int index) {
  SendMessageA(Handle(combo), CB_SETCURSEL, index, 0);
  SendMessageA(window->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Handle(combo)), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(Handle(combo)));
  Pump();
}

std::vector<std::string> WindowTest::Column(int column) {
  std::vector<std::string> cells;
  for (int row = 0; row < form().RowCount(); ++row) cells.push_back(form().Cell(row, column));
  return cells;
}

void WindowTest::ExpectFolder(const std::vector<std::string>& names) {
  EXPECT_EQ(folder.Names(), names);
  EXPECT_EQ(folder.LostOrChanged(), "");
}

void WindowTest::ExpectPreviewOnly(const std::vector<std::string>& proposals,
                                   const std::vector<std::string>& names) {
  EXPECT_EQ(Column(1), proposals);
  EXPECT_EQ(boxes.shown, (std::vector<Message>{expected::kPreviewNotice}));
  ExpectFolder(names);
}
