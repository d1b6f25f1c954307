#include "pipeline/execute_undo.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "pipeline/journal.h"
#include "pipeline/long_run.h"
#include "pipeline/safe_rename.h"
#include "platform/file_system.h"
#include "text/name_case.h"
#include "text/text.h"

namespace {

// The rows by the name they show, kept in step as undo rewrites them: looking up the row of
// each undone rename must not scan the whole list, or a large undo takes quadratic time.
class RowsByName {
 public:
  explicit RowsByName(const std::vector<std::string>& names) {
    for (size_t row = 0; row < names.size(); ++row) rows_[names[row]].insert(row);
  }
  // The first row showing `name`, if any.
  std::optional<size_t> First(const std::string& name) const {
    auto it = rows_.find(name);
    if (it == rows_.end() || it->second.empty()) return std::nullopt;
    return *it->second.begin();
  }
  void Changed(size_t row, const std::string& from, const std::string& to) {
    rows_[from].erase(row);
    rows_[to].insert(row);
  }

 private:
  std::unordered_map<std::string, std::set<size_t>> rows_;
};

}  // namespace

namespace {

// The plan's steps as chains and cycles. A cycle is its first row's move to a temporary name,
// the moves of its other rows, and the move from the temporary name to the first row's
// proposal; every other step is a chain's.
struct PlanParts {
  std::vector<size_t> chainSteps;
  struct Cycle {
    size_t first;                // the move to the temporary name
    std::vector<size_t> others;  // the rest, in order
  };
  std::vector<Cycle> cycles;
};

PlanParts Parts(const std::vector<RenameStep>& steps) {
  PlanParts parts;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].completesRow) {
      parts.chainSteps.push_back(i);
      continue;
    }
    PlanParts::Cycle cycle{i, {}};
    while (++i < steps.size()) {
      cycle.others.push_back(i);
      if (steps[i].from == steps[cycle.first].to) break;
    }
    parts.cycles.push_back(std::move(cycle));
  }
  return parts;
}

}  // namespace

PlanOutcome ExecutePlan(FileSystem& files, const std::string& folder, const BatchPlan& plan,
                        RunJournal* journal, LongRun* run) {
  const std::vector<RenameStep>& steps = plan.steps;
  const PlanParts parts = Parts(steps);
  PlanOutcome outcome;
  outcome.completed.assign(plan.verdicts.size(), false);
  std::vector<UndoEntry> done;
  auto entry = [&](size_t step) { return UndoEntry{folder, steps[step].from, steps[step].to}; };
  auto rename = [&](size_t step) {
    return RenameInFolder(files, folder, steps[step].from, steps[step].to);
  };
  auto record = [&](size_t step) {
    done.push_back(entry(step));
    if (!steps[step].completesRow) return;
    outcome.completed[steps[step].row] = true;
    ++outcome.renamed;
  };

  // The journal learns a cycle's moves in two writes. Before a cycle's first move, its names
  // are the same set as after its last: a record of the whole cycle could not tell a crash
  // before it from one after it. So the first write holds the chains and the moves to the
  // temporary names only; once those are made, the second adds the rest of each cycle begun.
  std::vector<UndoEntry> firstPlan;
  for (size_t step : parts.chainSteps) firstPlan.push_back(entry(step));
  for (const PlanParts::Cycle& cycle : parts.cycles) firstPlan.push_back(entry(cycle.first));
  if (journal) journal->Plan(folder, firstPlan);

  bool stopped = false;
  for (size_t step : parts.chainSteps) {
    // The progress counts rows, each renamed once; the user may stop between two.
    if (run && run->StopBefore(outcome.renamed)) {
      stopped = true;
      break;
    }
    if (rename(step)) record(step);
  }
  // The cycles go as one: begun, each is completed or taken back whatever the user asks.
  if (!stopped && !parts.cycles.empty() && !(run && run->StopBefore(outcome.renamed))) {
    std::vector<const PlanParts::Cycle*> begun;
    for (const PlanParts::Cycle& cycle : parts.cycles) {
      if (!rename(cycle.first)) continue;
      record(cycle.first);
      begun.push_back(&cycle);
    }
    std::vector<UndoEntry> secondPlan = done;
    for (const PlanParts::Cycle* cycle : begun) {
      for (size_t step : cycle->others) secondPlan.push_back(entry(step));
    }
    if (journal && !begun.empty()) journal->Replan(secondPlan);
    for (const PlanParts::Cycle* cycle : begun) {
      size_t made = 0;
      while (made < cycle->others.size() && rename(cycle->others[made])) ++made;
      if (made == cycle->others.size()) {
        for (size_t step : cycle->others) record(step);
        continue;
      }
      // A move failed: the cycle goes back, last move first, so that no item keeps a temporary
      // name or another row's name. A move that cannot go back stays done and recorded.
      std::vector<size_t> back(cycle->others.begin(), cycle->others.begin() + made);
      back.insert(back.begin(), cycle->first);
      size_t kept = back.size();
      while (kept > 0 &&
             RenameInFolder(files, folder, steps[back[kept - 1]].to, steps[back[kept - 1]].from)) {
        --kept;
      }
      if (kept == 0) {
        done.erase(std::find_if(done.begin(), done.end(), [&](const UndoEntry& e) {
          return e.oldName == steps[cycle->first].from && e.newName == steps[cycle->first].to;
        }));
      }
      for (size_t k = 1; k < kept; ++k) record(back[k]);
    }
  }
  if (journal) journal->Finish(done);
  return outcome;
}

const UndoBatch* NewestBatchOf(const std::vector<UndoBatch>& history, const std::string& folder) {
  for (auto batch = history.rbegin(); batch != history.rend(); ++batch) {
    if (SameNameOnDisk(batch->folder, folder)) return &*batch;
  }
  return nullptr;
}

UndoOutcome UndoRenames(FileSystem& files, const UndoBatch& batch,
                        std::vector<std::string>& shownNames, LongRun* run) {
  RowsByName rows(shownNames);
  UndoOutcome outcome;
  const std::vector<UndoEntry>& record = batch.entries;
  for (auto entry = record.rbegin(); entry != record.rend(); ++entry) {
    if (run && run->StopBefore(static_cast<int>(entry - record.rbegin()))) {
      // The entries not reached are the earliest ones.
      outcome.notReached.assign(record.begin(), entry.base());
      break;
    }
    if (!UndoableOnDisk(files, *entry)) {
      const bool back = files.ItemExists(entry->folder + entry->oldName) &&
                        !files.ItemExists(entry->folder + entry->newName);
      // A run or an undo that ended unexpectedly leaves entries that do not show done and are
      // no failure: never made, or renamed back already (a chain's name taken again).
      if (!back && batch.state == UndoBatch::State::Done) ++outcome.notUndone;
      continue;
    }
    if (!RenameBackInFolder(files, entry->folder, entry->newName, entry->oldName)) {
      ++outcome.notUndone;
      continue;
    }
    ++outcome.undone;
    if (const auto row = rows.First(entry->newName)) {
      shownNames[*row] = entry->oldName;
      rows.Changed(*row, entry->newName, entry->oldName);
    }
  }
  return outcome;
}
