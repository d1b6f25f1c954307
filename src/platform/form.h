// The window as the rename logic sees it, by role: controls by their layout names, the name
// list, dialogs (message boxes, the clipboard) and run feedback (the message pump, progress). The
// Win32 adapter drives the real window; tests use an in-memory fake.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Every control of the main window, by its layout name. `MainWindow` stands for the window.
enum class Ctl {
  MainWindow,
  // Top-level controls.
  TopMostCheck,
  FilesCheck,
  FoldersCheck,
  IncludeExtensionLabel,
  IncludeExtensionCombo,
  SkipExtensionLabel,
  SkipExtensionCombo,
  PreviewToggleButton,
  ThanksButton,
  ChooseFolderButton,
  TargetFolderLabel,
  PageTabs,
  TestItemFolderEdit,
  TestItemPlusLabel,
  TestItemExtensionEdit,
  CreateTestItemsButton,
  NameList,
  ExecuteButton,
  UndoButton,
  ClearInputsButton,
  ClearNameListButton,
  SaveNamesButton,
  // Preview mode only, right of the top row.
  ComposeStepsCheck,
  StepBackButton,
  MarkCountLabel,
  // The controls of the operations' panels, as each operation's unit names them.
#define OPERATION(unit)
#define CONTROL(name) name,
#include "ops/operation_list.h"
#undef CONTROL
#undef OPERATION
  Count
};

enum class Icon { None, Information };
enum class Buttons { Ok, OkCancel };
enum class Answer { Ok, Cancel };
// What the user asked of a running handler: nothing, to stop it, or to close the window.
enum class StopRequest { None, Stop, Close };

// A message box: text, title, icon and buttons.
struct Message {
  std::string text;
  std::string title;
  Icon icon = Icon::Information;
  Buttons buttons = Buttons::Ok;
  bool operator==(const Message&) const = default;
};

// The title a box carries when it has none of its own.
inline const std::string kDefaultTitle = "信息：";

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

// The port by role. `Form` is the one window object that plays all four; a handler or flow
// function that needs only one role takes only that one.

// The controls: texts, check states, lists of combo boxes, places and visibility.
class FormControls {
 public:
  virtual ~FormControls() = default;

  // Caption of a button, label or check box; edit text of an edit or combo box.
  virtual std::string Text(Ctl control) const = 0;
  virtual void SetText(Ctl control, const std::string& text) = 0;
  // What the edit field of an editable combo box holds. Unlike Text it never reads the entry
  // the list has selected: while the list is open the system selects the first entry that
  // begins with the typed text before the change is announced.
  virtual std::string TypedText(Ctl control) const = 0;
  // Check boxes and radio buttons. Setting the state never runs a click handler.
  virtual bool Checked(Ctl control) const = 0;
  virtual void SetChecked(Ctl control, bool checked) = 0;
  // Combo boxes: the entries of the list and the chosen entry (-1 for none).
  virtual std::vector<std::string> Items(Ctl control) const = 0;
  virtual void SetItems(Ctl control, const std::vector<std::string>& items) = 0;
  virtual int Selection(Ctl control) const = 0;
  virtual void SetSelection(Ctl control, int index) = 0;
  // Puts the caret after the last character of an editable combo or edit box.
  virtual void SetCaretToEnd(Ctl control) = 0;
  // Text colour of an edit box as 0x00BBGGRR; -1 is the default colour.
  virtual void SetTextColour(Ctl control, int colour) = 0;
  virtual int TextColour(Ctl control) const = 0;
  // Place relative to the parent (the client area for the main window: its outer size), in
  // the layout's units, which are pixels at 96 DPI whatever the screen's DPI, as are column
  // widths.
  virtual Rect Place(Ctl control) const = 0;
  virtual void Move(Ctl control, const Rect& place) = 0;
  virtual bool Visible(Ctl control) const = 0;
  virtual void SetVisible(Ctl control, bool visible) = 0;
  virtual bool TopMost() const = 0;
  virtual void SetTopMost(bool on) = 0;
};

// The name list (report list view `NameList`).
class FormNameList {
 public:
  virtual ~FormNameList() = default;

  virtual int RowCount() const = 0;
  virtual void AddRow(const std::string& column0) = 0;
  virtual void ClearRows() = 0;
  // An empty text for a cell that does not exist.
  virtual std::string Cell(int row, int column) const = 0;
  // Writing to a row that does not exist is ignored.
  virtual void SetCell(int row, int column, const std::string& text) = 0;
  // A marked row stands out (red text): a preview row that an execute will not rename. A new
  // row is unmarked; marking a row that does not exist is ignored.
  virtual void SetRowMarked(int row, bool marked) = 0;
  virtual bool RowMarked(int row) const = 0;
  virtual int SelectedRow() const = 0;
  virtual int ColumnCount() const = 0;
  virtual std::string ColumnTitle(int column) const = 0;
  virtual int ColumnWidth(int column) const = 0;
  virtual void InsertColumn(int column, const std::string& title, int width) = 0;
  virtual void DeleteColumn(int column) = 0;
  virtual void SetColumnTitle(int column, const std::string& title) = 0;
  // Stops redrawing the name list while many rows change (off), and redraws it once when
  // every pause has ended (on). Pauses nest. Windows without a costly redraw ignore it.
  virtual void SetListRedraw(bool /*on*/) {}
  // Choosing and ordering the name list's rows (preview mode). Off when the window starts, and
  // then the list looks and acts as it always has. On: each row has a check box, several rows
  // can be selected at once, a row may carry an info tip, and the header click, the header's
  // and the list's right-click menus and Alt+Up/Alt+Down reach the program as events.
  virtual void SetRowChoosing(bool on) = 0;
  virtual bool RowChoosing() const = 0;
  // A row's check box; a new row is checked. Setting it runs no handler; a row that does not
  // exist is unchecked, and setting it is ignored.
  virtual bool RowChecked(int row) const = 0;
  virtual void SetRowChecked(int row, bool checked) = 0;
  // The text shown when the pointer rests on a row (why it will not be renamed); an empty text
  // shows no tip. A new row has none.
  virtual void SetRowTip(int row, const std::string& text) = 0;
  // Every selected row in row order, and selecting exactly `rows` (the rows moved by Alt+Up).
  virtual std::vector<int> SelectedRows() const = 0;
  virtual void SetSelectedRows(const std::vector<int>& rows) = 0;
};

// Message boxes, the folder dialog, the clipboard and the thanks window.
class FormDialogs {
 public:
  virtual ~FormDialogs() = default;

  // A modal message box over the main window; returns the button pressed.
  virtual Answer Show(const Message& message) = 0;
  // The system's folder-browse dialog (folders only, with an edit field) with `title`; the
  // chosen folder's path, or nothing when the dialog was cancelled.
  virtual std::optional<std::string> BrowseForFolder(const std::string& title) = 0;
  // Replaces the clipboard's contents with ANSI text.
  virtual void SetClipboardText(const std::string& text) = 0;
  // Opens the "感谢有你" window, owned by the main window and not modal.
  virtual void ShowThanksWindow() = 0;
};

// What the window shows of a running handler, and what the user asks of it meanwhile.
class FormRunFeedback {
 public:
  virtual ~FormRunFeedback() = default;

  // Lets the window handle what is pending while a handler runs: repaint, moves, events
  // (which the command table then ignores); the user's clicks and keys on the window are
  // dropped.
  virtual void PumpMessages() = 0;

  // Long runs (renames, undo, test items). The loop reports how far it is before each item; a
  // window shows it once the run has lasted half a second.
  virtual void ShowProgress(int /*done*/, int /*total*/) {}
  // What the user asked of the running handler since the last call (Esc, or closing the
  // window); the loop then asks whether to stop. Forgotten when the run ends.
  virtual StopRequest TakeStopRequest() { return StopRequest::None; }
  // A handler has ended: the progress is taken away and the title restored; with `close` the
  // window closes now (the user closed it during the run).
  virtual void EndRun(bool /*close*/) {}
};

class Form : public FormControls,
             public FormNameList,
             public FormDialogs,
             public FormRunFeedback {};

// Keeps the name list from redrawing for as long as it lives: filling or changing thousands of
// rows one redraw each is slow (under Wine, tens of milliseconds a row).
class ListRedrawPause {
 public:
  explicit ListRedrawPause(FormNameList& list) : list_(list) { list_.SetListRedraw(false); }
  ~ListRedrawPause() { list_.SetListRedraw(true); }
  ListRedrawPause(const ListRedrawPause&) = delete;
  ListRedrawPause& operator=(const ListRedrawPause&) = delete;

 private:
  FormNameList& list_;
};
