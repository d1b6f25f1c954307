/*
 * Checks the listing layer against fakes. It covers how a path splits into name, stem and
 * extension over GB18030 bytes, and how natural order pads the first number to a width set by the
 * listing's size. It also covers how the extension boxes become a search pattern and a skip test,
 * and how files and folders are enumerated.
 */
#include <gtest/gtest.h>

#include "fake_file_system.h"
#include "fake_form.h"
#include "four_byte_characters.h"
#include "listing/enumerate.h"
#include "listing/filters.h"
#include "listing/names.h"
#include "listing/natural_order.h"
#include "pipeline/window_state.h"

using Names = std::vector<std::string>;

TEST(Names, SplitLikeTheShell) {
  struct Case {
    // whole and stem are FileNameOf with and without the extension; extension is ExtensionOf
    // applied to whole.
    std::string path, whole, stem, extension;
  } cases[] = {
      {"D:\\x\\photo.2024.jpg", "photo.2024.jpg", "photo.2024", ".jpg"},
      {"D:\\x\\", "", "", ""},
      {"D:\\x.y\\readme", "readme", "readme", ""},
      {"a.b.txt", "a.b.txt", "a.b", ".txt"},
      {".gitignore", ".gitignore", "", ".gitignore"},
      {"notes.", "notes.", "notes", "."},
      {"a.b c", "a.b c", "a.b c", ""},
      {"C:file.txt", "file.txt", "file", ".txt"},
      {"D:\\\x81\x5C.txt", "\x81\x5C.txt", "\x81\x5C", ".txt"},  // trail byte 5C is no separator
      // "€" is one byte: the separator and the characters after it stand on their own.
      {"D:\\\x80\\a.txt", "a.txt", "a", ".txt"},
      {"\x80电脑.txt", "\x80电脑.txt", "\x80电脑", ".txt"},
      {"\xFF电脑.txt", "\xFF电脑.txt", "\xFF电脑", ".txt"},
      {"D:\\" + kHan + "\\" + kEmoji + ".mp4", kEmoji + ".mp4", kEmoji, ".mp4"},
      {kMiddleDot + "a." + kYen, kMiddleDot + "a." + kYen, kMiddleDot + "a", "." + kYen},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileNameOf(c.path, true), c.whole) << c.path;
    EXPECT_EQ(FileNameOf(c.path, false), c.stem) << c.path;
    EXPECT_EQ(ExtensionOf(FileNameOf(c.path, true)), c.extension) << c.path;
  }
  // ExtensionOf looks only after the last separator, so the dot in the folder x.y gives no
  // extension.
  EXPECT_EQ(ExtensionOf("D:\\x.y\\readme"), "");
}

// Sorts a copy, so each expected order can be written as a literal.
Names Sorted(Names names) {
  SortNaturally(names);
  return names;
}

TEST(NaturalOrder, PadsTheFirstNumberInTheFirstSevenBytes) {
  EXPECT_EQ(Sorted({"abc.txt", "10.txt", "2.txt", "1.txt"}),
            (Names{"1.txt", "2.txt", "10.txt", "abc.txt"}));
  // Both keys start with 01: 1.txt becomes 01.txt plus a marker, so the unpadded 01.txt is the
  // shorter key and sorts first.
  EXPECT_EQ(Sorted({"1.txt", "01.txt"}), (Names{"01.txt", "1.txt"}));
  EXPECT_EQ(Sorted({"第10集.mp4", "第2集.mp4"}), (Names{"第2集.mp4", "第10集.mp4"}));
  // Digits at byte 8 or later are not padded; only the first number counts.
  EXPECT_EQ(Sorted({"abcdefg2.txt", "abcdefg10.txt"}), (Names{"abcdefg10.txt", "abcdefg2.txt"}));
  // Only the 3 is padded, so both keys start 03- and then compare byte by byte, where 1 comes
  // before 2.
  EXPECT_EQ(Sorted({"3-2.txt", "3-10.txt"}), (Names{"3-10.txt", "3-2.txt"}));
  // The digit bytes inside four-byte characters are no digits, and the seven bytes still count.
  EXPECT_EQ(Sorted({kEmoji + "10.txt", kEmoji + "2.txt", kEmoji + "1.txt"}),
            (Names{kEmoji + "1.txt", kEmoji + "2.txt", kEmoji + "10.txt"}));
  EXPECT_EQ(Sorted({kHan + "a10.txt", kHan + "a9.txt"}),
            (Names{kHan + "a9.txt", kHan + "a10.txt"}));
  EXPECT_EQ(Sorted({kHan + kGuk + "10", kHan + kGuk + "9"}),
            (Names{kHan + kGuk + "10", kHan + kGuk + "9"}));
  // Bytes compare unsigned and case matters.
  EXPECT_EQ(Sorted({"a.txt", "B.txt", "中.txt"}), (Names{"B.txt", "a.txt", "中.txt"}));
}

TEST(NaturalOrder, KeysFollowTheListingSize) {
  // A key ends in this marker only when zeros were inserted; its middle byte is the number of
  // zeros, as 7.txt shows with one zero under 99 names and two under 100.
  const std::string one =
      "\xBC\xD3"
      "1"
      "\xB8\xF6\xB5\xB0\xB5\xB0";
  const std::string two =
      "\xBC\xD3"
      "2"
      "\xB8\xF6\xB5\xB0\xB5\xB0";
  EXPECT_EQ(NaturalKey("第2集.mp4", 4), "第02集.mp4" + one);
  EXPECT_EQ(NaturalKey("7.txt", 99), "07.txt" + one);
  EXPECT_EQ(NaturalKey("7.txt", 100), "007.txt" + two);
  // 20 already fills two digits, so nothing is inserted and no marker follows.
  EXPECT_EQ(NaturalKey("20.txt", 99), "20.txt");
  EXPECT_EQ(NaturalKey("20.txt", 100), "020.txt" + one);
  EXPECT_EQ(NaturalKey("100.txt", 100), "100.txt");
  // The 3 lies past the seventh byte, so the key is the name itself.
  EXPECT_EQ(NaturalKey("abcdefgh3.txt", 4), "abcdefgh3.txt");
  EXPECT_EQ(NaturalKey("abcdef7", 4), "abcdef07" + one);  // a name that ends after its digit
  EXPECT_EQ(NaturalKey(kEmoji + "7.txt", 4), kEmoji + "07.txt" + one);
  EXPECT_EQ(NaturalKey(kYen + "ab7.txt", 100), kYen + "ab007.txt" + two);
  EXPECT_EQ(NaturalKey(kHan + kGuk + ".txt", 4), kHan + kGuk + ".txt");
}

TEST(NaturalOrder, HundredNamesUseThreeDigits) {
  Names names;
  for (int i = 0; i < 97; ++i) names.push_back("x" + std::to_string(i) + "abc");
  names.insert(names.end(), {"100.txt", "20.txt", "5.txt"});
  SortNaturally(names);
  // at returns an iterator, so EXPECT_LT compares positions in the sorted list.
  auto at = [&](const std::string& name) { return std::find(names.begin(), names.end(), name); };
  EXPECT_LT(at("5.txt"), at("20.txt"));
  EXPECT_LT(at("20.txt"), at("100.txt"));
  // The marker text in a real name is kept as it is.
  EXPECT_EQ(Sorted({"a01加1个蛋蛋.txt"}), (Names{"a01加1个蛋蛋.txt"}));
}

TEST(ExtensionPattern, FollowsTheIncludeBox) {
  struct Case {
    std::string text;
    int selection;
    std::string pattern;
  } cases[] = {
      {"", -1, "*.*"},        {"jpg", -1, "*.jpg"},      {".jpg", 0, "*.jpg"},  {"所有", 0, "*.*"},
      {"所有", -1, "*.所有"}, {"tar.gz", -1, "*tar.gz"}, {".txt", -1, "*.txt"},
  };
  // Only a chosen first entry of 所有 means every extension; typed, it is an extension like any
  // other. A dot is put before text that has none.
  for (const auto& c : cases) EXPECT_EQ(PatternFor(c.text, c.selection), c.pattern) << c.text;
}

TEST(SkipExtension, NeedsAChosenEntryAndNoIncludeFilter) {
  FakeForm form;
  form.SetItems(Ctl::SkipExtensionCombo, {"不跳", ".mp4"});
  form.SetText(Ctl::SkipExtensionCombo, ".mp4");  // typed: skips nothing
  EXPECT_FALSE(ReadExtensionSkip(form).Skips("a.mp4"));
  form.SetSelection(Ctl::SkipExtensionCombo, 1);
  EXPECT_TRUE(ReadExtensionSkip(form).Skips("a.mp4"));
  // The chosen extension compares case-sensitively, so .MP4 is not skipped.
  EXPECT_FALSE(ReadExtensionSkip(form).Skips("a.MP4"));
  form.SetSelection(Ctl::SkipExtensionCombo, 0);
  // The first entry skips nothing.
  EXPECT_FALSE(ReadExtensionSkip(form).Skips("a.mp4"));
  form.SetSelection(Ctl::SkipExtensionCombo, 1);
  form.SetText(Ctl::IncludeExtensionCombo, "txt");  // an include filter turns the test off...
  EXPECT_FALSE(ReadExtensionSkip(form).Skips("a.mp4"));
  EXPECT_TRUE(ReadExtensionSkip(form, true).Skips("a.mp4"));  // ...unless any pattern counts
}

TEST(Enumerate, ListsFilesByPatternAndFoldersInFileSystemOrder) {
  FakeFileSystem fs;
  int calls = 0;
  const auto count = [&] { ++calls; };
  fs.AddFolder("D:\\d");
  for (const char* name : {"10.txt", "A.TXT", "2.txt", "b.doc"})
    fs.AddFile("D:\\d\\" + std::string(name));
  fs.AddFolder("D:\\d\\zeta");
  fs.AddFolder("D:\\d\\alpha");
  fs.AddFile("D:\\d\\zeta\\inner.txt");
  // With false and true, bare names matching *.txt in either case come back in natural order. The
  // callback runs once for each listed file.
  EXPECT_EQ(EnumerateFiles(fs, "D:\\d", "*.txt", false, true, count),
            (Names{"2.txt", "10.txt", "A.TXT"}));
  EXPECT_EQ(calls, 3);  // called after each file
  // With true and false, full paths come back in the order the file system gives, here the order
  // the files were added.
  EXPECT_EQ(EnumerateFiles(fs, "D:\\d\\", "*.*", true, false, count),
            (Names{"D:\\d\\10.txt", "D:\\d\\A.TXT", "D:\\d\\2.txt", "D:\\d\\b.doc"}));
  // Folders also keep file-system order, not natural order.
  EXPECT_EQ(EnumerateFolders(fs, "D:\\d", false), (Names{"zeta", "alpha"}));
  EXPECT_EQ(EnumerateFolders(fs, "D:\\d\\", true), (Names{"D:\\d\\zeta", "D:\\d\\alpha"}));
  // A missing folder gives an empty list, and an empty callback is accepted.
  EXPECT_TRUE(EnumerateFiles(fs, "D:\\missing", "*.*", false, true, {}).empty());
}
