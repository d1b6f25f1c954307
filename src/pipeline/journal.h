// The undo record on disk, so that "撤回上一步" still works after a restart or a crash. Each run
// that renames writes its entries to one journal file in the user's local application data
// folder, each entry flushed before its rename is made.
//
// The format is text in the program's own byte strings (the names as they are inside the
// program), one line per record, each ended by LF, the fields separated by TAB (no Windows name
// or path holds a TAB or a line break):
//   VorlanRename-undo TAB <folder>                          the header of a run
//   <folder> TAB <old name> TAB <new name>                  one rename, written before it is made
// Only the last run counts. A line without its LF (a write cut short) and any line that is not
// exactly one of the two forms above, with plain names, are ignored.
#pragma once

#include <string>
#include <vector>

#include "pipeline/app_state.h"

class FileSystem;

// The journal file for the local application data folder the file system gives; empty when
// there is none. Creates the program's own folder there when it is missing.
std::string JournalPath(FileSystem& files);

// The text of a journal holding one run with these entries (nothing when there are none).
std::string JournalText(const std::vector<UndoEntry>& entries);
// The entries of the last run of a journal, in the order they were written.
std::vector<UndoEntry> ParseJournal(const std::string& text);

// Whether undo may rename the entry's new name back: the new name exists and the old name is
// free (or names the same item, for a change of letter case only). Otherwise the rename never
// happened, or the folder has changed since, and the entry is left alone.
bool UndoableOnDisk(FileSystem& files, const UndoEntry& entry);

// The undo record the journal holds at start-up (nothing when there is none).
std::vector<UndoEntry> LoadJournal(FileSystem& files);
// Replaces the journal by `record` (an empty journal for none); false when it cannot be written.
bool SaveJournal(FileSystem& files, const std::vector<UndoEntry>& record);

// The journal of one run of renames. Call `BeforeRename` before each rename; `End` once the run
// is over, with the record undo now holds: a run that renamed nothing leaves it as it was. A
// journal that cannot be written is reported once, and the run goes on.
class RunJournal {
 public:
  explicit RunJournal(AppState& app) : app_(app) {}
  ~RunJournal() { End(); }
  RunJournal(const RunJournal&) = delete;
  RunJournal& operator=(const RunJournal&) = delete;

  void BeforeRename(const std::string& folder, const std::string& oldName,
                    const std::string& newName);
  // Writes the journal anew from `app.undo` when this run wrote to it.
  void End();

 private:
  void Failed();

  AppState& app_;
  std::string path_;
  bool started_ = false;
  bool failed_ = false;
};
