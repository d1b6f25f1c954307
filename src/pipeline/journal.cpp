#include "pipeline/journal.h"

#include "pipeline/messages.h"
#include "pipeline/safe_rename.h"
#include "platform/file_system.h"
#include "platform/form.h"
#include "text/text.h"

namespace {

const std::string kHeader = "VorlanRename-undo";
const std::string kFolderName = "VorlanRename";
const std::string kFileName = "undo-journal.txt";
// Far beyond the journal of any real run; a bound so that a damaged file is never read whole.
constexpr size_t kMaxJournalBytes = size_t{256} << 20;

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

bool IsFolder(const std::string& folder) {
  return folder.size() > 1 && EndsWithBackslash(folder) &&
         folder.find_first_of("\r\n") == std::string::npos;
}

std::string HeaderLine(const std::string& folder) {
  return kHeader + "\t" + folder + "\n";
}

std::string EntryLine(const UndoEntry& entry) {
  return entry.folder + "\t" + entry.oldName + "\t" + entry.newName + "\n";
}

}  // namespace

std::string JournalPath(FileSystem& files) {
  const std::string base = files.LocalAppDataFolder();
  if (base.empty()) return std::string();
  const std::string folder = base + "\\" + kFolderName;
  if (!files.ItemExists(folder)) files.CreateFolder(folder);
  return folder + "\\" + kFileName;
}

std::string JournalText(const std::vector<UndoEntry>& entries) {
  if (entries.empty()) return std::string();
  std::string text = HeaderLine(entries.front().folder);
  for (const UndoEntry& entry : entries) text += EntryLine(entry);
  return text;
}

std::vector<UndoEntry> ParseJournal(const std::string& text) {
  std::vector<UndoEntry> run;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::vector<std::string> fields = Fields(text.substr(start, end - start));
    if (fields.size() == 2 && fields[0] == kHeader) {
      run.clear();
    } else if (fields.size() == 3 && IsFolder(fields[0]) && IsPlainName(fields[1]) &&
               IsPlainName(fields[2])) {
      run.push_back({fields[0], fields[1], fields[2]});
    }
  }
  return run;
}

bool UndoableOnDisk(FileSystem& files, const UndoEntry& entry) {
  if (!files.ItemExists(entry.folder + entry.newName)) return false;
  return FoldAsciiLetters(entry.oldName) == FoldAsciiLetters(entry.newName) ||
         !files.ItemExists(entry.folder + entry.oldName);
}

std::vector<UndoEntry> LoadJournal(FileSystem& files) {
  const std::string path = JournalPath(files);
  if (path.empty()) return {};
  const auto text = files.ReadFile(path, kMaxJournalBytes);
  return text ? ParseJournal(*text) : std::vector<UndoEntry>{};
}

bool SaveJournal(FileSystem& files, const std::vector<UndoEntry>& record) {
  const std::string path = JournalPath(files);
  if (path.empty() || !files.WriteFile(path, "")) return false;
  return record.empty() || files.AppendAndFlush(path, JournalText(record));
}

void RunJournal::BeforeRename(const std::string& folder, const std::string& oldName,
                              const std::string& newName) {
  if (failed_) return;
  std::string lines = EntryLine({folder, oldName, newName});
  if (!started_) {
    started_ = true;
    path_ = JournalPath(app_.files);
    if (path_.empty() || !app_.files.WriteFile(path_, "")) return Failed();
    lines = HeaderLine(folder) + lines;
  }
  if (!app_.files.AppendAndFlush(path_, lines)) Failed();
}

void RunJournal::End() {
  // Also after a failed write: a journal left holding an older run must not be undone later.
  if (!started_) return;
  started_ = false;
  if (!SaveJournal(app_.files, app_.undo)) Failed();
}

void RunJournal::Failed() {
  if (failed_) return;
  failed_ = true;
  app_.form.Show(messages::Info(
      "撤回记录写不进去，改名照常进行。\r\n程序关闭以后就撤不回这一步了。", "提醒："));
}
