// The history of runs on disk, so that "撤回上一步" still works after a restart or a crash, and
// across several running copies of the program. The journal is a write-ahead record: before
// the first rename of a run its whole plan is written as a `planned` batch, and when the run
// ends the batch is rewritten to the renames done. Each write replaces the whole file
// atomically under a lock (read the newest journal, change it, replace it), so a crash at any
// moment leaves the journal before or after the write, and no copy drops another's batch.
//
// The format is text in the program's own byte strings (the names as they are inside the
// program), one line per record, each ended by LF, the fields separated by TAB (no Windows name
// or path holds a TAB or a line break):
//   VorlanRename-journal TAB 2                           the first line
//   batch TAB <id> TAB <state> TAB <folder>              a batch: planned, done or undoing
//   <folder> TAB <old name> TAB <new name>               one rename of that batch, in order
// A line without its LF (a write cut short) and any line that is not one of these forms, with
// plain names, is ignored. The journal of the version before, a header
// `VorlanRename-undo TAB <folder>` followed by entries, is read as one done batch (its last run).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pipeline/app_state.h"

class FileSystem;

// The journal file for the local application data folder the file system gives; empty when
// there is none. Creates the program's own folder there when it is missing.
std::string JournalPath(FileSystem& files);

std::string JournalText(const std::vector<UndoBatch>& history);
// The batches of a journal, oldest first; batches without an entry are left out.
std::vector<UndoBatch> ParseJournal(const std::string& text);

// Whether undo may rename the entry's new name back: the new name exists and the old name is
// free (or names the same item, for a change of letter case only). Otherwise the rename never
// happened, or the folder has changed since, and the entry is left alone.
bool UndoableOnDisk(FileSystem& files, const UndoEntry& entry);

// The history the journal holds (nothing when there is none).
std::vector<UndoBatch> LoadJournal(FileSystem& files);
// Brings `app.undo` up to the journal on disk, which another running copy may have changed;
// the batches kept in memory only stay. Keeps `app.undo` when the journal cannot be read.
void ReloadHistory(AppState& app);

// The journal's part in one run. A run of renames calls `Plan` before its first rename and
// `Finish` once it is over; an undo calls `BeginUndo` and `EndUndo`. Each is one locked,
// durable replace of the journal, and `app.undo` follows. A journal that cannot be written is
// reported once (for a run of renames) and the run goes on with the history in memory.
class RunJournal {
 public:
  explicit RunJournal(AppState& app) : app_(app) {}
  RunJournal(const RunJournal&) = delete;
  RunJournal& operator=(const RunJournal&) = delete;

  // Adds the batch of the renames to come, in order, as `planned`; nothing when there are none.
  void Plan(const std::string& folder, const std::vector<UndoEntry>& plan);
  // Rewrites the planned batch to a new plan: the renames done so far, then those to come.
  void Replan(const std::vector<UndoEntry>& plan);
  // Rewrites the planned batch to the renames done, now `done`; removes it when there are none.
  void Finish(const std::vector<UndoEntry>& done);

  // Marks `batch` of the history as being undone.
  void BeginUndo(const UndoBatch& batch);
  // Removes the batch once undone, or keeps the entries that a stop left (`notReached`).
  void EndUndo(const std::vector<UndoEntry>& notReached);

 private:
  using Change = std::function<void(std::vector<UndoBatch>& history)>;
  // Applies `change` to the journal, or to the history in memory when it cannot be written.
  void Update(const Change& change);
  // The batch of this run in `history`, or its end.
  std::vector<UndoBatch>::iterator Find(std::vector<UndoBatch>& history) const;
  void Failed();

  AppState& app_;
  bool planned_ = false;
  int id_ = 0;
  bool memoryOnly_ = false;  // the batch lives in memory only
  bool failed_ = false;      // the journal could not be written: memory only from then on
  bool undo_ = false;        // an undo reports no failed write
  std::string folder_;
};
