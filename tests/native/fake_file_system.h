// An in-memory file system with Windows semantics: names compare as the volume compares them
// (each UTF-16 unit upper-cased, `SameNameOnDisk`), names are kept exactly as given (trailing
// dots and blanks too), "*.*" matches every name, a rename never overwrites but may change
// only the letter case of a name, a new name has at most 255 UTF-16 units, the listing order
// is the order in which items were added, and renames can be made to fail.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/file_system.h"

class FakeFileSystem : public FileSystem {
 public:
  struct Node {
    std::string path;  // full path, folders without a trailing "\"
    bool folder = false;
    std::string content;
    int64_t modified = 0;  // the last write time the listing reports
  };

  // Adds a file or folder (full path); its parent folders are implied.
  void AddFile(const std::string& path, const std::string& content = "");
  void AddFolder(const std::string& path);
  void SetModified(const std::string& path, int64_t modified);
  bool Exists(const std::string& path) const;
  std::string Content(const std::string& path) const;
  // Bare names of the items directly in `folder` (with or without trailing "\"), in order.
  std::vector<std::string> Names(const std::string& folder) const;

  void ListFiles(const std::string& folder, const std::string& pattern,
                 const std::function<void(const std::string&)>& found) override;
  void ListFolders(const std::string& folder,
                   const std::function<void(const std::string&)>& found) override;
  // Reports each item's time as set and a file's size as the length of its content.
  void ListWithDetails(
      const std::string& folder, const std::string& pattern, bool folders,
      const std::function<void(const std::string&, const ItemDetails&)>& found) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool CreateFolder(const std::string& path) override;
  std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes) override;
  bool WriteFile(const std::string& path, const std::string& bytes) override;
  std::string ProgramFolder() override { return programFolder; }
  // Counts a flush, and calls `onStep` with `NewFileWritten` before the replace and `Replaced`
  // after it; a file refused by `refuseWrite` is never replaced.
  bool ReplaceFileDurably(const std::string& path, const std::string& bytes) override;
  // Refused while the same lock is held (a second program waited in vain).
  std::unique_ptr<Lock> LockExclusive(const std::string& path) override;
  bool ItemExists(const std::string& path) override { return Exists(path); }
  // The folder exists, as a user's profile does, once the program asks for it.
  std::string LocalAppDataFolder() override {
    if (!localAppData.empty() && !Exists(localAppData)) AddFolder(localAppData);
    return localAppData;
  }

  // The moments of a run at which a test may end the process: `onStep` throws `SimulatedCrash`.
  enum class Step { NewFileWritten, Replaced, Renamed };
  struct SimulatedCrash {};
  std::function<void(Step)> onStep;
  int flushes = 0;  // data flushed to the disk, as FlushFileBuffers is called

  // Every rename asked for, successful or not, as (from, to).
  std::vector<std::pair<std::string, std::string>> renameCalls;
  // Makes the rename of a path fail when it returns true.
  std::function<bool(const std::string& from, const std::string& to)> refuseRename;
  std::function<bool(const std::string& path)> refuseWrite;
  // The most bytes that one ReadFile handed back.
  size_t largestRead = 0;
  std::string programFolder = "C:\\Program";
  std::string localAppData = "C:\\Users\\me\\AppData\\Local";

 private:
  std::vector<Node> nodes_;
  std::unordered_map<std::string, size_t> index_;  // folded path -> node
  std::shared_ptr<std::vector<std::string>> locksHeld_ =
      std::make_shared<std::vector<std::string>>();
  const Node* Find(const std::string& path) const;
  void Insert(Node node);
  void ForEachChild(const std::string& folder, bool folders,
                    const std::function<void(const std::string&)>& found) const;
};

// Wildcard match without regard to letter case of a bare name, "*.*" matching every name.
bool WildcardMatch(const std::string& pattern, const std::string& name);
