// Executing a preview and undoing it on real files.
#include "window_fixture.h"

using Strings = std::vector<std::string>;

namespace {
Message Reminder(const std::string& text) {
  return {text, "提醒：", Icon::Information, Buttons::Ok};
}
}  // namespace

class ExecuteUndoWindowTest : public WindowTest {
 protected:
  // Preview on over the folder, and proposals written beside the rows.
  void Propose(const Strings& proposals) {
    UseFolder();
    Click(Ctl::PreviewToggleButton);
    WindowTest::Propose(proposals);
  }
};

TEST_F(ExecuteUndoWindowTest, ExecuteAndUndoWithAFailedRenameInTheMiddle) {
  for (const std::string name : {"1.txt", "2.txt", "3.txt"}) folder.AddFile(name, "of " + name);
  UseFolder();
  Click(Ctl::PreviewToggleButton);
  SetText(Ctl::AddAtFrontEdit, "课_");
  Click(Ctl::AddAtFrontButton);
  EXPECT_EQ(Column(1), (Strings{"课_1.txt", "课_2.txt", "课_3.txt"}));
  folder.AddFile("课_2.txt", "another program's file");  // taken before the execution

  Click(Ctl::ExecuteButton);
  ExpectFolder({"2.txt", "课_1.txt", "课_2.txt", "课_3.txt"});
  EXPECT_EQ(Column(0), (Strings{"课_1.txt", "2.txt", "课_3.txt"}));
  EXPECT_EQ(Column(1), (Strings{"", "课_2.txt", ""}));

  Click(Ctl::UndoButton);
  ExpectFolder({"1.txt", "2.txt", "3.txt", "课_2.txt"});
  EXPECT_EQ(folder.Content("1.txt"), "of 1.txt");
  EXPECT_EQ(folder.Content("课_2.txt"), "another program's file");
  EXPECT_EQ(Column(0), (Strings{"1.txt", "2.txt", "3.txt"}));
  // Only the preview notice: execute and undo finish without a box.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "提示");

  Click(Ctl::UndoButton);
  EXPECT_EQ(boxes.shown.back(), Reminder("你都没改过，撤什么？"));
}

TEST_F(ExecuteUndoWindowTest, ChainsComeBackWholeEvenAfterTheListWasRefilled) {
  folder.AddFile("a", "A");
  folder.AddFile("b", "B");
  Propose({"b", "c"});  // a->b can only follow b->c
  Click(Ctl::ExecuteButton);
  ExpectFolder({"b", "c"});
  EXPECT_EQ(folder.Content("b"), "A");
  EXPECT_EQ(folder.Content("c"), "B");

  Click(Ctl::PreviewToggleButton);  // off and on: the list is read anew
  Click(Ctl::PreviewToggleButton);
  Click(Ctl::UndoButton);
  EXPECT_EQ(folder.Content("a"), "A");
  EXPECT_EQ(folder.Content("b"), "B");
  ExpectFolder({"a", "b"});
  EXPECT_EQ(Column(0), (Strings{"a", "b"}));
  EXPECT_EQ(boxes.shown.size(), 0u);
}

TEST_F(ExecuteUndoWindowTest, RefusalsRenameNothing) {
  folder.AddFile("a.txt", "");
  Propose({"b.txt"});
  SetTargetFolder(window->state(), "");
  Click(Ctl::ExecuteButton);
  EXPECT_EQ(boxes.shown.back(), Reminder("路径都是空的，改什么？请选择路径"));
  ExpectFolder({"a.txt"});

  UseFolder();
  Click(Ctl::ExecuteButton);
  ExpectFolder({"b.txt"});
  TempFolder other;
  SetTargetFolder(window->state(), other.path());
  Click(Ctl::UndoButton);
  EXPECT_EQ(boxes.shown.back(),
            Reminder("现在的路径不是上一步执行时的路径，不予撤回。\r\n上一步执行时的路径：" +
                     folder.path()));
  ExpectFolder({"b.txt"});

  Click(Ctl::ExecuteButton);  // nothing proposed any more
  EXPECT_EQ(boxes.shown.back().text,
            "开了预览界面以后，必须先预览，\r\n请重新点左边的按钮进行预览！");
  UseFolder();
  Click(Ctl::UndoButton);  // the refused execution kept the record
  ExpectFolder({"a.txt"});
}

// A rename that changes only letter case beyond ASCII is made and undone like any other. Wine
// here reports such a rename done and keeps the old name, so the test asserts what holds on
// both: nothing is lost or misplaced, and the other rename of the run comes back.
TEST_F(ExecuteUndoWindowTest, ACaseOnlyRenameBeyondAsciiLosesNothing) {
  folder.AddFile("ä.txt", "umlaut");
  folder.AddFile("b.txt", "plain");
  Propose({"c.txt", "Ä.txt"});  // the rows are "b.txt", "ä.txt"
  Click(Ctl::ExecuteButton);
  EXPECT_EQ(folder.LostOrChanged(), "");
  EXPECT_EQ(folder.Content("Ä.txt"), "umlaut");
  EXPECT_EQ(folder.Content("c.txt"), "plain");
  EXPECT_EQ(Column(0), (Strings{"c.txt", "Ä.txt"}));
  EXPECT_EQ(Column(1), (Strings{"", ""}));

  Click(Ctl::UndoButton);
  EXPECT_EQ(folder.LostOrChanged(), "");
  EXPECT_EQ(folder.Content("ä.txt"), "umlaut");
  EXPECT_EQ(folder.Content("b.txt"), "plain");
  const Strings names = folder.Names();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "b.txt");
  EXPECT_TRUE(names[1] == "ä.txt" || names[1] == "Ä.txt") << names[1];
  EXPECT_EQ(Column(0)[0], "b.txt");
}
