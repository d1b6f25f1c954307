/*
 * Implements the shared test fixture, which drives the real main window with window messages.
 * WindowTest's constructor points the undo journal at a fresh folder and starts COM before it
 * creates the window, and its destructor destroys the window before COM stops. Each helper sends
 * its messages and then calls Pump, so anything they posted is handled before a test looks at the
 * results. OperationTableTest runs one table row at a time: it makes the items, targets the
 * folder, applies the inputs and clicks the row's button. It then compares the folder, the list
 * and the recorded boxes.
 */
#include "window_fixture.h"

#include <objbase.h>
#include <shlobj.h>

#include <algorithm>

#include "expected_boxes.h"
#include "ops/window_layout.h"
#include "pipeline/name_list.h"
#include "platform/win32/wide_text_win32.h"

// The block holds the header, each path with its zero and one extra zero. Two paths of four
// characters take sizeof(DROPFILES) + 2 + 2 × 5 × 2 bytes. GMEM_ZEROINIT supplies that last zero
// and leaves the header's point and flags at zero. pFiles is the list's offset from the start of
// the block.
HDROP MakeDrop(const std::vector<std::wstring>& paths) {
  size_t size = sizeof(DROPFILES) + sizeof(wchar_t);
  for (const std::wstring& path : paths) size += (path.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  auto* files = static_cast<DROPFILES*>(GlobalLock(memory));
  files->pFiles = sizeof(DROPFILES);
  files->fWide = TRUE;
  auto* at = reinterpret_cast<wchar_t*>(reinterpret_cast<char*>(files) + sizeof(DROPFILES));
  for (const std::wstring& path : paths) {
    memcpy(at, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
    at += path.size() + 1;
  }
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

HDROP MakeDrop(const std::vector<std::string>& paths) {
  std::vector<std::wstring> wide;
  for (const std::string& path : paths) wide.push_back(WideText(path));
  return MakeDrop(wide);
}

// The journal folder must be set before Create, so the window never reads another test's journal.
WindowTest::WindowTest() {
  // Each test keeps its own undo journal: none is left over from another test.
  SetLocalAppData(appData.path());
  CoInitialize(nullptr);
  window = MainWindow::Create(GetModuleHandleW(nullptr), files, false);
  Pump();
}

// The window goes first and its pending messages are pumped while COM is still initialized.
WindowTest::~WindowTest() {
  window.reset();
  Pump();
  CoUninitialize();
}

// This loop never blocks: it dispatches until the queue is empty, including messages posted while
// others were dispatched.
void WindowTest::Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// A control on a tab page has its page shown first. A negative page leaves the current page as it
// is.
void WindowTest::Click(Ctl name) {
  const LayoutRow* entry = FindLayoutRow(name);
  if (entry && entry->page >= 0) window->ShowPage(entry->page);
  SendMessageW(Handle(name), BM_CLICK, 0, 0);
  Pump();
}

// The temporary wide string lives until the end of the statement, so its pointer stays valid for
// the whole SendMessageW call.
void WindowTest::SetText(Ctl name, const std::string& text) {
  SendMessageW(Handle(name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(WideText(text).c_str()));
}

// WM_SETTEXT raises no CBN_EDITCHANGE, so the notification the combo box would send its parent is
// sent here by hand.
void WindowTest::Type(Ctl combo, const std::string& text) {
  SetText(combo, text);
  SendMessageW(window->Handle(), WM_COMMAND,
               MAKEWPARAM(GetDlgCtrlID(Handle(combo)), CBN_EDITCHANGE),
               reinterpret_cast<LPARAM>(Handle(combo)));
  Pump();
}

// CB_SETCURSEL does not notify the parent either, so CBN_SELCHANGE is sent as a user's choice
// would send it.
void WindowTest::Choose(Ctl combo, int index) {
  SendMessageW(Handle(combo), CB_SETCURSEL, index, 0);
  SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Handle(combo)), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(Handle(combo)));
  Pump();
}

// An index of -1 applies a state to every row. With a state of zero, the first call clears all
// selections. A negative row then clears them again and reaches the window as a click on no row.
void WindowTest::ClickRow(int row) {
  // A plain click leaves only the clicked row selected, also where several may be.
  LVITEMW none{};
  none.stateMask = LVIS_SELECTED;
  SendMessageW(Handle(Ctl::NameList), LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
               reinterpret_cast<LPARAM>(&none));
  LVITEMW state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = row >= 0 ? LVIS_SELECTED | LVIS_FOCUSED : 0;
  SendMessageW(Handle(Ctl::NameList), LVM_SETITEMSTATE, static_cast<WPARAM>(row),
               reinterpret_cast<LPARAM>(&state));
  NMITEMACTIVATE click{};
  click.hdr.hwndFrom = Handle(Ctl::NameList);
  click.hdr.idFrom = GetDlgCtrlID(Handle(Ctl::NameList));
  click.hdr.code = NM_CLICK;
  click.iItem = row;
  SendMessageW(window->Handle(), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
  Pump();
}
// The lambda is called once per row that ApplyStep visits, and next counts those calls. With
// proposals {"x"} and three rows, the rows get "x", then "" and "".
void WindowTest::Propose(const std::vector<std::string>& proposals) {
  size_t next = 0;
  window->state().rows.ApplyStep(
      [&](const RenameItem&) {
        const size_t at = next++;
        return at < proposals.size() ? proposals[at] : std::string();
      },
      false);
  MarkAndShowRows(window->state());
}

// "(not opened)" marks a clipboard that could not be opened. If there is no Unicode text, the
// result is empty.
std::string WindowTest::Clipboard() {
  std::string text;
  if (!OpenClipboard(window->Handle())) return "(not opened)";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = NarrowText(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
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
                                   const std::vector<std::string>& names,
                                   const std::vector<Message>& shown) {
  EXPECT_EQ(Column(1), proposals);
  EXPECT_EQ(boxes.shown, shown);
  ExpectFolder(names);
}

void OperationTableTest::Apply(const std::vector<Input>& inputs) {
  for (const Input& input : inputs) {
    switch (input.kind) {
      case Input::Kind::Text:
        SetText(input.control, input.text);
        break;
      case Input::Kind::Typed:
        Type(input.control, input.text);
        break;
      case Input::Kind::Chosen:
        Choose(input.control, input.index);
        break;
      case Input::Kind::Clicked:
        Click(input.control);
        break;
    }
  }
}

// Giving each file its own name as content lets RunDirect tell which file ended under which name.
void OperationTableTest::MakeItems() {
  for (const Item& item : GetParam().items) {
    if (item.isFolder)
      folder.AddFolder(item.name);
    else
      folder.AddFile(item.name, item.name);
  }
}

// For a row with items {"a・b😀.txt"} and direct {"ab😀.txt"}, the file ab😀.txt must end up holding
// "a・b😀.txt". Direct is sorted only for the comparison of the folder's names.
void OperationTableTest::RunDirect() {
  const OperationRow& row = GetParam();
  ASSERT_EQ(row.direct.size(), row.items.size()) << "a name after the run for every item";
  MakeItems();
  UseFolder();
  Apply(row.inputs);
  Click(row.button);
  std::vector<std::string> sorted = row.direct;
  std::sort(sorted.begin(), sorted.end());
  ExpectFolder(sorted);
  // Each file ends under its own expected name, not another file's.
  for (size_t i = 0; i < row.items.size(); ++i) {
    if (!row.items[i].isFolder) {
      EXPECT_EQ(folder.Content(row.direct[i]), row.items[i].name) << row.direct[i];
    }
  }
  EXPECT_EQ(boxes.shown, row.directBoxes);
}

// A row's items must be written in the list's order, because column 0 is compared with them
// unsorted. They are sorted only afterwards, for the check that the folder is untouched.
void OperationTableTest::RunPreview() {
  const OperationRow& row = GetParam();
  MakeItems();
  // Set before the preview is on, so that the list shows the chosen kind of item.
  UseFolder();
  Apply(row.inputs);
  PreviewOn();
  std::vector<std::string> names;
  for (const Item& item : row.items) names.push_back(item.name);
  EXPECT_EQ(Column(0), names) << "the items in the list's order";
  Click(row.button);
  std::sort(names.begin(), names.end());
  ExpectPreviewOnly(row.proposals, names, row.previewBoxes);
}
