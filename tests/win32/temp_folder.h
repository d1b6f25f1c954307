// A fresh folder under the temporary folder, removed with everything in it at the end. Names
// and paths are the program's GB18030 byte strings; the files are made and read with the wide
// functions, so the tests run alike on every system code page.
#pragma once

#include <string>
#include <vector>

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's path, ending with "\".
  const std::string& path() const { return path_; }
  const std::wstring& widePath() const { return widePath_; }
  // Creates a file (name relative to the folder, deep paths too) with `content`.
  void AddFile(const std::string& name, const std::string& content) const;
  // The same by the name's UTF-16 (which need not convert); false when it cannot be made.
  bool AddWideFile(const std::wstring& name, const std::string& content) const;
  void AddFolder(const std::string& name) const;
  // The names in the folder (files and folders), sorted bytewise; a name that does not convert
  // has "?" in place of what cannot.
  std::vector<std::string> Names() const;
  // The same as the system holds them, sorted.
  std::vector<std::wstring> WideNames() const;
  // A file's contents; empty when it cannot be read.
  std::string Content(const std::string& name) const;
  std::string WideContent(const std::wstring& name) const;
  // What differs between the folder's items and those that AddFile and AddFolder made, names
  // left aside: items lost or added, files whose contents changed (contents tell the items
  // apart). Empty when every item is still there, once, with its own content.
  std::string LostOrChanged() const;

 private:
  std::string path_;
  std::wstring widePath_;
  // Each item made, by its content (folders by a mark); AddFile and AddFolder are const.
  mutable std::vector<std::string> added_;
};

// The UTF-16 of a full path for the tests' own wide calls, with the "\\?\" prefix.
std::wstring NativePath(const std::string& path);

// Points the process's LOCALAPPDATA at `folder`.
void SetLocalAppData(const std::string& folder);
