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

// The order of the renames of `rows` as if each succeeded: a row whose proposal is the present
// name of another row still to be renamed waits for it; rows that wait in a circle come last,
// in row order (their renames fail).
bool Renames(const NameRow& row) {
  return !row.name.empty() && !row.proposal.empty() && row.name != row.proposal;
}

std::vector<size_t> PlannedOrder(const std::vector<NameRow>& rows) {
  std::unordered_map<std::string, size_t> pendingByName;  // rows not yet placed
  for (size_t row = 0; row < rows.size(); ++row) {
    if (Renames(rows[row])) pendingByName.emplace(NameOnDiskKey(rows[row].name), row);
  }
  std::vector<size_t> order;
  std::vector<bool> placed(rows.size(), false);
  std::unordered_map<std::string, std::vector<size_t>> waiting;  // by the name they wait for
  for (size_t first = 0; first < rows.size(); ++first) {
    const auto pending = pendingByName.find(NameOnDiskKey(rows[first].name));
    if (pending == pendingByName.end() || pending->second != first) continue;
    std::vector<size_t> work = {first};
    while (!work.empty()) {
      const size_t index = work.back();
      work.pop_back();
      const std::string from = NameOnDiskKey(rows[index].name);
      const std::string to = NameOnDiskKey(rows[index].proposal);
      const auto blocker = pendingByName.find(to);
      if (to != from && blocker != pendingByName.end() && blocker->second != index) {
        waiting[to].push_back(index);
        continue;
      }
      order.push_back(index);
      placed[index] = true;
      pendingByName.erase(from);
      if (auto freed = waiting.find(from); freed != waiting.end()) {
        work.insert(work.end(), freed->second.rbegin(), freed->second.rend());
        waiting.erase(freed);
      }
    }
  }
  // Rows in a circle, and a second row of the same item: tried, and they fail.
  for (size_t row = 0; row < rows.size(); ++row) {
    if (!placed[row] && Renames(rows[row])) order.push_back(row);
  }
  return order;
}

}  // namespace

std::vector<UndoEntry> ExecuteRenames(FileSystem& files, const std::string& folder,
                                      std::vector<NameRow>& rows, RunJournal* journal,
                                      LongRun* run) {
  for (NameRow& row : rows) {
    if (!row.name.empty() && row.name == row.proposal) row.proposal.clear();
  }
  const std::vector<size_t> order = PlannedOrder(rows);
  std::vector<UndoEntry> plan;
  for (size_t index : order) plan.push_back({folder, rows[index].name, rows[index].proposal});
  if (journal) journal->Plan(folder, plan);
  std::vector<UndoEntry> done;
  for (size_t i = 0; i < order.size(); ++i) {
    // The progress counts rows, each renamed once.
    if (run && run->StopBefore(static_cast<int>(i))) break;
    if (!RenameInFolder(files, folder, plan[i].oldName, plan[i].newName)) continue;
    rows[order[i]] = {plan[i].newName, ""};
    done.push_back(plan[i]);
  }
  if (journal) journal->Finish(done);
  return done;
}

namespace {

// The steps from `first` that belong together: a cycle runs from the move of its first row to
// a temporary name up to the step that gives that name up; any other step stands alone.
size_t GroupEnd(const std::vector<RenameStep>& steps, size_t first) {
  if (steps[first].completesRow) return first + 1;
  for (size_t end = first + 1; end < steps.size(); ++end) {
    if (steps[end].from == steps[first].to) return end + 1;
  }
  return steps.size();
}

}  // namespace

PlanOutcome ExecutePlan(FileSystem& files, const std::string& folder, const BatchPlan& plan,
                        RunJournal* journal, LongRun* run) {
  const std::vector<RenameStep>& steps = plan.steps;
  PlanOutcome outcome;
  outcome.completed.assign(plan.verdicts.size(), false);
  std::vector<UndoEntry> entries;
  entries.reserve(steps.size());
  for (const RenameStep& step : steps) entries.push_back({folder, step.from, step.to});
  if (journal) journal->Plan(folder, entries);
  std::vector<UndoEntry> done;
  for (size_t first = 0; first < steps.size();) {
    const size_t end = GroupEnd(steps, first);
    // The progress counts rows, each renamed once.
    if (run && run->StopBefore(outcome.renamed)) break;
    size_t made = first;
    while (made < end && RenameInFolder(files, folder, steps[made].from, steps[made].to)) ++made;
    if (made < end && end - first > 1) {
      // A cycle stopped halfway: its names go back, so that no item keeps a temporary name
      // or another row's name. A step that cannot go back stays done and in the record.
      while (made > first &&
             RenameInFolder(files, folder, steps[made - 1].to, steps[made - 1].from)) {
        --made;
      }
    }
    for (size_t k = first; k < made; ++k) {
      done.push_back(entries[k]);
      if (!steps[k].completesRow) continue;
      outcome.completed[steps[k].row] = true;
      ++outcome.renamed;
    }
    first = end;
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
