// The file system port over the wide Windows file functions: paths cross as UTF-16, names come
// back as the program's GB18030 byte strings.
#pragma once

#include "platform/file_system.h"

// Every path argument passes through WidePath or WideSearch, so relative paths, wildcards and
// bytes that are not whole characters fail before reaching the system.
class Win32FileSystem : public FileSystem {
 public:
  void ListFiles(const std::string& folder, const std::string& pattern,
                 const std::function<void(const std::string&)>& found) override;
  void ListFolders(const std::string& folder,
                   const std::function<void(const std::string&)>& found) override;
  void ListWithDetails(
      const std::string& folder, const std::string& pattern, bool folders,
      const std::function<void(const std::string&, const ItemDetails&)>& found) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool CreateFolder(const std::string& path) override;
  std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes) override;
  bool WriteFile(const std::string& path, const std::string& bytes) override;
  std::string ProgramFolder() override;
  // Writes to path plus ".new", flushes it and moves it over `path`; on failure the ".new" file is
  // deleted.
  bool ReplaceFileDurably(const std::string& path, const std::string& bytes) override;
  // Retries a sharing violation up to 100 times, 20 ms apart (about 2 s), then returns null; any
  // other error returns null at once.
  std::unique_ptr<Lock> LockExclusive(const std::string& path) override;
  bool ItemExists(const std::string& path) override;
  std::string LocalAppDataFolder() override;
};
