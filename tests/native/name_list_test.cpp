#include "pipeline/name_list.h"

#include <gtest/gtest.h>

#include "handlers/commands.h"
#include "handlers/preview_toggle.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

class NameListTest : public PipelineTest {
 protected:
  NameListTest() {
    form.Move(Ctl::MainWindow, {100, 50, 769, 663});
    form.Move(Ctl::NameList, {352, 120, 400, 464});
    form.Move(Ctl::ExecuteButton, {568, 432, 160, 28});
    form.Move(Ctl::UndoButton, {568, 480, 104, 28});
    form.SetVisible(Ctl::ExecuteButton, false);
    form.SetVisible(Ctl::UndoButton, false);
  }
  void ChooseSkipEntry(const std::string& entry) {
    form.SetItems(Ctl::SkipExtensionCombo, {"不跳", entry});
    form.SetSelection(Ctl::SkipExtensionCombo, 1);
  }
  void Toggle() { Dispatch(app, Ctl::PreviewToggleButton, Event::Clicked); }
};

TEST_F(NameListTest, FillListsFilesNaturallyUnderBothFiltersOrFolders) {
  AddFiles({"10.txt", "b.mp4", "2.txt", "a.MP4"});
  AddFolders({"zeta", "alpha"});
  ChooseSkipEntry(".mp4");
  FillNameList(app);
  EXPECT_EQ(form.Column(0), (Strings{"2.txt", "10.txt", "a.MP4"}));  // exact-case skip

  form.ClearRows();
  form.SetText(Ctl::IncludeExtensionCombo, "txt");  // an include filter switches the skip test off
  FillNameList(app);
  EXPECT_EQ(form.Column(0), (Strings{"2.txt", "10.txt"}));

  form.ClearRows();
  FoldersKind();
  FillNameList(app);
  EXPECT_EQ(form.Column(0), (Strings{"zeta", "alpha"}));  // file-system order, no filter

  form.ClearRows();
  SetItemKind(app, ItemKind::Neither);
  FillNameList(app);
  EXPECT_EQ(form.RowCount(), 0);
}

// Both boxes showing checked (a box toggled by a click that no handler saw): the item kind is
// still one, and both the refill and the listing of a chosen folder list that kind alone.
TEST_F(NameListTest, BothBoxesCheckedStillListOneKind) {
  AddFiles({"b.txt", "a.txt"});
  AddFolders({"sub"});
  form.SetChecked(Ctl::FilesCheck, true);
  form.SetChecked(Ctl::FoldersCheck, true);
  FillNameList(app);
  EXPECT_EQ(form.Column(0), (Strings{"a.txt", "b.txt"}));

  form.ClearRows();
  ListFolderItems(app, kFolder, {.skipWithAnyPattern = true});
  EXPECT_EQ(form.Column(0), (Strings{"a.txt", "b.txt"}));

  form.ClearRows();
  app.kind = ItemKind::Folders;
  ListFolderItems(app, kFolder, {.skipWithAnyPattern = true});
  EXPECT_EQ(form.Column(0), (Strings{"sub"}));
}

TEST_F(NameListTest, FillWithoutAFolderAddsNothingAndEmptiesARootSilently) {
  AddFiles({"a.txt"});
  form.SetRows({"kept"});
  for (const std::string folder : {"", "\\"}) {
    SetTargetFolder(app, folder);
    FillNameList(app);
    EXPECT_EQ(form.Column(0), (Strings{"kept"}));  // appends only; never clears
    EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), "");
  }
  EXPECT_TRUE(form.shown.empty());
}

TEST_F(NameListTest, PreviewOnWidensRefillsAndShowsTheButtons) {
  AddFiles({"b.txt", "a.txt"});
  form.SetRows({"stale"});
  Toggle();
  EXPECT_EQ(form.Text(Ctl::PreviewToggleButton), "不要预览");
  EXPECT_EQ(form.Place(Ctl::MainWindow), (Rect{100, 50, 1150, 663}));
  EXPECT_EQ(form.Place(Ctl::NameList), (Rect{352, 120, 780, 464}));
  ASSERT_EQ(form.ColumnCount(), 2);
  EXPECT_EQ(form.ColumnTitle(0), "上一次的文件名");
  EXPECT_EQ(form.ColumnTitle(1), "更名后的效果");
  EXPECT_EQ(form.ColumnWidth(0), 380);
  EXPECT_EQ(form.ColumnWidth(1), 380);
  EXPECT_EQ(form.Place(Ctl::ExecuteButton), (Rect{973, 590, 160, 28}));
  EXPECT_EQ(form.Place(Ctl::UndoButton), (Rect{850, 590, 104, 28}));
  EXPECT_TRUE(form.Visible(Ctl::ExecuteButton));
  EXPECT_TRUE(form.Visible(Ctl::UndoButton));
  EXPECT_EQ(form.Column(0), (Strings{"a.txt", "b.txt"}));
}

TEST_F(NameListTest, PreviewOffNarrowsKeepsRowsAndLeavesUndoOutside) {
  AddFiles({"a.txt"});
  Toggle();
  form.SetCell(0, 1, "x.txt");
  Toggle();
  EXPECT_EQ(form.Text(Ctl::PreviewToggleButton), "打开预览");
  EXPECT_EQ(form.Place(Ctl::MainWindow), (Rect{100, 50, 769, 663}));
  EXPECT_EQ(form.Place(Ctl::NameList), (Rect{352, 120, 400, 464}));
  ASSERT_EQ(form.ColumnCount(), 1);
  EXPECT_EQ(form.ColumnTitle(0), "最开始的文件名");
  EXPECT_EQ(form.Place(Ctl::ExecuteButton), (Rect{568, 432, 160, 28}));
  EXPECT_FALSE(form.Visible(Ctl::ExecuteButton));
  EXPECT_EQ(form.Place(Ctl::UndoButton), (Rect{850, 590, 104, 28}));
  EXPECT_EQ(form.Column(0), (Strings{"a.txt"}));
  EXPECT_EQ(form.Cell(0, 1), "");

  // On again: the list is read anew, so a rename made meanwhile shows.
  ASSERT_TRUE(fs.Rename("D:\\work\\a.txt", "D:\\work\\c.txt"));
  Toggle();
  EXPECT_EQ(form.Column(0), (Strings{"c.txt"}));
  EXPECT_EQ(form.Place(Ctl::NameList).width, 780);
}

TEST_F(NameListTest, PreviewOnWithoutFolderOrKindStillWidens) {
  AddFiles({"a.txt"});
  SetTargetFolder(app, "");
  Toggle();
  EXPECT_EQ(form.RowCount(), 0);
  EXPECT_EQ(form.ColumnCount(), 2);
  EXPECT_TRUE(form.shown.empty());
}

// The switch follows the preview mode, whatever its caption was made to say.
TEST_F(NameListTest, AStrayCaptionIsOverwrittenNotRead) {
  form.SetText(Ctl::PreviewToggleButton, "预览");
  Toggle();
  EXPECT_TRUE(app.preview);
  EXPECT_EQ(form.Text(Ctl::PreviewToggleButton), "不要预览");
  EXPECT_EQ(form.Place(Ctl::MainWindow).width, 1150);
  EXPECT_EQ(form.ColumnCount(), 2);
}

TEST_F(NameListTest, ClickCopiesTheSelectedNameOnly) {
  PreviewOn();
  form.SetRows({"第1课.txt", "b.txt"});
  form.SetCell(1, 1, "proposal.txt");
  form.clipboard = "before";
  Dispatch(app, Ctl::NameList, Event::Clicked);  // nothing selected
  EXPECT_EQ(form.clipboard, "before");
  form.selectedRow = 0;
  Dispatch(app, Ctl::NameList, Event::Clicked);
  EXPECT_EQ(form.clipboard, "第1课.txt");
  form.selectedRow = 1;
  Dispatch(app, Ctl::NameList, Event::Clicked);
  EXPECT_EQ(form.clipboard, "b.txt");
}

TEST_F(NameListTest, ClearListKeepsColumnsPreviewAndFolder) {
  AddFiles({"a.txt"});
  Toggle();
  Dispatch(app, Ctl::ClearNameListButton, Event::Clicked);
  EXPECT_EQ(form.RowCount(), 0);
  EXPECT_EQ(form.ColumnCount(), 2);
  EXPECT_EQ(form.Text(Ctl::PreviewToggleButton), "不要预览");
  EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), kFolder);
}
