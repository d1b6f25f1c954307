/*
 * Makes a uniquely named folder under the system temporary folder and removes its whole tree on
 * destruction. Every file call goes through the wide functions on "\\?\"-prefixed paths. Each
 * AddFile or AddFolder appends the item's content, or a folder mark, to a record. LostOrChanged
 * compares the sorted contents now at the top level against that sorted record as multisets, so
 * renames pass unnoticed while lost, extra or edited items are reported.
 */
#include "temp_folder.h"

#include <windows.h>

#include <algorithm>
#include <iterator>

#include "platform/win32/wide_text_win32.h"

namespace {

// Every folder is recorded as this same mark, so folders are counted but never told apart from one
// another.
const std::string kFolderMark = "<folder>";

// A full path of the tests for the wide functions, prefixed so that deep folders work too and
// every name is exact: "x " is that item, not "x".
std::wstring Native(const std::wstring& path) {
  // The prefix turns off the path parsing that would drop trailing spaces and dots and limit the
  // length to about MAX_PATH. It needs a full path with backslashes.
  return L"\\\\?\\" + path;
}

std::wstring Native(const std::string& path) {
  return Native(WideText(path));
}

// `folder` must end with "\", because names are appended to it directly and subfolders recurse
// with a "\" added. Attributes are reset first so that read-only items can be deleted, and
// failures are ignored.
void RemoveTree(const std::wstring& folder) {
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW(Native(folder + L"*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = data.cFileName;
      // Following "." or ".." would recurse into the folder itself or into its parent.
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + name;
      SetFileAttributesW(Native(path).c_str(), FILE_ATTRIBUTE_NORMAL);
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path + L"\\");
      } else {
        DeleteFileW(Native(path).c_str());
      }
    } while (FindNextFileW(find, &data));
    FindClose(find);
  }
  // RemoveDirectoryW fails on a folder that is not empty, so it runs only after the loop has
  // emptied the folder.
  RemoveDirectoryW(Native(folder).c_str());
}

}  // namespace

TempFolder::TempFolder() {
  wchar_t base[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, base);
  // The counter is shared by every TempFolder in the process, so two folders made in one test get
  // distinct names. The process id keeps parallel test processes apart.
  static int counter = 0;
  for (;;) {
    widePath_ = std::wstring(base) + L"重命名测试" + std::to_wstring(GetCurrentProcessId()) + L"_" +
                std::to_wstring(++counter) + L"\\";
    // When the name is already taken, CreateDirectoryW fails and the next counter value is tried.
    if (CreateDirectoryW(widePath_.c_str(), nullptr)) break;
  }
  path_ = NarrowText(widePath_);
}

TempFolder::~TempFolder() {
  RemoveTree(widePath_);
}

void TempFolder::AddFile(const std::string& name, const std::string& content) const {
  AddWideFile(WideText(name), content);
}

bool TempFolder::AddWideFile(const std::wstring& name, const std::string& content) const {
  // CREATE_NEW refuses a name that already exists, so no file is overwritten. The false return
  // then also leaves the record unchanged.
  HANDLE file = CreateFileW(Native(widePath_ + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
  CloseHandle(file);
  // Only a file that was actually made is recorded, so a name the system refuses, such as one with
  // an unpaired surrogate, is not expected later.
  added_.push_back(content);
  return true;
}

void TempFolder::AddFolder(const std::string& name) const {
  CreateDirectoryW(Native(widePath_ + WideText(name)).c_str(), nullptr);
  // A mark is added on every call, even for a nested name. LostOrChanged lists only the top level,
  // so a nested folder made here shows up as lost.
  added_.push_back(kFolderMark);
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& name : WideNames()) names.push_back(NarrowText(name));
  // Sorted again after narrowing, because the UTF-16 unit order differs from the byte order of the
  // narrow text.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::wstring> TempFolder::WideNames() const {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW(Native(widePath_ + L"*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = data.cFileName;
      if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(find, &data));
    FindClose(find);
  }
  // Sorted by UTF-16 code units rather than left in the order FindNextFileW returns them.
  std::sort(names.begin(), names.end());
  return names;
}

std::string TempFolder::Content(const std::string& name) const {
  return WideContent(WideText(name));
}

std::string TempFolder::WideContent(const std::wstring& name) const {
  HANDLE file = CreateFileW(Native(widePath_ + name).c_str(), GENERIC_READ, FILE_SHARE_READ,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // A file that cannot be opened reads as empty. A folder also reads as empty, since it cannot be
  // opened without the backup-semantics flag.
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string content;
  char buffer[4096];
  DWORD read = 0;
  // At end of file, ReadFile succeeds with zero bytes read, which ends the loop.
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
    content.append(buffer, read);
  CloseHandle(file);
  return content;
}

// Example: "a" and "b" were recorded, and the folder now holds two files with content "a". Then
// before is {a,b} and now is {a,a}, so lost is {b} and extra is {a}. Duplicates count, because
// set_difference on sorted ranges keeps multiplicity.
std::string TempFolder::LostOrChanged() const {
  std::vector<std::string> now;
  for (const auto& name : WideNames()) {
    const DWORD attributes = GetFileAttributesW(Native(widePath_ + name).c_str());
    const bool isFolder =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    // Folders give the mark and files give their contents; names are never compared.
    now.push_back(isFolder ? kFolderMark : WideContent(name));
  }
  std::vector<std::string> before = added_;
  std::sort(now.begin(), now.end());
  std::sort(before.begin(), before.end());
  std::vector<std::string> lost, extra;
  std::set_difference(before.begin(), before.end(), now.begin(), now.end(),
                      std::back_inserter(lost));
  std::set_difference(now.begin(), now.end(), before.begin(), before.end(),
                      std::back_inserter(extra));
  std::string report;
  for (const auto& content : lost) report += "lost: \"" + content + "\"\n";
  for (const auto& content : extra) report += "new or changed: \"" + content + "\"\n";
  return report;
}

std::wstring NativePath(const std::string& path) {
  return Native(path);
}

// Changes only this process's environment block.
void SetLocalAppData(const std::string& folder) {
  SetEnvironmentVariableW(L"LOCALAPPDATA", WideText(folder).c_str());
}
