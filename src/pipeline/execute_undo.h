// The bookkeeping of "确认无误，执行吧" and "撤回上一步": which renames to do in what order, and
// the record that undoes them. Undo works from the record of the renames that were done
// (folder, old and new name), never from row positions, so a refilled, re-sorted or cleared
// list cannot make it rename the wrong item.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pipeline/app_state.h"

class FileSystem;
class LongRun;
class RunJournal;

// One row of the name list: the name it shows and the proposed new name.
struct NameRow {
  std::string name;
  std::string proposal;
};

// Renames every row of `folder` that has both a name and a proposal. A row whose rename
// succeeds (or whose proposal is its name) shows the new name and loses its proposal; a row
// whose rename fails keeps both. Renames that failed because the name was still taken by
// another row's item are tried again once that item has moved, the earliest row first, so
// chains such as a->b, b->c go through in any row order. Returns the renames done, in order.
// Each rename is written to `journal`, when given, before it is made. With `run`, the user
// may stop between two renames: the rows not reached keep their name and proposal.
std::vector<UndoEntry> ExecuteRenames(FileSystem& files, const std::string& folder,
                                      std::vector<NameRow>& rows, RunJournal* journal = nullptr,
                                      LongRun* run = nullptr);

// The folder of the first recorded rename made outside `folder` (compared as Windows does),
// if any: undo is refused then.
std::optional<std::string> OtherRecordedFolder(const std::vector<UndoEntry>& record,
                                               const std::string& folder);

// Renames the recorded items back, last rename first, each only where the disk still shows it
// done (`UndoableOnDisk`): an entry whose new name is gone is dropped, one whose old name is
// taken again is kept for a later undo. Shows each restored name in the
// first of `shownNames` that shows the new one. Returns the entries that could not be undone,
// in their recorded order. With `run`, the user may stop between two renames: the entries not
// reached stay in the returned record too.
std::vector<UndoEntry> UndoRenames(FileSystem& files, const std::vector<UndoEntry>& record,
                                   std::vector<std::string>& shownNames, LongRun* run = nullptr);
