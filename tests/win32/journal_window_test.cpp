// The history outlives the window: a new window undoes the runs from the journal.
#include "pipeline/journal.h"
#include "window_fixture.h"

using Strings = std::vector<std::string>;

// Each test reopens the main window to show that undo works from the journal file alone, not from
// the old window's state.
class JournalWindowTest : public WindowTest {
 protected:
  // Closes the window and opens a new one, as a restart of the program would.
  void NewWindow() {
    // The old window is destroyed before the new one is created over the same `files` and
    // `appData`.
    window.reset();
    Pump();
    window = MainWindow::Create(GetModuleHandleA(nullptr), files, false);
    Pump();
  }
  // ParseJournal turns this file into its recorded runs, so the tests count runs by its size.
  std::string Journal() const { return appData.Content("VorlanRename\\undo-journal.txt"); }
};

TEST_F(JournalWindowTest, ANewWindowUndoesTheLastExecuteFromTheJournal) {
  for (const std::string name : {"1.txt", "2.txt", "甲.txt"}) folder.AddFile(name, "of " + name);
  PreviewOn();
  SetText(Ctl::AddAtFrontEdit, "课_");
  Click(Ctl::AddAtFrontButton);
  Click(Ctl::ExecuteButton);
  ExpectFolder({"课_1.txt", "课_2.txt", "课_甲.txt"});
  // One execute over three files is recorded as a single run.
  EXPECT_EQ(ParseJournal(Journal()).size(), 1u);

  NewWindow();
  // Cleared so the check below shows that a successful undo opens no message box.
  boxes.shown.clear();
  UseFolder();
  Click(Ctl::UndoButton);
  ExpectFolder({"1.txt", "2.txt", "甲.txt"});
  EXPECT_TRUE(boxes.shown.empty());
  // The undone run leaves the journal, so the next new window has nothing to undo.
  EXPECT_TRUE(ParseJournal(Journal()).empty());

  NewWindow();  // an undone history leaves nothing to undo
  UseFolder();
  Click(Ctl::UndoButton);
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown.back().text, "你都没改过，撤什么？");
}

TEST_F(JournalWindowTest, ANewWindowUndoesADirectRunAndRefusesAnotherFolder) {
  for (const std::string name : {"a.txt", "b.txt"}) folder.AddFile(name, "of " + name);
  UseFolder();
  SetText(Ctl::AddAtEndEdit, "_旧");
  Click(Ctl::AddAtEndButton);
  ExpectFolder({"a_旧.txt", "b_旧.txt"});

  NewWindow();
  boxes.shown.clear();
  // Any folder other than the one renamed will do; the undo refuses, names the earlier path and
  // keeps the files.
  SetTargetFolder(window->state(), appData.path());
  Click(Ctl::UndoButton);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text,
            "现在的路径不是上一步执行时的路径，不予撤回。\r\n上一步执行时的路径：" + folder.path());
  ExpectFolder({"a_旧.txt", "b_旧.txt"});

  UseFolder();
  Click(Ctl::UndoButton);
  ExpectFolder({"a.txt", "b.txt"});
}

TEST_F(JournalWindowTest, ThreeDirectRunsAreUndoneOneByOneBeforeAndAfterANewWindow) {
  for (const std::string name : {"a.txt", "甲.txt"}) folder.AddFile(name, "of " + name);
  UseFolder();
  for (const char* end : {"_1", "_2", "_3"}) {
    SetText(Ctl::AddAtEndEdit, end);
    Click(Ctl::AddAtEndButton);
  }
  ExpectFolder({"a_1_2_3.txt", "甲_1_2_3.txt"});
  // Each direct run is its own journal entry: three clicks, three runs.
  EXPECT_EQ(ParseJournal(Journal()).size(), 3u);
  boxes.shown.clear();
  Click(Ctl::UndoButton);
  ExpectFolder({"a_1_2.txt", "甲_1_2.txt"});

  // One run was undone before, so the new window finds two left and undoes `_2`, then `_1`.
  NewWindow();
  UseFolder();
  Click(Ctl::UndoButton);
  ExpectFolder({"a_1.txt", "甲_1.txt"});
  Click(Ctl::UndoButton);
  ExpectFolder({"a.txt", "甲.txt"});
  EXPECT_TRUE(boxes.shown.empty());
  Click(Ctl::UndoButton);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "你都没改过，撤什么？");
}
