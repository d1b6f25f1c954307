// The bookkeeping of "确认无误，执行吧" and "撤回上一步": which renames to do in what order, and
// the record that undoes them. Undo works from the record of the renames that were done
// (folder, old and new name), never from row positions, so a refilled, re-sorted or cleared
// list cannot make it rename the wrong item.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pipeline/app_state.h"
#include "pipeline/batch_plan.h"

class FileSystem;
class LongRun;
class RunJournal;

struct PlanOutcome {
  std::vector<bool> completed;  // for each row of the plan: renamed to its proposal
  int renamed = 0;              // rows renamed
};
// Carries out the plan's steps in `folder`, each tried once, as one batch: with `journal`, the
// steps (a cycle's temporary names included) are written before the first rename and the steps
// done after the last, so a crash between the steps of a cycle is undone exactly. The steps of
// a cycle go through together or not at all: when one fails, those done are renamed back, last
// first. With `run`, the user may stop between two rows, never inside a cycle.
PlanOutcome ExecutePlan(FileSystem& files, const std::string& folder, const BatchPlan& plan,
                        RunJournal* journal = nullptr, LongRun* run = nullptr);

// The newest batch of the history made in `folder` (compared as Windows does), if any.
const UndoBatch* NewestBatchOf(const std::vector<UndoBatch>& history, const std::string& folder);

struct UndoOutcome {
  std::vector<UndoEntry> notReached;  // a stop left these, in their recorded order
  int undone = 0;                     // renamed back
  int notUndone = 0;                  // changed or removed since: left as they are
};
// Renames the batch's items back, last rename first, each only where the disk still shows it
// done (`UndoableOnDisk`). An entry whose old name exists again and new name is gone is back
// already. In a `planned` or `undoing` batch (a run or an undo that ended unexpectedly) an
// entry that does not show done was never made or is back already; in a `done` batch any
// other entry is one that changed since and counts as not undone.
// Shows each restored name in the first of `shownNames` that shows the new one. With `run`,
// the user may stop between two renames.
UndoOutcome UndoRenames(FileSystem& files, const UndoBatch& batch,
                        std::vector<std::string>& shownNames, LongRun* run = nullptr);
