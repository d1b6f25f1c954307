// What every button handler works with: the window, the file system and the program's state,
// which the window shows (see window_state.h) but never holds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pipeline/preview_rows.h"
#include "platform/form.h"

class FileSystem;

// One rename of a run: undo renames `newName` back to `oldName`.
struct UndoEntry {
  std::string folder;
  std::string oldName;
  std::string newName;
};

// The renames of one run (an execute, a direct operation, test items), the unit of undo.
struct UndoBatch {
  enum class State {
    Planned,  // written before the first rename: the run may have ended anywhere in it
    Done,     // the renames that were done
    Undoing,  // being undone: its renames may be back already, in part
  };
  int id = 0;  // unique in the journal, rising with each run of every running copy
  State state = State::Done;
  std::string folder;
  std::vector<UndoEntry> entries;  // in the order they were (or are to be) made
  bool memoryOnly = false;         // its journal could not be written: kept until closing
};

// The system's own traditional/simplified mapping: the converted text, or nothing when the
// call failed.
using PlatformChineseMapping =
    std::function<std::optional<std::string>(const std::string& text, bool toSimplified)>;

// The items the renames work on, as the check boxes "文件" and "文件夹" show it: at most one of
// them is checked.
enum class ItemKind { Neither, Files, Folders };

// The state of the handler that runs now (see RunAlone); stop requests and the progress shown
// are the window's (`FormRunFeedback`).
struct RunState {
  // Set while an event's handler runs; events arriving meanwhile are ignored.
  bool running = false;
  // The user closed the window during the running handler and confirmed the stop: the window
  // closes once the handler has ended.
  bool closePending = false;
};

struct AppState {
  Form& form;
  FileSystem& files;
  // The folder the renames work in, shown beside "手动读取": empty or ending with "\".
  std::string folder = {};
  // On while the name list proposes names; the preview switch shows "不要预览" then.
  bool preview = false;
  ItemKind kind = ItemKind::Files;
  // The history of runs that "撤回上一步" can undo, oldest first: the journal as last read or
  // written, and the runs whose journal could not be written.
  std::vector<UndoBatch> undo = {};
  // Milliseconds since start-up, which seed the random video numbers; the system's clock when
  // empty. Tests set it to get known numbers.
  std::function<uint32_t()> tickCount = {};
  // Empty where the system has none; the conversion then uses the program's own table.
  PlatformChineseMapping chineseMapping = {};
  RunState run = {};
  // The listed items as rows, with their check states, proposals and marks: the list shows
  // them (see name_list.h).
  PreviewRows rows = {};
  // The marks' counts as last found, for the label in preview mode.
  MarkCounts markCounts = {};

  // The window by role: a handler asks for the roles it uses.
  FormControls& controls() const { return form; }
  FormNameList& nameList() const { return form; }
  FormDialogs& dialogs() const { return form; }
  FormRunFeedback& feedback() const { return form; }
};

using Handler = void (*)(AppState& app);
