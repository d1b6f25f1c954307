#include "pipeline/execute_undo.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "pipeline/journal.h"
#include "pipeline/long_run.h"
#include "pipeline/safe_rename.h"
#include "platform/file_system.h"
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

std::vector<UndoEntry> ExecuteRenames(FileSystem& files, const std::string& folder,
                                      std::vector<NameRow>& rows, RunJournal* journal,
                                      LongRun* run) {
  std::vector<UndoEntry> done;
  int attempts = 0;
  // Rows whose rename failed, by the (folded) name they wait for: when a rename frees that
  // name, they are tried again, the earliest row first.
  std::unordered_map<std::string, std::vector<size_t>> waiting;
  for (size_t first = 0; first < rows.size(); ++first) {
    if (rows[first].name.empty() || rows[first].proposal.empty()) continue;
    std::vector<size_t> work = {first};
    while (!work.empty()) {
      const size_t index = work.back();
      work.pop_back();
      NameRow& row = rows[index];
      const std::string oldName = row.name, newName = row.proposal;
      const bool unchanged = oldName == newName;
      if (!unchanged && run && run->StopBefore(attempts++)) return done;
      // Every rename of an execution goes through here, one at a time.
      if (!unchanged && journal) journal->BeforeRename(folder, oldName, newName);
      if (!unchanged && !RenameInFolder(files, folder, oldName, newName)) {
        waiting[FoldAsciiLetters(newName)].push_back(index);
        continue;
      }
      row = {newName, ""};
      if (unchanged) continue;
      done.push_back({folder, oldName, newName});
      if (auto freed = waiting.find(FoldAsciiLetters(oldName)); freed != waiting.end()) {
        work.insert(work.end(), freed->second.rbegin(), freed->second.rend());
        waiting.erase(freed);
      }
    }
  }
  return done;
}

std::optional<std::string> OtherRecordedFolder(const std::vector<UndoEntry>& record,
                                               const std::string& folder) {
  const std::string here = FoldAsciiLetters(folder);
  for (const UndoEntry& entry : record) {
    if (FoldAsciiLetters(entry.folder) != here) return entry.folder;
  }
  return std::nullopt;
}

std::vector<UndoEntry> UndoRenames(FileSystem& files, const std::vector<UndoEntry>& record,
                                   std::vector<std::string>& shownNames, LongRun* run) {
  RowsByName rows(shownNames);
  std::vector<UndoEntry> notUndone;  // last rename first
  for (auto entry = record.rbegin(); entry != record.rend(); ++entry) {
    if (run && run->StopBefore(static_cast<int>(entry - record.rbegin()))) {
      // The entries not reached are the earliest ones: they stay first in the record.
      notUndone.insert(notUndone.end(), entry, record.rend());
      break;
    }
    if (!UndoableOnDisk(files, *entry)) {
      if (files.ItemExists(entry->folder + entry->newName)) notUndone.push_back(*entry);
      continue;
    }
    if (!RenameInFolder(files, entry->folder, entry->newName, entry->oldName)) {
      notUndone.push_back(*entry);
      continue;
    }
    if (const auto row = rows.First(entry->newName)) {
      shownNames[*row] = entry->oldName;
      rows.Changed(*row, entry->newName, entry->oldName);
    }
  }
  std::reverse(notUndone.begin(), notUndone.end());
  return notUndone;
}
