// The file system as the rename logic sees it. Paths are the program's GB18030 byte strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// What a listing tells of an item besides its name.
struct ItemDetails {
  bool folder = false;
  int64_t modified = 0;  // last write time, in the file system's own unit (ordered)
  uint64_t size = 0;     // bytes; 0 for a folder
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Calls `found` with the bare name of every file (not folder) of `folder` that matches the
  // wildcard `pattern`, in the order the file system delivers them. `folder` ends with "\".
  // Hidden and system files are included. A missing or unreadable folder lists nothing.
  virtual void ListFiles(const std::string& folder, const std::string& pattern,
                         const std::function<void(const std::string&)>& found) = 0;
  // Calls `found` with the bare name of every sub-folder, "." and ".." left out.
  virtual void ListFolders(const std::string& folder,
                           const std::function<void(const std::string&)>& found) = 0;
  // As ListFiles (`folders` false) or ListFolders, with each item's details from the same
  // listing (`pattern` applies to files). Without details of its own a file system reports none.
  virtual void ListWithDetails(
      const std::string& folder, const std::string& pattern, bool folders,
      const std::function<void(const std::string&, const ItemDetails&)>& found) {
    const ItemDetails none{folders};
    auto each = [&](const std::string& name) { found(name, none); };
    if (folders) {
      ListFolders(folder, each);
    } else {
      ListFiles(folder, pattern, each);
    }
  }
  // Renames within a folder; fails when `to` exists already: nothing is ever overwritten.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // Creates one folder level; fails when it exists or its parent does not.
  virtual bool CreateFolder(const std::string& path) = 0;
  // The first `maxBytes` bytes of a file (all of a shorter one), or nothing when it cannot be
  // read (or is a folder). Bounded so that a look at a large file never reads all of it.
  virtual std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes) = 0;
  // Creates or truncates a file and writes `bytes`.
  virtual bool WriteFile(const std::string& path, const std::string& bytes) = 0;
  // The folder holding the program's executable, without a trailing "\".
  virtual std::string ProgramFolder() = 0;
  // Puts a file holding exactly `bytes` in place of `path` (created when missing) so that a
  // crash of the program or of the system at any moment leaves either the old file or the new
  // one, whole: the bytes go to a new file beside it, are flushed once, and that file replaces
  // `path` in one atomic step.
  virtual bool ReplaceFileDurably(const std::string& path, const std::string& bytes) = 0;
  // Held while a program reads, changes and replaces a file that other running copies of it
  // share; released when destroyed, and by the system when the process dies.
  class Lock {
   public:
    virtual ~Lock() = default;
  };
  // Takes the lock named by the file `path` (created beside the shared file), waiting a short
  // while for another holder; nothing when it stays taken or cannot be made.
  virtual std::unique_ptr<Lock> LockExclusive(const std::string& path) = 0;
  // Whether a file or folder of that path exists (names compared as the file system does).
  virtual bool ItemExists(const std::string& path) = 0;
  // The user's local application data folder without a trailing "\"; empty when unknown.
  virtual std::string LocalAppDataFolder() = 0;
};
