// The file system adapter on real files with Chinese names.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/win32/win32_file_system.h"
#include "temp_folder.h"

using Strings = std::vector<std::string>;

namespace {
Strings Listed(FileSystem& files, const std::string& folder, const std::string& pattern) {
  Strings names;
  files.ListFiles(folder, pattern, [&](const std::string& name) { names.push_back(name); });
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

TEST(Win32FileSystem, ListsFilesByPatternWithoutRegardToCaseHiddenIncluded) {
  TempFolder folder;
  folder.AddFile("第1课.txt", "1");
  folder.AddFile("B.TXT", "2");
  folder.AddFile("readme", "3");
  folder.AddFile("隐藏.txt", "4");
  SetFileAttributesA((folder.path() + "隐藏.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
  folder.AddFolder("子目录.txt");
  Win32FileSystem files;
  EXPECT_EQ(Listed(files, folder.path(), "*.txt"), (Strings{"B.TXT", "第1课.txt", "隐藏.txt"}));
  EXPECT_EQ(Listed(files, folder.path(), "*.*"),
            (Strings{"B.TXT", "readme", "第1课.txt", "隐藏.txt"}));
  Strings folders;
  files.ListFolders(folder.path(), [&](const std::string& name) { folders.push_back(name); });
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(folders, (Strings{".", "..", "子目录.txt"}));
}

TEST(Win32FileSystem, RenameNeverOverwrites) {
  TempFolder folder;
  folder.AddFile("甲.txt", "first");
  folder.AddFile("乙.txt", "second");
  Win32FileSystem files;
  EXPECT_FALSE(files.Rename(folder.path() + "甲.txt", folder.path() + "乙.txt"));
  EXPECT_FALSE(files.Rename(folder.path() + "甲.txt", folder.path() + "乙.TXT"));
  EXPECT_EQ(folder.Content("甲.txt"), "first");
  EXPECT_EQ(folder.Content("乙.txt"), "second");
  EXPECT_TRUE(files.Rename(folder.path() + "甲.txt", folder.path() + "丙.txt"));
  EXPECT_EQ(folder.Names(), (Strings{"丙.txt", "乙.txt"}));
  EXPECT_EQ(folder.Content("丙.txt"), "first");
}

// A rename never copies a file to another volume and deletes the original. Under Wine the
// Linux folder /dev/shm (drive Z:) is another file system than the temporary folder.
TEST(Win32FileSystem, RenameNeverMovesAFileToAnotherVolume) {
  const std::string elsewhere = "Z:\\dev\\shm\\";
  if (GetFileAttributesA(elsewhere.c_str()) == INVALID_FILE_ATTRIBUTES) {
    GTEST_SKIP() << "no other volume at " << elsewhere;
  }
  TempFolder folder;
  folder.AddFile("甲.txt", "first");
  const std::string target = elsewhere + "vorlan-" + std::to_string(GetCurrentProcessId()) + ".txt";
  Win32FileSystem files;
  EXPECT_FALSE(files.Rename(folder.path() + "甲.txt", target));
  EXPECT_EQ(folder.Content("甲.txt"), "first");
  EXPECT_EQ(GetFileAttributesA(target.c_str()), INVALID_FILE_ATTRIBUTES);
  DeleteFileA(target.c_str());
}

TEST(Win32FileSystem, WritesReadsAndCreatesFolders) {
  TempFolder folder;
  Win32FileSystem files;
  EXPECT_TRUE(files.WriteFile(folder.path() + "名.txt", "测试文件"));
  EXPECT_EQ(files.ReadFile(folder.path() + "名.txt", 100), std::optional<std::string>("测试文件"));
  EXPECT_TRUE(files.WriteFile(folder.path() + "名.txt", "x"));
  EXPECT_EQ(folder.Content("名.txt"), "x");
  EXPECT_TRUE(files.CreateFolder(folder.path() + "新"));
  EXPECT_FALSE(files.CreateFolder(folder.path() + "新"));
  EXPECT_FALSE(files.CreateFolder(folder.path() + "无\\层"));
  EXPECT_FALSE(files.ReadFile(folder.path() + "missing", 100).has_value());
  EXPECT_FALSE(files.ProgramFolder().empty());
}

TEST(Win32FileSystem, ReadsNoMoreThanAskedFor) {
  TempFolder folder;
  const std::string video(100000, 'v');
  const std::string test = "测试文件";
  folder.AddFile("视频.mp4", video);
  folder.AddFile("测试.txt", test);
  folder.AddFolder("子目录");
  Win32FileSystem files;
  struct Case {
    std::string name;
    size_t most;
    std::optional<std::string> expected;
  } cases[] = {
      {"视频.mp4", 9, video.substr(0, 9)},
      {"视频.mp4", 5000, video.substr(0, 5000)},  // more than one buffer's worth
      {"视频.mp4", 0, ""},
      {"测试.txt", 9, test},
      {"测试.txt", 8, test},
      {"测试.txt", 3, test.substr(0, 3)},
      {"missing", 9, std::nullopt},
      {"子目录", 9, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(files.ReadFile(folder.path() + c.name, c.most), c.expected) << c.name << c.most;
  }
}

TEST(Win32FileSystem, AppendsFlushedBytesTellsWhatExistsAndFindsLocalAppData) {
  TempFolder folder;
  Win32FileSystem files;
  const std::string journal = folder.path() + "记录.txt";
  EXPECT_FALSE(files.ItemExists(journal));
  EXPECT_TRUE(files.AppendAndFlush(journal, "甲\t乙\n"));
  EXPECT_TRUE(files.AppendAndFlush(journal, "丙\n"));
  EXPECT_EQ(folder.Content("记录.txt"), "甲\t乙\n丙\n");
  EXPECT_TRUE(files.ItemExists(journal));
  EXPECT_TRUE(files.ItemExists(folder.path() + "记录.TXT"));
  EXPECT_TRUE(files.ItemExists(folder.path().substr(0, folder.path().size() - 1)));
  EXPECT_FALSE(files.AppendAndFlush(folder.path() + "无\\记录.txt", "x"));

  SetLocalAppData(folder.path());
  EXPECT_EQ(files.LocalAppDataFolder() + "\\", folder.path());
}
