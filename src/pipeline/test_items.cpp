#include "pipeline/test_items.h"

#include "listing/names.h"
#include "pipeline/safe_rename.h"
#include "platform/file_system.h"

const std::string kTestFileContent = "\xB2\xE2\xCA\xD4\xCE\xC4\xBC\xFE";

namespace {

// Whether any file answers to `name` in `dir` (also by its short name).
bool FileListed(FileSystem& files, const std::string& dir, const std::string& name) {
  bool found = false;
  files.ListFiles(dir, name, [&](const std::string&) { found = true; });
  return found;
}

// One byte beyond the test content tells a larger file apart, so a video of gigabytes is not
// read to find that out.
bool WriteTestFile(FileSystem& files, const std::string& dir, const std::string& name) {
  const std::string path = dir + name;
  if (auto existing = files.ReadFile(path, kTestFileContent.size() + 1)) {
    if (*existing != kTestFileContent) return false;
  } else if (FileListed(files, dir, name)) {
    return false;  // there but unreadable
  }
  return files.WriteFile(path, kTestFileContent);
}

}  // namespace

std::string TestItemName(const std::string& listedName, const std::string& extension) {
  const std::string stem = FileNameOf(listedName, false);
  if (stem.empty()) return {};
  const std::string name = stem + extension;
  return IsPlainName(name) ? name : std::string();
}

bool CreateTestItem(FileSystem& files, const std::string& dir, const std::string& name,
                    bool folder) {
  return folder ? files.CreateFolder(dir + name) : WriteTestFile(files, dir, name);
}
