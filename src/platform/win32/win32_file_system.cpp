#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include <algorithm>

#include "listing/names.h"
#include "platform/win32/filled_text_win32.h"
#include "platform/win32/wide_text_win32.h"

namespace {

// Calls `each` with the name and the find data of every directory entry matching `search`; the
// search is always closed. Nothing when the search could not be expressed.
template <typename Each>
void Search(const std::optional<std::wstring>& search, Each each) {
  if (!search) return;
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW(search->c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    each(NarrowText(data.cFileName), data);
  } while (FindNextFileW(find, &data));
  FindClose(find);
}

HANDLE OpenFile(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
  const auto wide = WidePath(path);
  if (!wide) return INVALID_HANDLE_VALUE;
  return CreateFileW(wide->c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

bool IsFolder(const WIN32_FIND_DATAW& data) {
  return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

void Win32FileSystem::ListFiles(const std::string& folder, const std::string& pattern,
                                const std::function<void(const std::string&)>& found) {
  Search(WideSearch(folder, pattern), [&](const std::string& name, const WIN32_FIND_DATAW& data) {
    if (!IsFolder(data)) found(name);
  });
}

void Win32FileSystem::ListFolders(const std::string& folder,
                                  const std::function<void(const std::string&)>& found) {
  Search(WideSearch(folder, "*.*"), [&](const std::string& name, const WIN32_FIND_DATAW& data) {
    if (IsFolder(data)) found(name);
  });
}

void Win32FileSystem::ListWithDetails(
    const std::string& folder, const std::string& pattern, bool folders,
    const std::function<void(const std::string&, const ItemDetails&)>& found) {
  const std::string wanted = folders ? "*.*" : pattern;
  Search(WideSearch(folder, wanted), [&](const std::string& name, const WIN32_FIND_DATAW& data) {
    if (IsFolder(data) != folders) return;
    ItemDetails details;
    details.folder = folders;
    details.modified = static_cast<int64_t>((uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) |
                                            data.ftLastWriteTime.dwLowDateTime);
    details.size = folders ? 0 : (uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
    found(name, details);
  });
}

bool Win32FileSystem::Rename(const std::string& from, const std::string& to) {
  // Neither path may stand for another item: a name listed with "?" for a character that has no
  // bytes is refused here, never sent to the system as a wildcard or a substitute.
  const auto wideFrom = WidePath(from);
  const auto wideTo = WidePath(to);
  if (!wideFrom || !wideTo) return false;
  // A rename and nothing else: without MOVEFILE_REPLACE_EXISTING it fails when `to` exists,
  // so nothing is overwritten, and without MOVEFILE_COPY_ALLOWED (which MoveFile implies) it
  // never copies the data to another volume or a device and deletes the original.
  return MoveFileExW(wideFrom->c_str(), wideTo->c_str(), 0) != 0;
}

bool Win32FileSystem::CreateFolder(const std::string& path) {
  const auto wide = WidePath(path);
  return wide && CreateDirectoryW(wide->c_str(), nullptr) != 0;
}

std::optional<std::string> Win32FileSystem::ReadFile(const std::string& path, size_t maxBytes) {
  HANDLE file = OpenFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  bool ok = true;
  while (bytes.size() < maxBytes) {
    const size_t left = maxBytes - bytes.size();
    const DWORD wanted = static_cast<DWORD>(left < sizeof buffer ? left : sizeof buffer);
    ok = ::ReadFile(file, buffer, wanted, &read, nullptr);
    if (!ok || read == 0) break;
    bytes.append(buffer, read);
  }
  CloseHandle(file);
  if (!ok) return std::nullopt;
  return bytes;
}

bool Win32FileSystem::WriteFile(const std::string& path, const std::string& bytes) {
  HANDLE file = OpenFile(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
            written == bytes.size();
  return CloseHandle(file) && ok;
}

std::string Win32FileSystem::ProgramFolder() {
  // GetModuleFileNameW returns the buffer's size, the text cut, when the path does not fit.
  const std::wstring wide = FilledText([](wchar_t* buffer, DWORD size) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer, size);
    return length >= size ? size + 1 : length;
  });
  const std::string program = NarrowText(wide);
  const size_t name = FileNameOf(program, true).size();
  return program.size() > name ? program.substr(0, program.size() - name - 1) : std::string();
}

bool Win32FileSystem::ReplaceFileDurably(const std::string& path, const std::string& bytes) {
  const std::string fresh = path + ".new";
  // GENERIC_WRITE, as FlushFileBuffers needs it; nobody else opens the new file meanwhile.
  HANDLE file = OpenFile(fresh, GENERIC_WRITE, 0, CREATE_ALWAYS);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
            written == bytes.size();
  ok = ok && FlushFileBuffers(file);
  ok = CloseHandle(file) && ok;
  const auto from = WidePath(fresh), to = WidePath(path);
  // The one atomic step: the old journal or the new one, never a mix or nothing.
  ok = ok && from && to &&
       MoveFileExW(from->c_str(), to->c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok && from) DeleteFileW(from->c_str());
  return ok;
}

namespace {

// An open of the lock file that shares nothing: the system closes it when the process dies.
class FileLock : public FileSystem::Lock {
 public:
  explicit FileLock(HANDLE file) : file_(file) {}
  ~FileLock() override { CloseHandle(file_); }

 private:
  HANDLE file_;
};

}  // namespace

std::unique_ptr<FileSystem::Lock> Win32FileSystem::LockExclusive(const std::string& path) {
  // Another copy of the program holds it only for one read and one replace of the journal.
  for (int tries = 0; tries < 100; ++tries) {
    HANDLE file = OpenFile(path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_ALWAYS);
    if (file != INVALID_HANDLE_VALUE) return std::make_unique<FileLock>(file);
    if (GetLastError() != ERROR_SHARING_VIOLATION) return nullptr;
    Sleep(20);
  }
  return nullptr;
}

bool Win32FileSystem::ItemExists(const std::string& path) {
  const auto wide = WidePath(path);
  return wide && GetFileAttributesW(wide->c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string Win32FileSystem::LocalAppDataFolder() {
  std::wstring folder = FilledText([](wchar_t* buffer, DWORD size) {
    return GetEnvironmentVariableW(L"LOCALAPPDATA", buffer, size);
  });
  // Trimmed in UTF-16: 0x5C is also the second byte of many two-byte characters.
  while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  return NarrowText(folder);
}
