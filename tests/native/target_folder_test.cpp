/*
 * Tests how the target folder is set and listed: splitting a path into its folder, the folder
 * dialog, dropped paths and the two item-kind boxes. Every test runs on the PipelineTest fake file
 * system and form. The fixture starts each test with an empty target folder and a stale "old row",
 * so each expectation shows whether the list was rebuilt, emptied or left alone. Messages are
 * compared as the exact list of boxes shown.
 */
#include "handlers/target_folder.h"

#include <gtest/gtest.h>

#include "handlers/commands.h"
#include "listing/names.h"
#include "pipeline/messages.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

namespace {
// A two-byte character whose trail byte is the code of "\".
const std::string kTrail5C = "\x81\x5C";
}  // namespace

// A folder path with a trailing separator yields its parent ("D:\\docs\\photos\\" gives
// "D:\\docs\\"). A drive root or a bare name yields "". The kTrail5C rows require the separator
// search to step over two-byte characters, so their trail byte never counts as a separator.
TEST(ContainingFolder, KeepsTheTextUpToTheLastSeparator) {
  struct Case {
    std::string path, folder;
  } cases[] = {
      {"D:\\docs\\a.txt", "D:\\docs\\"},
      {"D:\\docs\\photos", "D:\\docs\\"},
      {"D:\\docs\\photos\\", "D:\\docs\\"},
      {"E:\\", ""},
      {"a.txt", ""},
      {"\\\\server\\share\\x", "\\\\server\\share\\"},
      {"D:\\" + kTrail5C + "\\b.txt", "D:\\" + kTrail5C + "\\"},
      {"D:\\x" + kTrail5C, "D:\\"},       // the trail byte is no separator
      {"D:\\\x80\\b.txt", "D:\\\x80\\"},  // "€" is one byte, the separator its own
  };
  for (const auto& c : cases) EXPECT_EQ(ContainingFolder(c.path), c.folder) << c.path;
}

class TargetFolderTest : public PipelineTest {
 protected:
  // Starting from "" and a stale row lets a test tell a refreshed list from one kept as it was.
  TargetFolderTest() {
    SetTargetFolder(app, "");
    form.SetRows({"old row"});
  }
  // browseResult is what the fake folder dialog returns: nullopt for a cancelled dialog, "" for
  // one without a path.
  void Choose(std::optional<std::string> folder) {
    form.browseResult = std::move(folder);
    Dispatch(app, Ctl::ChooseFolderButton, Event::Clicked);
  }
};

TEST_F(TargetFolderTest, ChoosingAFolderAddsTheSeparatorAndListsIt) {
  AddFiles({"10.txt", "2.txt"});
  Choose("D:\\work");
  EXPECT_EQ(form.browseTitles, (Strings{"选择目录"}));
  EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), "D:\\work\\");
  // The rows come in number-aware order: "2.txt" before "10.txt", not the plain text order.
  EXPECT_EQ(form.Column(0), (Strings{"2.txt", "10.txt"}));

  fs.AddFile("E:\\r.txt");
  // A drive root already ends in a separator and gets no second one.
  Choose("E:\\");
  EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), "E:\\");
  EXPECT_EQ(form.Column(0), (Strings{"r.txt"}));
  EXPECT_TRUE(form.shown.empty());
}

TEST_F(TargetFolderTest, CancelledOrPathlessDialogKeepsTheFolderButEmptiesTheList) {
  SetTargetFolder(app, kFolder);
  // Both results show NothingChosen and keep the label, but the stale row is gone.
  for (std::optional<std::string> result :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    form.shown.clear();
    form.SetRows({"old row"});
    Choose(result);
    EXPECT_EQ(form.shown, (std::vector<Message>{messages::NothingChosen()}));
    EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), kFolder);
    EXPECT_EQ(form.RowCount(), 0);
  }
}

TEST_F(TargetFolderTest, DesktopFoldersAreRefusedInAnyCase) {
  fs.AddFile("C:\\Users\\me\\Desktop\\work\\a.txt");
  // "D:\\MYDESKTOP" is refused as well, so the check is not tied to the user's own desktop path or
  // its letter case.
  for (const std::string folder : {"C:\\Users\\me\\Desktop\\work", "D:\\MYDESKTOP"}) {
    form.shown.clear();
    Choose(folder);
    EXPECT_EQ(form.shown, (std::vector<Message>{messages::DesktopRefusal()}));
    EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), "");
    EXPECT_EQ(form.RowCount(), 0);
  }
}

TEST_F(TargetFolderTest, ChoosingListsFoldersOrAppliesTheSkipEntryWhateverTheFilter) {
  AddFiles({"a.txt", "b.txt", "c.mp4"});
  AddFolders({"sub2", "sub1"});
  // Both a ".txt" include entry and a ".txt" skip entry: the skip applies here.
  form.SetItems(Ctl::IncludeExtensionCombo, {"所有", ".txt"});
  form.SetSelection(Ctl::IncludeExtensionCombo, 1);
  form.SetItems(Ctl::SkipExtensionCombo, {"不跳", ".txt"});
  form.SetSelection(Ctl::SkipExtensionCombo, 1);
  // With files as the kind, include ".txt" keeps no "c.mp4", and skip ".txt" drops both text
  // files, so no row is left.
  Choose("D:\\work");
  EXPECT_EQ(form.RowCount(), 0);

  // With folders as the kind, neither ".txt" entry filters folder names.
  FoldersKind();
  Choose("D:\\work");
  EXPECT_EQ(form.Column(0), (Strings{"sub2", "sub1"}));
}

TEST_F(TargetFolderTest, DroppedPathsSetTheContainingFolder) {
  AddFiles({"a.txt"});
  fs.AddFile("D:\\other\\x.txt");
  // The cases show that a folder path gives the folder holding it: "D:\\work" gives "D:\\". A root
  // gives "" with no box. "" keeps the folder before and shows NothingChosen. "\\" clears the
  // folder and shows that box too.
  struct Case {
    std::string path;
    std::string folderBefore;
    std::string folderAfter;
    Strings rows;
    std::vector<Message> boxes;
  } cases[] = {
      {"D:\\work\\a.txt", "", "D:\\work\\", {"a.txt"}, {}},
      {"D:\\work", "", "D:\\", {}, {}},  // a folder gives the one that holds it
      {"D:\\work\\sub\\", "", "D:\\work\\", {"a.txt"}, {}},
      {"E:\\", "D:\\work\\", "", {}, {}},  // a drive root: emptied without a box
      {"", "D:\\work\\", "D:\\work\\", {}, {messages::NothingChosen()}},
      {"\\", "D:\\work\\", "", {}, {messages::NothingChosen()}},
      {"C:\\Users\\me\\Desktop\\a.txt", "", "", {}, {messages::DesktopRefusal()}},
  };
  for (const auto& c : cases) {
    form.shown.clear();
    form.SetRows({"old row"});
    // Each case sets its own starting folder, so a drop that keeps the folder is told apart from
    // one that replaces it.
    SetTargetFolder(app, c.folderBefore);
    AcceptDroppedPath(app, c.path);
    EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), c.folderAfter) << c.path;
    EXPECT_EQ(form.Column(0), c.rows) << c.path;
    EXPECT_EQ(form.shown, c.boxes) << c.path;
  }
}

TEST_F(TargetFolderTest, SeveralDroppedItemsEndWithTheLastFolder) {
  AddFiles({"a.txt"});
  fs.AddFile("D:\\other\\x.txt");
  // Each drop replaces the folder, so the last path decides. "D:\\work\\" is listed again with its
  // own file.
  for (const std::string path : {"D:\\work\\a.txt", "D:\\other\\x.txt", "D:\\work\\a.txt"}) {
    AcceptDroppedPath(app, path);
  }
  EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), "D:\\work\\");
  EXPECT_EQ(form.Column(0), (Strings{"a.txt"}));
}

// A drop is one event however many items it carries: the first item decides the folder, as it
// would dropped alone, so the folder is listed once and at most one box is shown.
TEST_F(TargetFolderTest, ADropOfManyItemsListsTheFirstItemsFolderOnce) {
  AddFiles({"a.txt", "b.txt", "c.txt"});
  fs.AddFile("D:\\other\\x.txt");
  // Builds 1001 paths: `first`, then 1000 numbered ".txt" names under `rest`.
  auto many = [](const std::string& first, const std::string& rest) {
    Strings paths{first};
    for (int i = 0; i < 1000; ++i) paths.push_back(rest + std::to_string(i) + ".txt");
    return paths;
  };
  struct Case {
    const char* what;
    Strings paths;
    std::string folderAfter;
    Strings rows;
    std::vector<Message> boxes;
  } cases[] = {
      {"files of one folder",
       many("D:\\work\\a.txt", "D:\\work\\"),
       "D:\\work\\",
       {"a.txt", "b.txt", "c.txt"},
       {}},
      {"the first of another folder",
       many("D:\\other\\x.txt", "D:\\work\\"),
       "D:\\other\\",
       {"x.txt"},
       {}},
      {"files on the desktop",
       many("C:\\Users\\me\\Desktop\\a.txt", "C:\\Users\\me\\Desktop\\"),
       "",
       {},
       {messages::DesktopRefusal()}},
      {"an empty first path",
       many("", "D:\\work\\"),
       "D:\\work\\",
       {},
       {messages::NothingChosen()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetTargetFolder(app, "D:\\work\\");
    form.shown.clear();
    form.SetRows({"old row"});
    // The messages pumped while listing tell how many items were listed.
    form.pumps = 0;
    AcceptDroppedPath(app, c.paths.front());
    // The pump count of the first path dropped alone is the baseline. If the full drop pumps the
    // same number, none of the other 1000 paths was listed.
    const int pumpsAlone = form.pumps;
    form.pumps = 0;
    form.shown.clear();
    SetTargetFolder(app, "D:\\work\\");
    const size_t runs = form.runsEnded.size();
    DispatchDrop(app, c.paths);
    // Exactly one more ended run: the whole drop is handled as one guarded run.
    EXPECT_EQ(form.runsEnded.size(), runs + 1);
    EXPECT_EQ(form.pumps, pumpsAlone);
    EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), c.folderAfter);
    EXPECT_EQ(form.Column(0), c.rows);
    EXPECT_EQ(form.shown, c.boxes);
  }
}

TEST_F(TargetFolderTest, CheckingOneKindUnchecksTheOtherWithoutRefreshing) {
  using K = ItemKind;
  struct Case {
    Ctl clicked;
    K before;
    bool checkedAfterClick;  // the box toggles itself before the click arrives
    K after;
  } cases[] = {
      {Ctl::FoldersCheck, K::Files, true, K::Folders},
      {Ctl::FilesCheck, K::Folders, true, K::Files},
      {Ctl::FilesCheck, K::Neither, true, K::Files},
      {Ctl::FilesCheck, K::Files, false, K::Neither},  // unchecking leaves the other alone
      {Ctl::FoldersCheck, K::Folders, false, K::Neither},
      // A box out of step with the kind (a click lost while a handler ran) shows it again.
      {Ctl::FilesCheck, K::Folders, false, K::Folders},
      {Ctl::FoldersCheck, K::Neither, false, K::Neither},
  };
  for (const auto& c : cases) {
    SetItemKind(app, c.before);
    // The fake box is set to the state the control would already have. The handler reads it to
    // decide the new kind.
    form.SetChecked(c.clicked, c.checkedAfterClick);
    Dispatch(app, c.clicked, Event::Clicked);
    EXPECT_EQ(app.kind, c.after) << static_cast<int>(c.clicked);
    EXPECT_EQ(form.Checked(Ctl::FilesCheck), c.after == K::Files);
    EXPECT_EQ(form.Checked(Ctl::FoldersCheck), c.after == K::Folders);
  }
  // The stale row outlives every click: changing the kind never relists the folder.
  EXPECT_EQ(form.Column(0), (Strings{"old row"}));
}
