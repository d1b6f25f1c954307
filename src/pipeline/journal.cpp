/*
 * Reads, writes and changes the undo journal, a text file in the program's folder under the local
 * application data folder. Every change goes through ChangeJournal: take the lock file, read the
 * current history, apply the change, trim to the newest batches, then replace the whole file.
 * RunJournal wraps this for one run (Plan, perhaps Replan, then Finish) or one undo (BeginUndo,
 * then EndUndo). After a failed write, a RunJournal keeps changing only the history in memory.
 * Batches marked memoryOnly are carried over each time app.undo is replaced from disk.
 */
#include "pipeline/journal.h"

#include <algorithm>
#include <optional>

#include "pipeline/messages.h"
#include "pipeline/safe_rename.h"
#include "platform/file_system.h"
#include "platform/form.h"
#include "text/name_case.h"
#include "text/text.h"

namespace {

// ParseJournal needs no check for this line: its first field matches no form it reads, so it is
// skipped.
const std::string kHeader = "VorlanRename-journal\t2";
// Starts a journal in the older one-run format; ParseJournal discards everything read before it.
const std::string kOldHeader = "VorlanRename-undo";
const std::string kBatch = "batch";
const std::string kFolderName = "VorlanRename";
const std::string kFileName = "undo-journal.txt";
// The history a journal keeps; the oldest batch goes first.
constexpr size_t kMaxBatches = 50;
// Far beyond the journal of any real history; a bound so that a damaged file is never read
// whole.
constexpr size_t kMaxJournalBytes = size_t{256} << 20;

// One table serves both directions, so StateNamed and StateName read and write the same words.
const std::pair<UndoBatch::State, const char*> kStateNames[] = {
    {UndoBatch::State::Planned, "planned"},
    {UndoBatch::State::Done, "done"},
    {UndoBatch::State::Undoing, "undoing"},
};

// Splits at every TAB and keeps empty fields: a TAB TAB b gives a, an empty field and b; an empty
// line gives one empty field.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    // Once no TAB is left, tab - start is huge, and substr takes the rest of the line.
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// A line break in the folder would split its record. A lone backslash is refused because the size
// must be above one.
bool IsFolder(const std::string& folder) {
  return folder.size() > 1 && EndsWithBackslash(folder) &&
         folder.find_first_of("\r\n") == std::string::npos;
}

std::optional<int> BatchId(const std::string& text) {
  // At most nine digits keeps the id below 1,000,000,000, inside an int. Refusing a leading zero
  // gives each id one spelling and rules out 0.
  if (text.empty() || text.size() > 9 || text[0] == '0') return std::nullopt;
  int id = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    id = id * 10 + (c - '0');
  }
  return id;
}

std::optional<UndoBatch::State> StateNamed(const std::string& name) {
  for (const auto& [state, text] : kStateNames) {
    if (name == text) return state;
  }
  return std::nullopt;
}

const char* StateName(UndoBatch::State state) {
  for (const auto& [known, text] : kStateNames) {
    if (known == state) return text;
  }
  return "done";
}

void KeepNewest(std::vector<UndoBatch>& history) {
  // With 52 batches the first two, the oldest, are erased, leaving 50.
  if (history.size() > kMaxBatches) history.erase(history.begin(), history.end() - kMaxBatches);
}

int NextId(const std::vector<UndoBatch>& history) {
  // Ids 3 and 7 give 8; an empty history gives 1.
  int largest = 0;
  for (const UndoBatch& batch : history) largest = std::max(largest, batch.id);
  return largest + 1;
}

// The history on disk; empty when there is no journal yet, nothing when it cannot be read.
std::optional<std::vector<UndoBatch>> ReadHistory(FileSystem& files, const std::string& path) {
  // A missing file is an empty history, not a failure, so the first write starts from nothing.
  if (!files.ItemExists(path)) return std::vector<UndoBatch>{};
  const auto text = files.ReadFile(path, kMaxJournalBytes);
  // An unreadable file gives nothing, so ChangeJournal never replaces a journal it could not read.
  if (!text) return std::nullopt;
  return ParseJournal(*text);
}

// One read-change-replace of the journal under its lock: the history written, or nothing when
// the journal cannot be read or written (it is then left as it was).
std::optional<std::vector<UndoBatch>> ChangeJournal(
    FileSystem& files, const std::function<void(std::vector<UndoBatch>&)>& change) {
  const std::string path = JournalPath(files);
  if (path.empty()) return std::nullopt;
  // The lock is a separate file beside the journal and is held until return. Another copy of the
  // program cannot slip its own read and replace in between.
  const std::unique_ptr<FileSystem::Lock> lock = files.LockExclusive(path + ".lock");
  if (!lock) return std::nullopt;
  auto history = ReadHistory(files, path);
  if (!history) return std::nullopt;
  change(*history);
  // Trimming after the change keeps a batch just added and drops the oldest ones.
  KeepNewest(*history);
  if (!files.ReplaceFileDurably(path, JournalText(*history))) return std::nullopt;
  return history;
}

// Appends the memory-only batches after those from disk, so replacing app.undo with the disk
// history does not lose them.
void KeepMemoryOnly(const std::vector<UndoBatch>& from, std::vector<UndoBatch>& to) {
  for (const UndoBatch& batch : from) {
    if (batch.memoryOnly) to.push_back(batch);
  }
}

}  // namespace

std::string JournalPath(FileSystem& files) {
  const std::string base = files.LocalAppDataFolder();
  if (base.empty()) return std::string();
  const std::string folder = base + "\\" + kFolderName;
  // The folder is created only when missing; the path is returned either way.
  if (!files.ItemExists(folder)) files.CreateFolder(folder);
  return folder + "\\" + kFileName;
}

std::string JournalText(const std::vector<UndoBatch>& history) {
  std::string text = kHeader + "\n";
  for (const UndoBatch& batch : history) {
    text += kBatch + "\t" + std::to_string(batch.id) + "\t" + StateName(batch.state) + "\t" +
            batch.folder + "\n";
    for (const UndoEntry& entry : batch.entries)
      text += entry.folder + "\t" + entry.oldName + "\t" + entry.newName + "\n";
  }
  return text;
}

std::vector<UndoBatch> ParseJournal(const std::string& text) {
  std::vector<UndoBatch> history;
  bool inBatch = false;  // entry lines belong to the last batch
  size_t start = 0;
  // Only text ended by LF is read, so a last line cut short by an interrupted write is dropped.
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::vector<std::string> fields = Fields(text.substr(start, end - start));
    if (fields.size() == 4 && fields[0] == kBatch) {
      const auto id = BatchId(fields[1]);
      const auto state = StateNamed(fields[2]);
      // A bad batch line clears inBatch, so its entries are dropped rather than joining the batch
      // before it.
      inBatch = id && state && IsFolder(fields[3]);
      if (inBatch) history.push_back({*id, *state, fields[3], {}});
    } else if (fields.size() == 2 && fields[0] == kOldHeader) {
      // The journal of the version before holds one run: the last one counts.
      history.clear();
      // The run of the older format becomes batch 1, in state done.
      inBatch = IsFolder(fields[1]);
      if (inBatch) history.push_back({1, UndoBatch::State::Done, fields[1], {}});
    } else if (fields.size() == 3 && inBatch && fields[0] == history.back().folder &&
               IsExistingName(fields[1]) && IsPlainName(fields[2])) {
      // An entry counts only when its folder equals the batch's folder exactly and both names pass
      // the name checks.
      history.back().entries.push_back({fields[0], fields[1], fields[2]});
    }
  }
  // This also drops a batch whose entry lines were all rejected.
  history.erase(std::remove_if(history.begin(), history.end(),
                               [](const UndoBatch& batch) { return batch.entries.empty(); }),
                history.end());
  return history;
}

bool UndoableOnDisk(FileSystem& files, const UndoEntry& entry) {
  // Example: for a.txt renamed to b.txt, undo may go when b.txt exists and a.txt does not. For
  // a.txt to A.txt, both names find the same item, so only the new name is checked.
  if (!files.ItemExists(entry.folder + entry.newName)) return false;
  return SameNameOnDisk(entry.oldName, entry.newName) ||
         !files.ItemExists(entry.folder + entry.oldName);
}

std::vector<UndoBatch> LoadJournal(FileSystem& files) {
  const std::string path = JournalPath(files);
  if (path.empty()) return {};
  // An unreadable journal loads as an empty history.
  return ReadHistory(files, path).value_or(std::vector<UndoBatch>{});
}

void ReloadHistory(AppState& app) {
  const std::string path = JournalPath(app.files);
  if (path.empty()) return;
  auto history = ReadHistory(app.files, path);
  if (!history) return;
  KeepMemoryOnly(app.undo, *history);
  app.undo = std::move(*history);
}

void RunJournal::Plan(const std::string& folder, const std::vector<UndoEntry>& plan) {
  if (plan.empty()) return;
  // Set before the write, so Replan and Finish still act when the write fails and the batch lives
  // in memory.
  planned_ = true;
  folder_ = folder;
  Update([&](std::vector<UndoBatch>& history) {
    // If the disk write fails, Update runs this lambda again on app.undo after Failed has set
    // failed_. id_ then comes from the memory history, and memoryOnly_ becomes true.
    id_ = NextId(history);
    memoryOnly_ = failed_;
    history.push_back({id_, UndoBatch::State::Planned, folder, plan, memoryOnly_});
  });
}

void RunJournal::Replan(const std::vector<UndoEntry>& plan) {
  if (!planned_) return;
  Update([&](std::vector<UndoBatch>& history) {
    const auto batch = Find(history);
    // When the batch is no longer in the history, the plan is added again as a new batch,
    // memory-only if the journal has failed.
    if (batch == history.end()) {
      history.push_back({id_, UndoBatch::State::Planned, folder_, plan, memoryOnly_ || failed_});
    } else {
      batch->entries = plan;
    }
  });
}

void RunJournal::Finish(const std::vector<UndoEntry>& done) {
  if (!planned_) return;
  // Cleared first, so a second Finish does nothing.
  planned_ = false;
  Update([&](std::vector<UndoBatch>& history) {
    const auto batch = Find(history);
    if (batch == history.end()) {
      // Lost from the journal meanwhile (or never written there): the renames stay undoable.
      if (!done.empty())
        history.push_back({id_, UndoBatch::State::Done, folder_, done, memoryOnly_ || failed_});
    } else if (done.empty()) {
      // A run that renamed nothing leaves no batch.
      history.erase(batch);
    } else {
      batch->state = UndoBatch::State::Done;
      batch->entries = done;
    }
  });
}

void RunJournal::BeginUndo(const UndoBatch& batch) {
  undo_ = true;
  id_ = batch.id;
  memoryOnly_ = batch.memoryOnly;
  // With failed_ set, Update skips the journal and changes app.undo, where a memory-only batch
  // lives.
  failed_ = batch.memoryOnly;  // nothing to write on disk
  Update([&](std::vector<UndoBatch>& history) {
    const auto found = Find(history);
    if (found != history.end()) found->state = UndoBatch::State::Undoing;
  });
}

void RunJournal::EndUndo(const std::vector<UndoEntry>& notReached) {
  Update([&](std::vector<UndoBatch>& history) {
    const auto found = Find(history);
    if (found == history.end()) return;
    if (notReached.empty()) {
      // A complete undo removes the batch. A stopped undo keeps the entries it did not reach, so a
      // later undo can finish them.
      history.erase(found);
    } else {
      found->entries = notReached;
    }
  });
}

void RunJournal::Update(const Change& change) {
  if (!failed_) {
    // On success, app.undo becomes the written history followed by the memory-only batches.
    if (auto written = ChangeJournal(app_.files, change)) {
      KeepMemoryOnly(app_.undo, *written);
      app_.undo = std::move(*written);
      return;
    }
    // Falls through, so the same change is applied to app.undo. The change may then run twice:
    // once on the disk copy, once in memory.
    Failed();
  }
  change(app_.undo);
  KeepNewest(app_.undo);
}

std::vector<UndoBatch>::iterator RunJournal::Find(std::vector<UndoBatch>& history) const {
  return std::find_if(history.begin(), history.end(), [&](const UndoBatch& batch) {
    // Matching memoryOnly as well keeps a memory-only batch apart from a journal batch with the
    // same id.
    return batch.id == id_ && batch.memoryOnly == memoryOnly_;
  });
}

void RunJournal::Failed() {
  if (failed_) return;
  failed_ = true;
  if (undo_) return;  // a stale journal is harmless there: undo checks the disk
  // Shown at most once per RunJournal, since failed_ stays set afterwards.
  app_.form.Show(messages::Info(
      "撤回记录写不进去，改名照常进行。\r\n程序关闭以后就撤不回这一步了。", "提醒："));
}
