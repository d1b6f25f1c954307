// The name list through the real window: the preview toggle's geometry, filling with the
// natural order and the extension filters, the typing aid, copying a clicked name.
#include <windows.h>
// The common controls and shell headers need windows.h first.
#include <commctrl.h>

#include <algorithm>
#include <functional>

#include "listing/extension_lists.h"
#include "ops/window_layout.h"
#include "window_fixture.h"

using Strings = std::vector<std::string>;

class PreviewWindowTest : public WindowTest {
 protected:
  void DropDown(Ctl combo) {
    SendMessageW(window->Handle(), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(Handle(combo)), CBN_DROPDOWN),
                 reinterpret_cast<LPARAM>(Handle(combo)));
    Pump();
  }
  int WindowWidth() {
    RECT r;
    GetWindowRect(window->Handle(), &r);
    return r.right - r.left;
  }
};

TEST_F(PreviewWindowTest, PreviewOnWidensAndRefillsOffNarrowsAndKeepsTheRows) {
  folder.AddFile("第10集.mp4", "");
  folder.AddFile("第2集.mp4", "");
  folder.AddFile("a.txt", "");
  UseFolder();
  Click(Ctl::PreviewToggleButton);
  EXPECT_EQ(form().Text(Ctl::PreviewToggleButton), "不要预览");
  EXPECT_EQ(WindowWidth(), 1150);
  EXPECT_EQ(form().Place(Ctl::NameList), (Rect{352, 120, 780, 464}));
  EXPECT_EQ(form().Place(Ctl::ExecuteButton), (Rect{973, 590, 160, 28}));
  EXPECT_EQ(form().Place(Ctl::UndoButton), (Rect{850, 590, 104, 28}));
  EXPECT_TRUE(form().Visible(Ctl::ExecuteButton));
  EXPECT_TRUE(form().Visible(Ctl::UndoButton));
  ASSERT_EQ(form().ColumnCount(), 2);
  EXPECT_EQ(form().ColumnTitle(0), "上一次的文件名");
  EXPECT_EQ(form().ColumnTitle(1), "更名后的效果");
  EXPECT_EQ(form().ColumnWidth(1), 380);
  EXPECT_EQ(Column(0), (Strings{"a.txt", "第2集.mp4", "第10集.mp4"}));

  form().SetCell(0, 1, "b.txt");
  Click(Ctl::PreviewToggleButton);
  EXPECT_EQ(form().Text(Ctl::PreviewToggleButton), "打开预览");
  EXPECT_EQ(WindowWidth(), 769);
  EXPECT_EQ(form().Place(Ctl::NameList), (Rect{352, 120, 400, 464}));
  EXPECT_EQ(form().Place(Ctl::ExecuteButton), (Rect{568, 432, 160, 28}));
  EXPECT_FALSE(form().Visible(Ctl::ExecuteButton));
  EXPECT_EQ(form().Place(Ctl::UndoButton), (Rect{850, 590, 104, 28}));  // outside the window
  ASSERT_EQ(form().ColumnCount(), 1);
  EXPECT_EQ(form().ColumnTitle(0), "最开始的文件名");
  EXPECT_EQ(Column(0), (Strings{"a.txt", "第2集.mp4", "第10集.mp4"}));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PreviewWindowTest, ChosenFilterEntriesRefillTheList) {
  folder.AddFile("第10集.mp4", "");
  folder.AddFile("第2集.MP4", "");
  folder.AddFile("a.txt", "");
  UseFolder();
  DropDown(Ctl::IncludeExtensionCombo);
  ASSERT_EQ(form().Items(Ctl::IncludeExtensionCombo).size(), 59u);
  Choose(Ctl::IncludeExtensionCombo, 1);  // ".mp4": the pattern ignores letter case
  EXPECT_EQ(Column(0), (Strings{"第2集.MP4", "第10集.mp4"}));

  Choose(Ctl::IncludeExtensionCombo, 0);  // "所有"
  DropDown(Ctl::SkipExtensionCombo);
  EXPECT_EQ(form().Items(Ctl::SkipExtensionCombo).front(), "不跳");
  Choose(Ctl::SkipExtensionCombo, 1);  // skip ".mp4": exact bytes, so ".MP4" stays
  EXPECT_EQ(Column(0), (Strings{"a.txt", "第2集.MP4"}));

  Click(Ctl::FoldersCheck);  // folders: a chosen entry empties the list
  Choose(Ctl::SkipExtensionCombo, 0);
  EXPECT_EQ(form().RowCount(), 0);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PreviewWindowTest, TypingReordersTheListAndKeepsTheText) {
  Type(Ctl::IncludeExtensionCombo, "j");
  const Strings items = form().Items(Ctl::IncludeExtensionCombo);
  ASSERT_EQ(items.size(), 59u);
  EXPECT_EQ(Strings(items.begin(), items.begin() + 7),
            (Strings{"所有", ".jpg", ".js", ".arj", ".obj", ".java", ".mp4"}));
  EXPECT_EQ(form().Text(Ctl::IncludeExtensionCombo), "j");
  EXPECT_EQ(form().Selection(Ctl::IncludeExtensionCombo), -1);
  Type(Ctl::NewExtensionCombo, "");
  EXPECT_TRUE(form().Items(Ctl::NewExtensionCombo).empty());
  DropDown(Ctl::NewExtensionCombo);
  EXPECT_EQ(form().Items(Ctl::NewExtensionCombo).front(), ".mp4");
}

TEST_F(PreviewWindowTest, ClickCopiesTheRowsNameAndClearingKeepsTheColumns) {
  folder.AddFile("第1课.txt", "");
  folder.AddFile("第2课.txt", "");
  UseFolder();
  Click(Ctl::PreviewToggleButton);
  ClickRow(1);
  EXPECT_EQ(Clipboard(), "第2课.txt");
  ClickRow(0);
  EXPECT_EQ(Clipboard(), "第1课.txt");

  Click(Ctl::ClearNameListButton);
  EXPECT_EQ(form().RowCount(), 0);
  EXPECT_EQ(form().ColumnCount(), 2);
  EXPECT_EQ(form().Text(Ctl::TargetFolderLabel), folder.path());
}

// A click or a drop that arrives while the preview switch lists the folder: the listing lets
// the window handle messages, and it must not start a second handler inside the first.
TEST_F(PreviewWindowTest, EventsDuringTheListingAreIgnored) {
  folder.AddFolder("other");
  folder.AddFile("other\\z.txt", "");
  folder.AddFile("a.txt", "");
  folder.AddFile("b.txt", "");
  const HWND main = window->Handle();
  const HWND toggle = Handle(Ctl::PreviewToggleButton);
  const HWND folders = Handle(Ctl::FoldersCheck);
  const std::string dropped = folder.path() + "other\\z.txt";
  const struct {
    const char* what;
    std::function<void()> post;
  } cases[] = {
      {"the preview switch again",
       [&] {
         PostMessageW(main, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(toggle), BN_CLICKED),
                      reinterpret_cast<LPARAM>(toggle));
       }},
      {"a dropped file of another folder",
       [&] { PostMessageW(main, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({dropped})), 0); }},
      {"the mouse pressed on the check box \"文件夹\"",
       [&] {
         PostMessageW(folders, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
         PostMessageW(folders, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (form().Text(Ctl::PreviewToggleButton) == "不要预览") Click(Ctl::PreviewToggleButton);
    UseFolder();
    // The listing looks at the queue at once when it has not looked for a while: what waits
    // there is delivered inside the handler of the click that follows.
    Sleep(50);
    c.post();
    Click(Ctl::PreviewToggleButton);
    EXPECT_EQ(form().Text(Ctl::PreviewToggleButton), "不要预览");
    EXPECT_EQ(Column(0), (Strings{"a.txt", "b.txt"}));
    EXPECT_EQ(form().ColumnCount(), 2);
    EXPECT_EQ(form().Place(Ctl::NameList), (Rect{352, 120, 780, 464}));
    EXPECT_EQ(form().Text(Ctl::TargetFolderLabel), folder.path());
    EXPECT_TRUE(form().Checked(Ctl::FilesCheck));
    EXPECT_FALSE(form().Checked(Ctl::FoldersCheck));
  }
  EXPECT_TRUE(boxes.shown.empty());
}

// Typing into an extension box while its list is open: the list selects the first entry that
// begins with the text before the change is announced, yet the typed text is what counts.
TEST_F(PreviewWindowTest, TypingWithTheListOpenKeepsTheTypedText) {
  const struct {
    Ctl box;
    std::string first;
  } boxesWithFirst[] = {{Ctl::IncludeExtensionCombo, "所有"},
                        {Ctl::SkipExtensionCombo, "不跳"},
                        {Ctl::NewExtensionCombo, ""}};
  const struct {
    char key;
    std::string text;
  } keys[] = {{'.', "."}, {'h', ".h"}, {'\b', "."}, {'m', ".m"}};
  for (const auto& b : boxesWithFirst) {
    SCOPED_TRACE(static_cast<int>(b.box));
    if (FindLayoutRow(b.box)->page >= 0) window->ShowPage(FindLayoutRow(b.box)->page);
    SendMessageW(Handle(b.box), CB_SHOWDROPDOWN, TRUE, 0);
    Pump();
    HWND edit = FindWindowExW(Handle(b.box), nullptr, L"Edit", nullptr);
    ASSERT_NE(edit, nullptr);
    for (const auto& k : keys) {
      SCOPED_TRACE(k.text);
      SendMessageW(edit, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(k.key)), 1);
      Pump();
      EXPECT_EQ(form().Text(b.box), k.text);
      EXPECT_EQ(form().Selection(b.box), -1);
      EXPECT_EQ(form().Items(b.box), ExtensionListFor(k.text, b.first));
    }
    SendMessageW(Handle(b.box), CB_SHOWDROPDOWN, FALSE, 0);
    Pump();
    EXPECT_EQ(form().Text(b.box), ".m");
  }
}

// A typed "仅检索扩展名：" pattern and a chosen "跳过扩展名：" entry filter the fill one way and
// "全部修改" another: each proposal still lands on its own item's row.
TEST_F(PreviewWindowTest, EachProposalLandsOnItsOwnRowWhateverTheFilters) {
  folder.AddFile("a.txt", "a");
  folder.AddFile("b.tsv", "b");
  folder.AddFile("c.md", "c");
  PreviewOn();
  Type(Ctl::IncludeExtensionCombo, "t*");
  DropDown(Ctl::SkipExtensionCombo);
  const Strings entries = form().Items(Ctl::SkipExtensionCombo);
  const auto txt = std::find(entries.begin(), entries.end(), ".txt");
  ASSERT_NE(txt, entries.end());
  Choose(Ctl::SkipExtensionCombo, static_cast<int>(txt - entries.begin()));
  EXPECT_EQ(Column(0), (Strings{"a.txt", "b.tsv"}));
  SetText(Ctl::NewExtensionCombo, "jpg");
  Click(Ctl::ChangeExtensionButton);
  // "全部修改" never touches a skipped extension: a.txt's row shows no proposal and stays black.
  EXPECT_EQ(Column(1), (Strings{"", "b.jpg"}));
  EXPECT_FALSE(form().RowMarked(0));
  ExpectFolder({"a.txt", "b.tsv", "c.md"});
}
