#include "pipeline/journal.h"

#include <gtest/gtest.h>

#include "handlers/commands.h"
#include "pipeline/execute_undo.h"
#include "pipeline/messages.h"
#include "pipeline/window_state.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

namespace {

const std::string kJournal = "C:\\Users\\me\\AppData\\Local\\VorlanRename\\undo-journal.txt";

std::vector<std::tuple<std::string, std::string, std::string>> Triples(
    const std::vector<UndoEntry>& entries) {
  std::vector<std::tuple<std::string, std::string, std::string>> triples;
  for (const auto& e : entries) triples.emplace_back(e.folder, e.oldName, e.newName);
  return triples;
}

}  // namespace

TEST(JournalFormat, ReadsTheLastRunUpToItsLastWholeLineAndOnlyWellFormedEntries) {
  const std::string header = "VorlanRename-undo\tD:\\w\\\n";
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::tuple<std::string, std::string, std::string>> entries;
  } cases[] = {
      {"empty", "", {}},
      {"header only", header, {}},
      {"one run",
       header + "D:\\w\\\ta.txt\tb.txt\nD:\\w\\\tc\td\n",
       {{"D:\\w\\", "a.txt", "b.txt"}, {"D:\\w\\", "c", "d"}}},
      {"the last run only",
       header + "D:\\w\\\ta\tb\n" + "VorlanRename-undo\tE:\\x\\\n" + "E:\\x\\\t甲\t乙\n",
       {{"E:\\x\\", "甲", "乙"}}},
      {"a cut last line", header + "D:\\w\\\ta\tb\nD:\\w\\\tc\td", {{"D:\\w\\", "a", "b"}}},
      {"a line cut inside its new name", header + "D:\\w\\\ta.txt\tb.tx", {}},
      {"fields missing or extra",
       header + "D:\\w\\\ta\nD:\\w\\\ta\tb\tc\n\tD:\\w\\\ta\tb\nD:\\w\\\ta\tb\n",
       {{"D:\\w\\", "a", "b"}}},
      {"names that are not plain",
       header + "D:\\w\\\t..\\a\tb\nD:\\w\\\ta\tsub\\b\nD:\\w\\\t\tb\nD:\\w\\\ta\tnul.txt\n"
                "D:\\w\\\ta\tb\r\n",
       {}},
      {"a folder without its separator", header + "D:\\w\ta\tb\n", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Triples(ParseJournal(c.text)), c.entries) << c.what;
}

TEST(JournalFormat, WrittenTextReadsBackAsTheSameEntries) {
  const std::vector<UndoEntry> entries = {{"D:\\文件\\", "a b.txt", "第1集.mp4"},
                                          {"D:\\文件\\", "x", "X"}};
  EXPECT_EQ(Triples(ParseJournal(JournalText(entries))), Triples(entries));
  EXPECT_EQ(JournalText({}), "");
}

// A folder, a journal and a run of renames there cut short as by a crash: the process dies
// after `survive` renames, so neither the run's end nor its record in memory is ever written.
// One scene per case of a table.
struct RecoveryScene : PipelineTest {
  void TestBody() override {}
  using PipelineTest::AddFiles;
  using PipelineTest::ExpectItemsKept;
  using PipelineTest::fs;
  using PipelineTest::Names;

  void CrashedRun(const Strings& names, const Strings& proposals, size_t survive) {
    AddFiles(names);
    std::vector<NameRow> rows;
    for (size_t i = 0; i < names.size(); ++i) rows.push_back({names[i], proposals[i]});
    size_t renames = 0;
    fs.refuseRename = [&](const std::string&, const std::string&) { return renames++ >= survive; };
    std::string atCrash;
    {
      RunJournal journal(app);
      ExecuteRenames(fs, kFolder, rows, &journal);
      atCrash = fs.Content(kJournal);
    }
    fs.refuseRename = nullptr;
    fs.WriteFile(kJournal, atCrash);
  }
  // A new program: the undo record comes from the journal alone.
  void RestartAndUndo(const std::string& folder = kFolder) {
    FakeForm newForm;
    AppState restarted{newForm, fs};
    SetTargetFolder(restarted, folder);
    restarted.undo = LoadJournal(fs);
    Dispatch(restarted, Ctl::UndoButton, Event::Clicked);
    shownAfterRestart = newForm.shown;
  }
  void WriteJournal(const std::string& text) { ASSERT_TRUE(fs.WriteFile(JournalPath(fs), text)); }
  std::vector<Message> shownAfterRestart;
};

class JournalRecoveryTest : public RecoveryScene {};

TEST_F(JournalRecoveryTest, UndoAfterACrashRestoresExactlyTheRenamesThatHappened) {
  struct Case {
    Strings names, proposals;
    size_t survive;  // rename attempts before the crash
  } cases[] = {
      {{"a.txt", "b.txt", "c.txt", "d.txt"}, {"1.txt", "2.txt", "3.txt", "4.txt"}, 0},
      {{"a.txt", "b.txt", "c.txt", "d.txt"}, {"1.txt", "2.txt", "3.txt", "4.txt"}, 1},
      {{"a.txt", "b.txt", "c.txt", "d.txt"}, {"1.txt", "2.txt", "3.txt", "4.txt"}, 3},
      {{"a.txt", "b.txt", "c.txt", "d.txt"}, {"1.txt", "2.txt", "3.txt", "4.txt"}, 4},
      // A chain: b moves out of the way first, a takes its name after.
      {{"a.txt", "b.txt", "c.txt"}, {"b.txt", "c.txt", "d.txt"}, 1},
      {{"a.txt", "b.txt", "c.txt"}, {"b.txt", "c.txt", "d.txt"}, 2},
      {{"a.txt", "b.txt"}, {"A.TXT", "B.txt"}, 1},  // letter case only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.proposals[0] + " after " + std::to_string(c.survive));
    RecoveryScene scene;
    scene.CrashedRun(c.names, c.proposals, c.survive);
    scene.RestartAndUndo();
    EXPECT_EQ(scene.Names(), c.names);
    scene.ExpectItemsKept();
    EXPECT_TRUE(scene.shownAfterRestart.empty());
    // What the journal keeps is only what is still left alone on disk.
    for (const UndoEntry& kept : ParseJournal(scene.fs.Content(kJournal)))
      EXPECT_FALSE(UndoableOnDisk(scene.fs, kept)) << kept.oldName;
  }
}

TEST_F(JournalRecoveryTest, ATruncatedLastLineRenamesNothingItDoesNotNameWhole) {
  AddFiles({"x.txt", "y.tx"});
  WriteJournal("VorlanRename-undo\tD:\\work\\\nD:\\work\\\ta.txt\tx.txt\nD:\\work\\\tb.txt\ty.tx");
  RestartAndUndo();
  EXPECT_EQ(Names(), (Strings{"a.txt", "y.tx"}));
  ExpectItemsKept();
}

TEST_F(JournalRecoveryTest, AJournalOfAnotherFolderIsRefusedThere) {
  CrashedRun({"a.txt"}, {"b.txt"}, 1);
  RestartAndUndo("D:\\other\\");
  EXPECT_EQ(shownAfterRestart,
            (std::vector<Message>{messages::Info(
                "现在的路径不是上一步执行时的路径，不予撤回。\r\n上一步执行时的路径：D:\\work\\",
                "提醒：")}));
  EXPECT_EQ(Names(), (Strings{"b.txt"}));
  RestartAndUndo();  // the journal is still there for its own folder
  EXPECT_EQ(Names(), (Strings{"a.txt"}));
}

TEST_F(JournalRecoveryTest, EntriesTheUserChangedSinceAreLeftAlone) {
  AddFiles({"1.txt", "b.txt", "3.txt"});
  // a->1 happened; b->2 never did (b is still there); c->3 happened, then the user made a new c.
  AddFiles({"c.txt"});
  WriteJournal(JournalText(
      {{kFolder, "a.txt", "1.txt"}, {kFolder, "b.txt", "2.txt"}, {kFolder, "c.txt", "3.txt"}}));
  RestartAndUndo();
  EXPECT_EQ(Names(), (Strings{"a.txt", "b.txt", "3.txt", "c.txt"}));
  ExpectItemsKept();
}

class JournalWritingTest : public PipelineTest {
 protected:
  void Preview(const Strings& names, const Strings& proposals) {
    AddFiles(names);
    form.SetRows(names);
    PreviewOn();
    for (size_t row = 0; row < proposals.size(); ++row)
      form.SetCell(static_cast<int>(row), 1, proposals[row]);
  }
  void Execute() { Dispatch(app, Ctl::ExecuteButton, Event::Clicked); }
};

TEST_F(JournalWritingTest, EachEntryIsOnDiskBeforeItsRenameAndARunOfNoRenameKeepsTheLastRun) {
  Preview({"a.txt", "b.txt"}, {"1.txt", "2.txt"});
  std::vector<std::string> journalAtRename;
  fs.refuseRename = [&](const std::string&, const std::string&) {
    journalAtRename.push_back(fs.Content(kJournal));
    return false;
  };
  Execute();
  ASSERT_EQ(journalAtRename.size(), 2u);
  EXPECT_EQ(Triples(ParseJournal(journalAtRename[0])), Triples({{kFolder, "a.txt", "1.txt"}}));
  EXPECT_EQ(Triples(ParseJournal(journalAtRename[1])),
            Triples({{kFolder, "a.txt", "1.txt"}, {kFolder, "b.txt", "2.txt"}}));
  const std::string afterRun = fs.Content(kJournal);
  EXPECT_EQ(afterRun, JournalText(app.undo));

  // Every rename of the next run fails: the journal still holds the run before.
  form.SetRows({"1.txt", "2.txt"});
  form.SetCell(0, 1, "x.txt");
  form.SetCell(1, 1, "y.txt");
  fs.refuseRename = [](const std::string&, const std::string&) { return true; };
  Execute();
  EXPECT_EQ(fs.Content(kJournal), afterRun);

  fs.refuseRename = nullptr;
  Dispatch(app, Ctl::UndoButton, Event::Clicked);
  EXPECT_EQ(fs.Content(std::string(kFolder) + "a.txt"), "content of a.txt");
  EXPECT_EQ(fs.Content(kJournal), "") << "a successful undo empties the journal";
}

TEST_F(JournalWritingTest, AJournalThatCannotBeWrittenIsReportedOnceAndTheRunGoesOn) {
  Preview({"a.txt", "b.txt"}, {"1.txt", "2.txt"});
  fs.refuseWrite = [](const std::string& path) { return path == kJournal; };
  Execute();
  EXPECT_EQ(Names(), (Strings{"1.txt", "2.txt"}));
  ASSERT_EQ(form.shown.size(), 1u);
  EXPECT_EQ(form.shown[0].title, "提醒：");
  Dispatch(app, Ctl::UndoButton, Event::Clicked);  // the record in memory still undoes
  EXPECT_EQ(Names(), (Strings{"a.txt", "b.txt"}));
}
