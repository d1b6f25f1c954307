// Names that end in "." or " ", beside the names without them, through the real window: the
// system's short form of "x " is "x" and of "abc." is "abc", so only the exact, prefixed form
// reaches the right item. Each is listed, renamed and undone as itself.
#include <map>

#include "window_fixture.h"

using Strings = std::vector<std::string>;
using Held = std::map<std::wstring, std::string>;

namespace {

// Everything under the folder by exact relative path: a file with its content, a folder with
// a closing "\" and nothing.
Held HeldUnder(const TempFolder& folder, const std::wstring& under = L"") {
  Held held;
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW((L"\\\\?\\" + folder.widePath() + under + L"*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return held;
  do {
    const std::wstring name = data.cFileName;
    if (name == L"." || name == L"..") continue;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      held[under + name + L"\\"] = "";
      held.merge(HeldUnder(folder, under + name + L"\\"));
    } else {
      held[under + name] = folder.WideContent(under + name);
    }
  } while (FindNextFileW(find, &data));
  FindClose(find);
  return held;
}

}  // namespace

class ExactNamesWindowTest : public WindowTest {
 protected:
  // "x" and "x " as files, or as folders each holding a file that tells them apart. False
  // when the system cannot hold a name ending in a blank.
  bool MakeNeighbours(bool folders) {
    if (folders) {
      folder.AddFolder("x");
      folder.AddFolder("x ");
      folder.AddFile("x\\in.txt", "plain");
      folder.AddFile("x \\in.txt", "blank");
    } else {
      folder.AddFile("x", "plain");
      folder.AddFile("x ", "blank");
    }
    return folder.Names() == (Strings{"x", "x "});
  }

  // Replacing the blank by "_" renames "x " alone and "x" stays; undo brings "x " back.
  void ExpectBlankReplacedAndUndone(bool folders) {
    if (!MakeNeighbours(folders)) GTEST_SKIP() << "the system holds no name ending in a blank";
    const Held before = HeldUnder(folder);
    if (folders) Click(Ctl::FoldersCheck);
    UseFolder();
    Click(Ctl::ReplaceAnywhereRadio);
    SetText(Ctl::ReplaceSoughtEdit, " ");
    SetText(Ctl::ReplaceReplacementEdit, "_");
    Click(Ctl::ReplaceButton);
    const Held renamed =
        folders
            ? Held{{L"x\\", ""}, {L"x\\in.txt", "plain"}, {L"x_\\", ""}, {L"x_\\in.txt", "blank"}}
            : Held{{L"x", "plain"}, {L"x_", "blank"}};
    EXPECT_EQ(HeldUnder(folder), renamed);
    Click(Ctl::UndoButton);
    EXPECT_EQ(HeldUnder(folder), before);
  }

  // "最尾部加" over both, directly or by executing the preview, renames each as itself: "x "
  // becomes "x _1", never "x"'s new name, and undo brings both back.
  void ExpectBothAddedAtTheEndAndUndone(bool folders, bool preview) {
    if (!MakeNeighbours(folders)) GTEST_SKIP() << "the system holds no name ending in a blank";
    const Held before = HeldUnder(folder);
    if (folders) Click(Ctl::FoldersCheck);
    if (preview) {
      PreviewOn();
    } else {
      UseFolder();
    }
    SetText(Ctl::AddAtEndEdit, "_1");
    Click(Ctl::AddAtEndButton);
    if (preview) {
      EXPECT_EQ(Column(0), (Strings{"x", "x "}));
      EXPECT_EQ(Column(1), (Strings{"x_1", "x _1"}));
      Click(Ctl::ExecuteButton);
    }
    const Held renamed = folders ? Held{{L"x_1\\", ""},
                                        {L"x_1\\in.txt", "plain"},
                                        {L"x _1\\", ""},
                                        {L"x _1\\in.txt", "blank"}}
                                 : Held{{L"x_1", "plain"}, {L"x _1", "blank"}};
    EXPECT_EQ(HeldUnder(folder), renamed);
    Click(Ctl::UndoButton);
    EXPECT_EQ(HeldUnder(folder), before);
  }
};

TEST_F(ExactNamesWindowTest, AFileEndingInABlankIsRenamedAndUndoneAsItself) {
  ExpectBlankReplacedAndUndone(false);
}

TEST_F(ExactNamesWindowTest, AFolderEndingInABlankIsRenamedAndUndoneAsItself) {
  ExpectBlankReplacedAndUndone(true);
}

TEST_F(ExactNamesWindowTest, FoldersAddedAtTheEndDirectlyKeepTheirOwnItems) {
  ExpectBothAddedAtTheEndAndUndone(true, false);
}

TEST_F(ExactNamesWindowTest, FilesAddedAtTheEndByThePreviewKeepTheirOwnContents) {
  ExpectBothAddedAtTheEndAndUndone(false, true);
}

// A folder "abc." dropped (by one of its files) or chosen is that folder: its own items are
// listed and renamed, and those of "abc" beside it are left alone.
TEST_F(ExactNamesWindowTest, AFolderEndingInADotIsListedAndRenamedAsItself) {
  folder.AddFolder("abc");
  folder.AddFolder("abc.");
  folder.AddFile("abc\\a.txt", "in abc");
  folder.AddFile("abc.\\b.txt", "b in abc.");
  folder.AddFile("abc.\\c.txt", "c in abc.");
  if (folder.Names() != Strings{"abc", "abc."}) GTEST_SKIP() << "no name ending in a dot";
  const Held before = HeldUnder(folder);

  SendMessageW(window->Handle(), WM_DROPFILES,
               reinterpret_cast<WPARAM>(MakeDrop(Strings{folder.path() + "abc.\\c.txt"})), 0);
  EXPECT_EQ(form().Text(Ctl::TargetFolderLabel), folder.path() + "abc.\\");
  EXPECT_EQ(Column(0), (Strings{"b.txt", "c.txt"}));
  SetText(Ctl::AddAtEndEdit, "_1");
  Click(Ctl::AddAtEndButton);
  Held renamed = before;
  renamed.erase(L"abc.\\b.txt");
  renamed.erase(L"abc.\\c.txt");
  renamed[L"abc.\\b_1.txt"] = "b in abc.";
  renamed[L"abc.\\c_1.txt"] = "c in abc.";
  EXPECT_EQ(HeldUnder(folder), renamed);
  Click(Ctl::UndoButton);
  EXPECT_EQ(HeldUnder(folder), before);
}
