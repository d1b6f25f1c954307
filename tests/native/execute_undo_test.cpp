#include "pipeline/execute_undo.h"

#include <gtest/gtest.h>

#include "handlers/commands.h"
#include "pipeline/messages.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

namespace {
Message Reminder(const std::string& text) {
  return messages::Info(text, "提醒：");
}
const Message kNothingRecorded = Reminder("你都没改过，撤什么？");
const Message kNoFolder = Reminder("路径都是空的，改什么？请选择路径");
}  // namespace

// Preview mode with the rows of the target folder and proposals beside them.
class ExecuteUndoTest : public PipelineTest {
 protected:
  void Preview(const Strings& names, const Strings& proposals) {
    AddFiles(names);
    if (form.ColumnCount() < 2) PreviewOn();
    ShowAsRows(names);
    Propose(proposals);
  }
  void Execute() { Dispatch(app, Ctl::ExecuteButton, Event::Clicked); }
  void Undo() { Dispatch(app, Ctl::UndoButton, Event::Clicked); }
  std::vector<std::pair<std::string, std::string>> Record() const {
    std::vector<std::pair<std::string, std::string>> record;
    for (const auto& entry : NewestRecord()) {
      EXPECT_EQ(entry.folder, kFolder);
      record.emplace_back(entry.oldName, entry.newName);
    }
    return record;
  }
};

TEST_F(ExecuteUndoTest, ExecuteThenUndoRestoresNamesOnDiskAndInTheRows) {
  Preview({"b.txt", "a.txt"}, {"2.txt", "1.txt"});
  Execute();
  EXPECT_EQ(Names(), (Strings{"2.txt", "1.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.Column(0), (Strings{"2.txt", "1.txt"}));
  EXPECT_EQ(form.Column(1), (Strings{"", ""}));
  EXPECT_EQ(Record(), (decltype(Record()){{"b.txt", "2.txt"}, {"a.txt", "1.txt"}}));
  EXPECT_TRUE(form.shown.empty());

  Undo();
  EXPECT_EQ(Names(), (Strings{"b.txt", "a.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.Column(0), (Strings{"b.txt", "a.txt"}));
  EXPECT_TRUE(form.shown.empty());
  // Undone entries are gone: a second undo has nothing to rename.
  Undo();
  EXPECT_EQ(form.shown, (std::vector<Message>{kNothingRecorded}));
  EXPECT_EQ(fs.renameCalls.size(), 4u);
}

TEST_F(ExecuteUndoTest, IncompleteProposalsAreRefusedAndKeepThePreviousRecord) {
  Preview({"a.txt", "b.txt"}, {"x.txt", "y.txt"});
  Execute();
  const auto record = Record();
  struct Case {
    Strings rows, proposals;
    Message box;
  } cases[] = {
      {{"x.txt", "y.txt"},
       {"", ""},
       Reminder("开了预览界面以后，必须先预览，\r\n请重新点左边的按钮进行预览！")},
      {{"", ""}, {"p.txt", ""}, Reminder("没有发生任何变化。\r\n请仔细排查问题，重新操作!")},
      {{"x.txt", "y.txt"},
       {"p.txt", ""},
       Reminder("上一步的文件名和预览文件名的个数不相等，不予执行,\r\n请仔细排查问题，重新操作!")},
  };
  for (const auto& c : cases) {
    form.shown.clear();
    ShowAsRows(c.rows);
    Propose(c.proposals);
    Execute();
    EXPECT_EQ(form.shown, (std::vector<Message>{c.box}));
  }
  EXPECT_EQ(Names(), (Strings{"x.txt", "y.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(Record(), record);  // a double click on execute does not lose the undo
}

TEST_F(ExecuteUndoTest, AnExecuteThatRenamesNothingKeepsThePreviousRecord) {
  Preview({"a.txt", "b.txt"}, {"x.txt", "y.txt"});
  Execute();
  const auto record = Record();
  struct Case {
    const char* why;
    Strings rows, proposals;
  } cases[] = {
      {"stale rows", {"a.txt", "b.txt"}, {"p.txt", "q.txt"}},
      {"every new name taken", {"x.txt"}, {"y.txt"}},
      {"every proposal unchanged", {"x.txt", "y.txt"}, {"x.txt", "y.txt"}},
  };
  for (const auto& c : cases) {
    ShowAsRows(c.rows);
    Propose(c.proposals);
    Execute();
    EXPECT_EQ(Record(), record) << c.why;
  }
  Undo();  // the way back from the last real execute is still there
  EXPECT_EQ(Names(), (Strings{"a.txt", "b.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.Column(0), (Strings{"a.txt", "b.txt"}));
}

TEST_F(ExecuteUndoTest, NoFolderRenamesNothingAndSaysSo) {
  Preview({"a.txt"}, {"b.txt"});
  for (const std::string folder : {"", "\\"}) {
    form.shown.clear();
    SetTargetFolder(app, folder);
    Execute();
    EXPECT_EQ(form.shown, (std::vector<Message>{kNoFolder}));
    EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), "");
    EXPECT_TRUE(fs.renameCalls.empty());
    EXPECT_EQ(form.Column(1), (Strings{"b.txt"}));
  }
}

TEST_F(ExecuteUndoTest, AFailedRenameKeepsItsRowAndIsNotRecorded) {
  Preview({"a.txt", "b.txt", "c.txt"}, {"1.txt", "2.txt", "3.txt"});
  fs.refuseRename = [](const std::string& from, const std::string&) {
    return from == "D:\\work\\b.txt";  // in use
  };
  Execute();
  EXPECT_EQ(Names(), (Strings{"1.txt", "b.txt", "3.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.Column(0), (Strings{"1.txt", "b.txt", "3.txt"}));
  EXPECT_EQ(form.Column(1), (Strings{"", "2.txt", ""}));
  EXPECT_EQ(Record(), (decltype(Record()){{"a.txt", "1.txt"}, {"c.txt", "3.txt"}}));

  Undo();
  EXPECT_EQ(Names(), (Strings{"a.txt", "b.txt", "c.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.Column(0), (Strings{"a.txt", "b.txt", "c.txt"}));
  EXPECT_EQ(form.Column(1), (Strings{"", "2.txt", ""}));  // undo leaves proposals alone
}

TEST_F(ExecuteUndoTest, ChainsGoThroughInAnyRowOrderAndComeBackWhole) {
  struct Case {
    Strings names, proposals, after;
  } cases[] = {
      {{"a", "b"}, {"b", "c"}, {"b", "c"}},  // a->b waits for b->c
      {{"b", "a"}, {"c", "b"}, {"c", "b"}},
      {{"1", "2", "3"}, {"2", "3", "4"}, {"2", "3", "4"}},  // a shifted sequence
  };
  for (const auto& c : cases) {
    fs = FakeFileSystem();
    fs.AddFolder("D:\\work");
    Preview(c.names, c.proposals);
    Execute();
    EXPECT_EQ(form.Column(0), c.after);
    EXPECT_EQ(form.Column(1), Strings(c.names.size(), ""));
    Undo();
    EXPECT_EQ(Names(), c.names);
    EXPECT_EQ(form.Column(0), c.names);
    EXPECT_TRUE(form.shown.empty());
    EXPECT_TRUE(app.undo.empty());
  }
}

// A swap goes through a temporary name, recorded as a step of the batch; two rows proposing
// the same name (letter case aside) both stay, each saying which row it clashes with.
TEST_F(ExecuteUndoTest, SwapsGoThroughAndRowsProposingTheSameNameBothStay) {
  Preview({"a", "b", "c", "d"}, {"b", "a", "x", "X"});
  EXPECT_EQ(form.marked, (std::set<int>{2, 3}));
  EXPECT_EQ(form.tips[2], "新名字和第4行的相同");
  Execute();
  EXPECT_EQ(Names(), (Strings{"b", "a", "c", "d"}));
  ExpectItemsKept();
  EXPECT_EQ(form.Column(0), (Strings{"b", "a", "c", "d"}));
  EXPECT_EQ(form.Column(1), (Strings{"", "", "x", "X"}));
  EXPECT_EQ(Record(), (decltype(Record()){{"a", "~vr-1-a"}, {"b", "a"}, {"~vr-1-a", "b"}}));
  Undo();
  EXPECT_EQ(Names(), (Strings{"a", "b", "c", "d"}));
  ExpectItemsKept();
  EXPECT_EQ(form.Column(0), (Strings{"a", "b", "c", "d"}));
}

TEST_F(ExecuteUndoTest, AProposalEqualToTheNameIsDoneWithoutARename) {
  Preview({"a.txt", "b.txt"}, {"a.txt", "c.txt"});
  Execute();
  EXPECT_EQ(form.Column(0), (Strings{"a.txt", "c.txt"}));
  EXPECT_EQ(form.Column(1), (Strings{"", ""}));
  EXPECT_EQ(Record(), (decltype(Record()){{"b.txt", "c.txt"}}));
  EXPECT_EQ(fs.renameCalls.size(), 1u);
}

TEST_F(ExecuteUndoTest, UndoGoesByNamesAfterTheListWasRefilledOrCleared) {
  Preview({"1.txt", "2.txt", "10.txt"}, {"b.txt", "a.txt", "c.txt"});
  Execute();
  // The refilled list is sorted anew: row positions no longer match the execution.
  ShowAsRows({"a.txt", "b.txt", "c.txt"});
  Undo();
  EXPECT_EQ(Names(), (Strings{"1.txt", "2.txt", "10.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.Column(0), (Strings{"2.txt", "1.txt", "10.txt"}));

  ShowAsRows({"1.txt"});
  Propose({"one.txt"});
  Execute();
  Dispatch(app, Ctl::ClearNameListButton, Event::Clicked);  // "清空列表框"
  Undo();
  EXPECT_EQ(Names(), (Strings{"1.txt", "2.txt", "10.txt"}));
  ExpectItemsKept();
  EXPECT_TRUE(form.shown.empty());
}

TEST_F(ExecuteUndoTest, UndoLeavesWhatChangedSinceAndSaysHowMany) {
  Preview({"a.txt", "b.txt", "c.txt", "d.txt"}, {"w.txt", "x.txt", "y.txt", "z.txt"});
  Execute();
  fs.AddFile("D:\\work\\a.txt", "a new file that took the old name");
  fs.Rename("D:\\work\\x.txt", "D:\\work\\moved.txt");  // changed since
  fs.Rename("D:\\work\\y.txt", "D:\\work\\c.txt");      // put back by hand: not a failure
  Undo();
  EXPECT_EQ(Names(), (Strings{"w.txt", "moved.txt", "c.txt", "d.txt", "a.txt"}));
  EXPECT_EQ(fs.Content("D:\\work\\a.txt"), "a new file that took the old name");
  EXPECT_EQ(
      form.shown,
      (std::vector<Message>{Reminder("有2个文件没能撤回（它们在改名以后又被改动或删除了）")}));
  EXPECT_TRUE(app.undo.empty()) << "an undo that ran through takes its batch away";
}

TEST_F(ExecuteUndoTest, UndoRefusesWithoutFolderRecordOrInAnotherFolder) {
  Undo();
  EXPECT_EQ(form.shown.back(), kNothingRecorded);

  Preview({"a.txt"}, {"b.txt"});
  Execute();
  struct Case {
    std::string folder, folderAfter;
    Message box;
  } cases[] = {
      {"", "", kNoFolder},
      {"\\", "", kNoFolder},
      {"D:\\other\\", "D:\\other\\",
       Reminder("现在的路径不是上一步执行时的路径，不予撤回。\r\n上一步执行时的路径：D:\\work\\")},
  };
  for (const auto& c : cases) {
    form.shown.clear();
    SetTargetFolder(app, c.folder);
    Undo();
    EXPECT_EQ(form.shown, (std::vector<Message>{c.box})) << c.folder;
    EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), c.folderAfter);
  }
  EXPECT_EQ(Names(), (Strings{"b.txt"}));
  ExpectItemsKept();

  form.shown.clear();
  SetTargetFolder(app, "d:\\WORK\\");  // the same folder as Windows sees it
  Undo();
  EXPECT_EQ(Names(), (Strings{"a.txt"}));
  ExpectItemsKept();
  EXPECT_TRUE(form.shown.empty());
}

TEST_F(ExecuteUndoTest, UndoWorksForFoldersAndAfterAnExtensionChange) {
  AddFolders({"album"});
  Preview({"a.txt"}, {"a.md"});
  Execute();
  FoldersKind();  // the item kind no longer matters: undo goes by the recorded names
  Undo();
  EXPECT_EQ(Names(), (Strings{"a.txt", "album"}));
  ExpectItemsKept();

  ShowAsRows({"album"});
  Propose({"album 2023"});
  Execute();
  Undo();
  EXPECT_EQ(Names(), (Strings{"a.txt", "album"}));
  ExpectItemsKept();
  EXPECT_EQ(form.Column(0), (Strings{"album"}));
}

// Undo over a record alone, as a caller keeps names outside the window.
TEST_F(ExecuteUndoTest, UndoRenamesBackLastFirstAndShowsTheNamesInTheRows) {
  AddFiles({"a.txt", "b.txt"});
  ASSERT_TRUE(fs.Rename(std::string(kFolder) + "b.txt", std::string(kFolder) + "c.txt"));
  ASSERT_TRUE(fs.Rename(std::string(kFolder) + "a.txt", std::string(kFolder) + "b.txt"));
  const std::vector<UndoEntry> done = {{kFolder, "b.txt", "c.txt"}, {kFolder, "a.txt", "b.txt"}};
  // Undo last rename first; the restored names land in the first row showing the new one.
  std::vector<std::string> shown = {"x.txt", "b.txt", "c.txt", "b.txt"};
  const UndoOutcome outcome = UndoRenames(fs, {1, UndoBatch::State::Done, kFolder, done}, shown);
  EXPECT_EQ(outcome.undone, 2);
  EXPECT_EQ(outcome.notUndone, 0);
  EXPECT_TRUE(outcome.notReached.empty());
  EXPECT_EQ(shown, (Strings{"x.txt", "a.txt", "b.txt", "b.txt"}));
  ExpectFolder();
}

TEST_F(ExecuteUndoTest, TheProgressOfAChainCountsEachRowOnce) {
  Preview({"a", "b", "c", "d"}, {"b", "c", "d", "e"});  // each row waits for the next
  Execute();
  EXPECT_EQ(Names(), (Strings{"b", "c", "d", "e"}));
  EXPECT_EQ(form.progress, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
  EXPECT_EQ(fs.renameCalls.size(), 4u);
}

// Windows folds letters of every script when it compares names: a change of letter case only is
// a rename of the item to itself, made and undone like any other, and never refused because its
// own item seems to hold the new name.
TEST_F(ExecuteUndoTest, CaseOnlyRenamesInEveryScriptAreExecutedAndUndone) {
  const Strings names = {"ä.txt", "σοφία.txt", "жук.txt", "ａｂ.txt", "Éa.txt", "x.txt"};
  const Strings upper = {"Ä.txt", "ΣΟΦΊΑ.txt", "ЖУК.txt", "ＡＢ.txt", "éA.txt", "X.TXT"};
  Preview(names, upper);
  Execute();
  EXPECT_EQ(Names(), upper);
  EXPECT_EQ(form.Column(0), upper);
  ExpectItemsKept();
  EXPECT_TRUE(form.shown.empty());
  for (int row = 0; row < form.RowCount(); ++row) EXPECT_FALSE(form.RowMarked(row)) << row;

  Undo();
  EXPECT_EQ(Names(), names);
  EXPECT_EQ(form.Column(0), names);
  ExpectItemsKept();
  EXPECT_TRUE(form.shown.empty());
}
