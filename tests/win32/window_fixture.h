// The real main window created in the test process, driven with window messages as a user
// would drive it, over a temporary folder of real files. Message boxes are answered by
// `boxes` (OK unless a test scripts otherwise) and recorded there.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
// The common controls and shell headers need windows.h first.
#include <commctrl.h>
#include <shellapi.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_window_win32.h"
#include "box_answerer.h"
#include "expected_boxes.h"
#include "pipeline/window_state.h"
#include "platform/win32/win32_file_system.h"
#include "temp_folder.h"
#include "window_texts.h"

// A drop handle as the shell builds it: the paths in UTF-16, each ended by a zero, and one more
// zero. The first form takes the program's GB18030 paths.
HDROP MakeDrop(const std::vector<std::string>& paths);
HDROP MakeDrop(const std::vector<std::wstring>& paths);

class WindowTest : public ::testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;

  HWND Handle(Ctl name) const { return window->Control(name); }
  Form& form() { return window->form(); }
  // Brings the control's tab page to the front, then clicks it (BM_CLICK).
  void Click(Ctl name);
  // Sets an edit box's or label's text (no notification, as a program would); `text` is in the
  // program's bytes and reaches the control as UTF-16, as typed text does.
  void SetText(Ctl name, const std::string& text);
  // Types into an editable combo box: sets the text and announces the change.
  void Type(Ctl combo, const std::string& text);
  // Chooses a list entry of a combo box and announces it.
  void Choose(Ctl combo, int index);
  // Makes the temporary folder the target folder.
  void UseFolder() { SetTargetFolder(window->state(), folder.path()); }
  // Switches the preview on over the folder's items; the list then shows them.
  void PreviewOn() {
    UseFolder();
    Click(Ctl::PreviewToggleButton);
    ASSERT_TRUE(window->state().preview);
    ASSERT_EQ(form().Text(Ctl::PreviewToggleButton), "不要预览");
  }
  // Proposals for the checked rows in row order, as an operation would leave them (missing or
  // empty: none).
  void Propose(const std::vector<std::string>& proposals);
  // Selects a row and clicks the list, as a click on that row does.
  void ClickRow(int row);
  // The clipboard's Unicode text in the program's bytes.
  std::string Clipboard();
  // Column 0 or 1 of every row of the name list.
  std::vector<std::string> Column(int column);
  // Lets the window handle what is pending.
  void Pump();
  // The folder holds exactly `names` (in sorted order) and every item kept its content.
  void ExpectFolder(const std::vector<std::string>& names);
  // A preview run: the list proposes `proposals`, `shown` were the only boxes (the notice
  // unless the operation asks otherwise), and the folder still holds `names`, untouched.
  void ExpectPreviewOnly(const std::vector<std::string>& proposals,
                         const std::vector<std::string>& names,
                         const std::vector<Message>& shown = {expected::kPreviewNotice});

  TempFolder folder;
  // The local application data folder of the test, where the undo journal is kept.
  TempFolder appData;
  Win32FileSystem files;
  BoxAnswerer boxes;
  std::unique_ptr<MainWindow> window;
};

// One input of an operation row: a text set into an edit box, a text typed into a combo box,
// a combo box entry chosen, or a click on a radio button or check box.
struct Input {
  enum class Kind { Text, Typed, Chosen, Clicked };
  Kind kind;
  Ctl control;
  std::string text;
  int index = 0;
};
inline Input Text(Ctl edit, std::string text) {
  return {Input::Kind::Text, edit, text};
}
inline Input Typed(Ctl combo, std::string text) {
  return {Input::Kind::Typed, combo, text};
}
inline Input Chosen(Ctl combo, int index) {
  return {Input::Kind::Chosen, combo, "", index};
}
inline Input Clicked(Ctl box) {
  return {Input::Kind::Clicked, box, ""};
}

// An item made for a row: a file whose content is its own name, or a folder.
struct Item {
  Item(const char* file) : name(file) {}
  std::string name;
  bool isFolder = false;
};
inline Item SubFolder(const char* name) {
  Item item(name);
  item.isFolder = true;
  return item;
}

// One operation as the user runs it: the inputs, then the button, over `items` (listed in the
// list's order). Run directly, item i ends named `direct[i]` and `directBoxes` are shown; run in
// preview, the list proposes `proposals` and only `previewBoxes` are shown.
struct OperationRow {
  const char* name;
  Ctl button;
  std::vector<Input> inputs;
  std::vector<Item> items;
  std::vector<std::string> direct;
  std::vector<std::string> proposals;
  std::vector<Message> directBoxes;
  std::vector<Message> previewBoxes = {expected::kPreviewNotice};
};
// Failures name the row, not its bytes.
inline void PrintTo(const OperationRow& row, std::ostream* out) {
  *out << row.name;
}
inline std::string RowName(const ::testing::TestParamInfo<OperationRow>& info) {
  return info.param.name;
}

// Runs each row of a table once on a fresh folder directly and once in preview; each file of
// operations derives its own suite from it.
class OperationTableTest : public WindowTest, public ::testing::WithParamInterface<OperationRow> {
 protected:
  void Apply(const std::vector<Input>& inputs);
  void MakeItems();
  void RunDirect();
  void RunPreview();
};
