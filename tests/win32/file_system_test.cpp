// The file system adapter on real files: Chinese names, names of any character, deep paths, and
// paths that must never reach the disk.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/wide_text_win32.h"
#include "platform/win32/win32_file_system.h"
#include "temp_folder.h"

using Strings = std::vector<std::string>;
using WideStrings = std::vector<std::wstring>;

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
  SetFileAttributesW(NativePath(folder.path() + "隐藏.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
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
  if (GetFileAttributesW(NativePath(elsewhere).c_str()) == INVALID_FILE_ATTRIBUTES) {
    GTEST_SKIP() << "no other volume at " << elsewhere;
  }
  TempFolder folder;
  folder.AddFile("甲.txt", "first");
  const std::string target = elsewhere + "vorlan-" + std::to_string(GetCurrentProcessId()) + ".txt";
  Win32FileSystem files;
  EXPECT_FALSE(files.Rename(folder.path() + "甲.txt", target));
  EXPECT_EQ(folder.Content("甲.txt"), "first");
  EXPECT_EQ(GetFileAttributesW(NativePath(target).c_str()), INVALID_FILE_ATTRIBUTES);
  DeleteFileW(NativePath(target).c_str());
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

TEST(Win32FileSystem, ReplacesFilesDurablyTellsWhatExistsAndFindsLocalAppData) {
  TempFolder folder;
  Win32FileSystem files;
  const std::string journal = folder.path() + "记录.txt";
  EXPECT_FALSE(files.ItemExists(journal));
  EXPECT_TRUE(files.ReplaceFileDurably(journal, "甲\t乙\n"));
  EXPECT_TRUE(files.ReplaceFileDurably(journal, "丙\n"));
  EXPECT_EQ(folder.Content("记录.txt"), "丙\n");
  EXPECT_FALSE(files.ItemExists(journal + ".new")) << "the new file took the old one's place";
  EXPECT_TRUE(files.ItemExists(journal));
  EXPECT_TRUE(files.ItemExists(folder.path() + "记录.TXT"));
  EXPECT_TRUE(files.ItemExists(folder.path().substr(0, folder.path().size() - 1)));
  EXPECT_FALSE(files.ReplaceFileDurably(folder.path() + "无\\记录.txt", "x"));

  // The lock is one holder's at a time, and free again once released.
  const std::string lockPath = journal + ".lock";
  auto lock = files.LockExclusive(lockPath);
  ASSERT_TRUE(lock);
  EXPECT_FALSE(files.LockExclusive(lockPath)) << "a second holder waited and gave up";
  lock.reset();
  EXPECT_TRUE(files.LockExclusive(lockPath));

  SetLocalAppData(folder.path());
  EXPECT_EQ(files.LocalAppDataFolder() + "\\", folder.path());
}

// Names with characters outside code page 936 come with exactly their GB18030 bytes, and those
// bytes rename the very file and back again.
TEST(Win32FileSystem, NamesOfEveryCharacterAreListedInGb18030AndRenamedBackAndForth) {
  struct Case {
    std::wstring name;
    std::string bytes;
  } cases[] = {
      {L"\U0001F600.mp4", "\x94\x39\xFC\x36.mp4"},                    // emoji, a surrogate pair
      {L"\uD55C\uAE00.mp4", "\x83\x36\x84\x33\x82\x38\x84\x37.mp4"},  // Hangul
      {L"a\u30FBb.mp4",
       "a\x81\x39\xA7\x39"
       "b.mp4"},  // the Japanese middle dot
      {L"\u20AC5.mp4",
       "\xA2\xE3"
       "5.mp4"},                                      // the euro sign
      {L"\u6B4C.mp4", "\xB8\xE8.mp4"},                // Chinese, as in code page 936
      {L"\u4E57\u8AA0.mp4", "\x81\x5C\xD5\x5C.mp4"},  // a second byte 0x5C ("\")
  };
  TempFolder folder;
  Strings bytes;
  for (const Case& c : cases) {
    ASSERT_TRUE(folder.AddWideFile(c.name, c.bytes));
    bytes.push_back(c.bytes);
  }
  std::sort(bytes.begin(), bytes.end());
  Win32FileSystem files;
  EXPECT_EQ(Listed(files, folder.path(), "*.mp4"), bytes);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    // A pattern of four-byte characters finds its file alone.
    EXPECT_EQ(Listed(files, folder.path(), c.bytes), Strings{c.bytes});
    const std::string from = folder.path() + c.bytes;
    const std::string to = folder.path() + "新" + c.bytes;
    ASSERT_TRUE(files.Rename(from, to));
    EXPECT_EQ(folder.WideContent(L"\u65B0" + c.name), c.bytes);
    EXPECT_TRUE(files.ItemExists(to));
    EXPECT_FALSE(files.ItemExists(from));
    ASSERT_TRUE(files.Rename(to, from));
    EXPECT_EQ(folder.WideContent(c.name), c.bytes);
    EXPECT_EQ(files.ReadFile(from, 100), std::optional<std::string>(c.bytes));
  }
  EXPECT_EQ(folder.LostOrChanged(), "");
}

// Folders deeper than the classic limit of 260 characters: every call works there, and so at
// each length around the limits of CreateDirectory (248) and the other calls (260).
TEST(Win32FileSystem, EveryCallWorksOnPathsBeyondTheClassicLimit) {
  TempFolder folder;
  Win32FileSystem files;
  // Chinese levels: the limit counts UTF-16 characters, not bytes.
  std::string deep = folder.path();
  while (WideText(deep).size() < 220) {
    deep += "深层目录";
    ASSERT_TRUE(files.CreateFolder(deep)) << WideText(deep).size();
    deep += "\\";
  }
  while (WideText(deep).size() < 300) {
    SCOPED_TRACE(WideText(deep).size());
    deep += "d";
    ASSERT_TRUE(files.CreateFolder(deep));
    EXPECT_FALSE(files.CreateFolder(deep));
    EXPECT_TRUE(files.ItemExists(deep));
    deep += "\\";
    const std::string file = deep + "甲.txt";
    ASSERT_TRUE(files.WriteFile(file, "1"));
    EXPECT_TRUE(files.ReplaceFileDurably(file, "12"));
    EXPECT_EQ(files.ReadFile(file, 10), std::optional<std::string>("12"));
    EXPECT_TRUE(files.ItemExists(file));
  }
  ASSERT_GE(WideText(deep).size(), 300u);
  const std::string ending = deep + "甲.txt";
  EXPECT_EQ(Listed(files, deep, "*.txt"), Strings{"甲.txt"});
  EXPECT_TRUE(files.CreateFolder(deep + "sub"));
  Strings folders;
  files.ListFolders(deep, [&](const std::string& name) { folders.push_back(name); });
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(folders, (Strings{".", "..", "sub"}));
  ASSERT_TRUE(files.Rename(ending, deep + "乙.txt"));
  EXPECT_FALSE(files.ItemExists(ending));
  EXPECT_EQ(files.ReadFile(deep + "乙.txt", 10), std::optional<std::string>("12"));
  // What the system sees, through its own prefixed path.
  EXPECT_NE(GetFileAttributesW(NativePath(deep + "乙.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Bytes that are not whole characters, or a wildcard (the "?" a name that cannot convert is
// listed with): no call reaches the disk, none makes or renames an item under another name.
TEST(Win32FileSystem, PathsThatDoNotConvertExactlyNeverReachTheDisk) {
  TempFolder folder;
  folder.AddFile("a1.txt", "a1");
  folder.AddFile("ab.txt", "ab");
  const WideStrings before = folder.WideNames();
  Win32FileSystem files;
  const std::string bad[] = {
      "a\x81.txt",              // a lead byte without its second byte
      "a\x81\x30.txt",          // a four-byte character cut after two
      "a\x81\x30\x81.txt",      // ... after three
      "a\x84\x31\xA5\x30.txt",  // past U+FFFF, where no character is
      "a\xE3\x32\x9A\x36.txt",  // past U+10FFFF
      "a\xFF.txt",              // a byte that begins no character
      "a?.txt",                 // would match a1.txt and ab.txt
      "a*.txt",
  };
  for (const std::string& name : bad) {
    SCOPED_TRACE(name);
    const std::string path = folder.path() + name;
    EXPECT_FALSE(files.Rename(folder.path() + "a1.txt", path));
    EXPECT_FALSE(files.Rename(path, folder.path() + "new.txt"));
    EXPECT_FALSE(files.CreateFolder(path));
    EXPECT_FALSE(files.WriteFile(path, "x"));
    EXPECT_FALSE(files.ReplaceFileDurably(path, "x"));
    EXPECT_EQ(files.ReadFile(path, 10), std::nullopt);
    EXPECT_FALSE(files.ItemExists(path));
    // Inside the folder's part of a path too.
    EXPECT_FALSE(files.WriteFile(path + "\\b.txt", "x"));
    EXPECT_EQ(Listed(files, path + "\\", "*.*"), Strings{});
  }
  // A pattern may hold wildcards, but bytes that do not convert list nothing.
  EXPECT_EQ(Listed(files, folder.path(), "a?.txt"), (Strings{"a1.txt", "ab.txt"}));
  EXPECT_EQ(Listed(files, folder.path(), "a\x81*"), Strings{});
  EXPECT_EQ(Listed(files, folder.path(), "..\\*"), Strings{});
  EXPECT_EQ(folder.WideNames(), before);
  EXPECT_EQ(folder.LostOrChanged(), "");
}

// NTFS allows a name with an unpaired surrogate, which has no GB18030 bytes: it is listed with
// "?" in its place, and a rename of that name fails, leaving the file and its neighbour alone.
TEST(Win32FileSystem, ANameWithAnUnpairedSurrogateIsListedWithAQuestionMarkAndNeverRenamed) {
  TempFolder folder;
  if (!folder.AddWideFile(L"song\xD800.txt", "lone")) {
    GTEST_SKIP() << "the system makes no name with an unpaired surrogate (error " << GetLastError()
                 << ")";
  }
  folder.AddFile("song1.txt", "plain");
  const WideStrings before = folder.WideNames();
  Win32FileSystem files;
  EXPECT_EQ(Listed(files, folder.path(), "*.txt"), (Strings{"song1.txt", "song?.txt"}));
  EXPECT_FALSE(files.Rename(folder.path() + "song?.txt", folder.path() + "x.txt"));
  EXPECT_FALSE(files.ItemExists(folder.path() + "song?.txt"));
  EXPECT_EQ(files.ReadFile(folder.path() + "song?.txt", 10), std::nullopt);
  EXPECT_EQ(folder.WideNames(), before);
  EXPECT_EQ(folder.WideContent(L"song\xD800.txt"), "lone");
  EXPECT_EQ(folder.LostOrChanged(), "");
}

// "x " beside "x" and "abc." beside "abc": every call takes a name as it stands, never as the
// system's short form, which drops a last name's trailing dots and blanks.
TEST(Win32FileSystem, NamesEndingInADotOrABlankAreThemselves) {
  TempFolder folder;
  folder.AddFile("x", "plain");
  folder.AddFile("x ", "blank");
  folder.AddFolder("abc");
  folder.AddFolder("abc.");
  folder.AddFile("abc\\in.txt", "in abc");
  folder.AddFile("abc.\\in.txt", "in abc.");
  ASSERT_EQ(folder.Names(), (Strings{"abc", "abc.", "x", "x "}))
      << "the system holds no name ending in a dot or a blank";
  Win32FileSystem files;
  const std::string here = folder.path();
  EXPECT_EQ(files.ReadFile(here + "x ", 10), std::optional<std::string>("blank"));
  EXPECT_EQ(files.ReadFile(here + "abc.\\in.txt", 10), std::optional<std::string>("in abc."));
  EXPECT_EQ(Listed(files, here + "abc.\\", "*.*"), Strings{"in.txt"});
  EXPECT_TRUE(files.ItemExists(here + "x "));
  EXPECT_FALSE(files.ItemExists(here + "abc.\\out.txt"));

  ASSERT_TRUE(files.Rename(here + "x ", here + "y"));
  EXPECT_EQ(folder.Content("y"), "blank");
  EXPECT_EQ(folder.Content("x"), "plain");
  ASSERT_TRUE(files.Rename(here + "y", here + "x "));
  ASSERT_TRUE(files.Rename(here + "abc.\\in.txt", here + "abc.\\out.txt"));
  EXPECT_EQ(folder.Content("abc\\in.txt"), "in abc");
  EXPECT_EQ(folder.Content("abc.\\out.txt"), "in abc.");
  EXPECT_TRUE(files.WriteFile(here + "abc.\\new.txt", "new"));
  EXPECT_TRUE(files.ReplaceFileDurably(here + "abc.\\new.txt", "newer"));
  EXPECT_EQ(folder.Content("abc.\\new.txt"), "newer");
  EXPECT_TRUE(files.CreateFolder(here + "abc.\\sub."));
  EXPECT_TRUE(files.ItemExists(here + "abc.\\sub."));
  EXPECT_FALSE(files.ItemExists(here + "abc\\sub"));
  EXPECT_EQ(folder.Names(), (Strings{"abc", "abc.", "x", "x "}));
}

// A relative path, or one with "." or ".." in it, would be resolved by the system against the
// working folder or in a way the exact form does not: none reaches the disk.
TEST(Win32FileSystem, PathsThatAreNotFullNeverReachTheDisk) {
  TempFolder folder;
  folder.AddFile("a.txt", "a");
  folder.AddFolder("sub");
  const WideStrings before = folder.WideNames();
  wchar_t previous[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, previous);
  ASSERT_TRUE(SetCurrentDirectoryW(folder.widePath().c_str()));
  Win32FileSystem files;
  const std::string here = folder.path();
  for (const std::string& path : {std::string("a.txt"), std::string(".\\a.txt"),
                                  here + "sub\\..\\a.txt", here + ".\\a.txt"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(files.ItemExists(path));
    EXPECT_EQ(files.ReadFile(path, 10), std::nullopt);
    EXPECT_FALSE(files.Rename(path, here + "b.txt"));
    EXPECT_FALSE(files.ReplaceFileDurably(path, "x"));
  }
  EXPECT_FALSE(files.WriteFile("new.txt", "x"));
  EXPECT_FALSE(files.CreateFolder("new"));
  EXPECT_FALSE(files.Rename(here + "a.txt", "b.txt"));
  EXPECT_EQ(Listed(files, ".\\", "*.*"), Strings{});
  EXPECT_EQ(Listed(files, here + "sub\\..\\", "*.*"), Strings{});
  SetCurrentDirectoryW(previous);
  EXPECT_EQ(folder.WideNames(), before);
  EXPECT_EQ(folder.LostOrChanged(), "");
}
