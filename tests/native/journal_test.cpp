// The journal as a write-ahead record of batches: its text, a crash at any moment of a run,
// two running copies sharing it, the history undone newest first, and its cost in flushes.
#include "pipeline/journal.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "handlers/commands.h"
#include "pipeline/execute_undo.h"
#include "pipeline/messages.h"
#include "pipeline/window_state.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;
using Step = FakeFileSystem::Step;

namespace {

const std::string kJournal = "C:\\Users\\me\\AppData\\Local\\VorlanRename\\undo-journal.txt";
const std::string kOther = "D:\\other\\";

// A batch as (id, state, folder, "old>new" of each entry).
using Shown = std::tuple<int, std::string, std::string, Strings>;
std::vector<Shown> Show(const std::vector<UndoBatch>& history) {
  std::vector<Shown> shown;
  for (const UndoBatch& batch : history) {
    Strings entries;
    for (const UndoEntry& e : batch.entries) {
      EXPECT_EQ(e.folder, batch.folder);
      entries.push_back(e.oldName + ">" + e.newName);
    }
    const char* state = batch.state == UndoBatch::State::Planned ? "planned"
                        : batch.state == UndoBatch::State::Done  ? "done"
                                                                 : "undoing";
    shown.emplace_back(batch.id, state, batch.folder, entries);
  }
  return shown;
}

Message Reminder(const std::string& text) {
  return messages::Info(text, "提醒：");
}

}  // namespace

TEST(JournalFormat, ReadsTheBatchesUpToTheLastWholeLineAndOnlyWellFormedRecords) {
  const std::string header = "VorlanRename-journal\t2\n";
  const std::string batch1 = "batch\t1\tdone\tD:\\w\\\n";
  const std::string oldHeader = "VorlanRename-undo\tD:\\w\\\n";
  struct Case {
    const char* what;
    std::string text;
    std::vector<Shown> batches;
  } cases[] = {
      {"empty", "", {}},
      {"header only", header, {}},
      {"a batch without entries", header + batch1, {}},
      {"three states",
       header + batch1 + "D:\\w\\\ta.txt\tb.txt\nD:\\w\\\tc\td\n" + "batch\t7\tplanned\tE:\\x\\\n" +
           "E:\\x\\\t甲\t乙\n" + "batch\t9\tundoing\tD:\\w\\\nD:\\w\\\te\tf\n",
       {{1, "done", "D:\\w\\", {"a.txt>b.txt", "c>d"}},
        {7, "planned", "E:\\x\\", {"甲>乙"}},
        {9, "undoing", "D:\\w\\", {"e>f"}}}},
      {"a cut last line",
       header + batch1 + "D:\\w\\\ta\tb\nD:\\w\\\tc\td",
       {{1, "done", "D:\\w\\", {"a>b"}}}},
      {"a cut batch line",
       header + batch1 + "D:\\w\\\ta\tb\nbatch\t2\tdo",
       {{1, "done", "D:\\w\\", {"a>b"}}}},
      {"malformed batch lines take their entries along",
       header + "batch\t0\tdone\tD:\\w\\\nD:\\w\\\ta\tb\n" +
           "batch\tx\tdone\tD:\\w\\\nD:\\w\\\ta\tb\n" + "batch\t3\tgone\tD:\\w\\\nD:\\w\\\ta\tb\n" +
           "batch\t4\tdone\tD:\\w\nD:\\w\ta\tb\n",
       {}},
      {"entries of another folder, fields missing or extra, names that are not plain",
       header + batch1 + "E:\\x\\\ta\tb\nD:\\w\\\ta\nD:\\w\\\ta\tb\tc\nD:\\w\\\t..\\a\tb\n" +
           "D:\\w\\\ta\tsub\\b\nD:\\w\\\t\tb\nD:\\w\\\ta\tnul.txt\nD:\\w\\\ta\tb\r\nD:"
           "\\w\\\tok\tyes\n",
       {{1, "done", "D:\\w\\", {"ok>yes"}}}},
      {"an old name that Windows would not give is still a name to go back to",
       header + batch1 + "D:\\w\\\tabc.\tabc_1\nD:\\w\\\tx \tx_1\nD:\\w\\\tp\tq.\n",
       {{1, "done", "D:\\w\\", {"abc.>abc_1", "x >x_1"}}}},
      {"the journal of the version before: its last run, as one done batch",
       oldHeader + "D:\\w\\\ta\tb\n" + "VorlanRename-undo\tE:\\x\\\n" +
           "E:\\x\\\t甲\t乙\nE:\\x\\\tc\td",
       {{1, "done", "E:\\x\\", {"甲>乙"}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Show(ParseJournal(c.text)), c.batches) << c.what;
}

TEST(JournalFormat, WrittenTextReadsBackAsTheSameHistory) {
  const std::vector<UndoBatch> history = {
      {3, UndoBatch::State::Done, "D:\\文件\\", {{"D:\\文件\\", "a b.txt", "第1集.mp4"}}},
      {12, UndoBatch::State::Planned, "E:\\x\\", {{"E:\\x\\", "x", "X"}, {"E:\\x\\", "y", "z"}}},
      {13, UndoBatch::State::Undoing, "E:\\x\\", {{"E:\\x\\", "1", "2"}}},
  };
  const std::string text = JournalText(history);
  EXPECT_EQ(text.substr(0, text.find('\n')), "VorlanRename-journal\t2");
  EXPECT_EQ(Show(ParseJournal(text)), Show(history));
}

// Two folders with files, a window over each of one or more running copies of the program
// sharing one disk, and the journal between them.
class JournalTest : public PipelineTest {
 public:
  using PipelineTest::app;
  using PipelineTest::ExpectItemsKept;
  using PipelineTest::fs;
  using PipelineTest::Names;
  JournalTest() {
    AddFiles({"a.txt", "b.txt", "c.txt", "d.txt"});
    fs.AddFolder("D:\\other");
    for (const char* name : {"x.txt", "y.txt"}) fs.AddFile(kOther + name, name);
  }
  struct Copy {
    explicit Copy(FakeFileSystem& fs) : app{form, fs} { app.undo = LoadJournal(fs); }
    FakeForm form;
    AppState app;
  };
  static void Click(AppState& app, Ctl control) { Dispatch(app, control, Event::Clicked); }
  // "最尾部加" of `text` to every file of the folder.
  static void AddAtEnd(AppState& app, const std::string& folder, const std::string& text) {
    SetTargetFolder(app, folder);
    SetPreviewMode(app, false);
    dynamic_cast<FakeForm&>(app.form).SetText(Ctl::AddAtEndEdit, text);
    Click(app, Ctl::AddAtEndButton);
  }
  // The preview of the folder's files with these proposals, executed.
  static void Execute(AppState& app, FakeFileSystem& fs, const std::string& folder,
                      const Strings& proposals) {
    FakeForm& form = dynamic_cast<FakeForm&>(app.form);
    SetTargetFolder(app, folder);
    if (form.ColumnCount() < 2) {
      SetPreviewMode(app, true);
      form.InsertColumn(1, "更名后的效果", 380);
    }
    std::vector<ListedItem> listing;
    for (const std::string& name : fs.Names(folder)) listing.push_back({name, false, 0, 0, true});
    app.rows.Fill(std::move(listing));
    size_t next = 0;
    app.rows.ApplyStep(
        [&](const RenameItem&) { return next < proposals.size() ? proposals[next++] : ""; }, false);
    Click(app, Ctl::ExecuteButton);
  }
  static void Undo(AppState& app, const std::string& folder) {
    SetTargetFolder(app, folder);
    Click(app, Ctl::UndoButton);
  }
  std::vector<Shown> JournalNow() const { return Show(ParseJournal(fs.Content(kJournal))); }
  Strings Others() const { return fs.Names(kOther); }
};

// One scene per case of a table.
struct JournalScene : JournalTest {
  void TestBody() override {}
};

// A run ends at a chosen moment, as when the process is killed or the system fails there: the
// fake throws, and nothing of the run's end is carried out. A new program over the same disk
// then finds every earlier batch as it was and undoes exactly the renames that happened.
TEST_F(JournalTest, AfterACrashAtAnyMomentEarlierBatchesStayAndTheCrashedRunIsUndoneExactly) {
  // Swaps: two cycles, each through a temporary name (six renames).
  enum class Run { Direct, Execute, Swaps, Undo };
  struct CrashPoint {
    const char* what;
    Step step;
    int nth;  // the crash comes at the nth time of `step` in the run
  } points[] = {
      {"before the record is in place", Step::NewFileWritten, 1},
      {"after the record is in place", Step::Replaced, 1},
      {"after 1 rename", Step::Renamed, 1},
      {"after 3 renames", Step::Renamed, 3},
      {"after 4 renames", Step::Renamed, 4},
      {"inside the final rewrite", Step::NewFileWritten, 2},
      {"after the final rewrite", Step::Replaced, 2},
  };
  const Strings original = {"a.txt", "b.txt", "c.txt", "d.txt"};
  for (Run run : {Run::Direct, Run::Execute, Run::Swaps, Run::Undo}) {
    for (const CrashPoint& point : points) {
      SCOPED_TRACE(std::to_string(static_cast<int>(run)) + ": " + point.what);
      JournalScene scene;
      AppState& app = scene.app;
      FakeFileSystem& fs = scene.fs;
      // The earlier batches: one in another folder, and for an undo the run it undoes.
      Execute(app, fs, kOther, {"y.txt", "z.txt"});  // a chain: y moves first
      ASSERT_EQ(scene.Others(), (Strings{"y.txt", "z.txt"}));
      if (run == Run::Undo) Execute(app, fs, kFolder, {"b.txt", "c.txt", "e.txt", "D.TXT"});
      const std::vector<Shown> earlier = scene.JournalNow();
      ASSERT_EQ(earlier.size(), run == Run::Undo ? 2u : 1u);

      int seen = 0;
      fs.onStep = [&](Step step) {
        if (step == point.step && ++seen == point.nth) throw FakeFileSystem::SimulatedCrash{};
      };
      const auto crash = [&] {
        switch (run) {
          case Run::Direct:
            return AddAtEnd(app, kFolder, "_1");
          case Run::Execute:
            return Execute(app, fs, kFolder, {"b.txt", "c.txt", "e.txt", "D.TXT"});
          case Run::Swaps:
            return Execute(app, fs, kFolder, {"b.txt", "a.txt", "d.txt", "c.txt"});
          case Run::Undo:
            return Undo(app, kFolder);
        }
      };
      EXPECT_THROW(crash(), FakeFileSystem::SimulatedCrash);
      fs.onStep = nullptr;

      const std::vector<Shown> afterCrash = scene.JournalNow();
      EXPECT_EQ(afterCrash.front(), earlier.front()) << "the other folder's batch";
      JournalTest::Copy restarted(fs);
      Undo(restarted.app, kFolder);
      EXPECT_EQ(scene.Names(), original);
      scene.ExpectItemsKept();
      // Nothing is left to undo here when the run crashed before its record was in place, or
      // when the undo had ended but for its box.
      const bool recorded = run == Run::Undo
                                ? !(point.step == Step::Replaced && point.nth == 2)
                                : !(point.step == Step::NewFileWritten && point.nth == 1);
      const std::vector<Message> boxes = {Reminder(
          "现在的路径不是上一步执行时的路径，不予撤回。\r\n上一步执行时的路径：" + kOther)};
      EXPECT_EQ(restarted.form.shown, recorded ? std::vector<Message>{} : boxes);
      // The other folder's batch is undone there as ever.
      EXPECT_EQ(scene.JournalNow(), (std::vector<Shown>{earlier.front()}));
      Undo(restarted.app, kOther);
      EXPECT_EQ(scene.Others(), (Strings{"x.txt", "y.txt"}));
      EXPECT_TRUE(scene.JournalNow().empty());
    }
  }
}

TEST_F(JournalTest, TwoCopiesInterleavingTheirRunsKeepEachOthersBatches) {
  Copy b(fs);
  // B's whole run comes in the middle of A's: after A's plan is written and one rename done.
  int renames = 0;
  fs.onStep = [&](Step step) {
    if (step == Step::Renamed && ++renames == 1) AddAtEnd(b.app, kOther, "_b");
  };
  AddAtEnd(app, kFolder, "_a");
  fs.onStep = nullptr;
  EXPECT_EQ(Names(), (Strings{"a_a.txt", "b_a.txt", "c_a.txt", "d_a.txt"}));
  EXPECT_EQ(Others(), (Strings{"x_b.txt", "y_b.txt"}));
  const std::vector<Shown> both = JournalNow();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(std::get<0>(both[0]), 1);  // A planned first
  EXPECT_EQ(std::get<2>(both[0]), kFolder);
  EXPECT_EQ(std::get<0>(both[1]), 2);
  EXPECT_EQ(std::get<2>(both[1]), kOther);

  // A run of B that renames nothing (every rename fails) erases nothing.
  fs.refuseRename = [](const std::string&, const std::string&) { return true; };
  AddAtEnd(b.app, kFolder, "_c");
  fs.refuseRename = nullptr;
  EXPECT_EQ(JournalNow(), both);

  // Each copy undoes what the journal holds for its folder, also the other copy's batch.
  Undo(b.app, kFolder);
  EXPECT_EQ(Names(), (Strings{"a.txt", "b.txt", "c.txt", "d.txt"}));
  Undo(app, kOther);
  EXPECT_EQ(Others(), (Strings{"x.txt", "y.txt"}));
  EXPECT_TRUE(JournalNow().empty());
  for (const Message& box : b.form.shown) EXPECT_EQ(box.text.find("撤回记录"), std::string::npos);
}

TEST_F(JournalTest, WhileAnotherCopyHoldsTheJournalARunGoesOnWithItsHistoryInMemory) {
  Copy b(fs);
  bool once = true;
  fs.onStep = [&](Step step) {
    if (step != Step::NewFileWritten || !std::exchange(once, false)) return;
    AddAtEnd(b.app, kOther, "_b");  // A holds the lock now
  };
  AddAtEnd(app, kFolder, "_a");
  fs.onStep = nullptr;
  EXPECT_EQ(Others(), (Strings{"x_b.txt", "y_b.txt"}));
  ASSERT_EQ(b.form.shown.size(), 3u);  // the question, this box, the count
  EXPECT_EQ(b.form.shown[1].text,
            "撤回记录写不进去，改名照常进行。\r\n程序关闭以后就撤不回这一步了。");
  EXPECT_EQ(JournalNow().size(), 1u);  // A's batch
  Undo(b.app, kOther);                 // from B's memory
  EXPECT_EQ(Others(), (Strings{"x.txt", "y.txt"}));
  Undo(b.app, kFolder);  // B sees A's batch on disk
  EXPECT_EQ(Names(), (Strings{"a.txt", "b.txt", "c.txt", "d.txt"}));
}

TEST_F(JournalTest, TheHistoryIsUndoneNewestFirstForEachFolderAlsoAfterARestart) {
  const Strings original = Names();
  AddAtEnd(app, kFolder, "_1");
  AddAtEnd(app, kOther, "_o");
  AddAtEnd(app, kFolder, "_2");
  AddAtEnd(app, kFolder, "_3");
  EXPECT_EQ(Names(), (Strings{"a_1_2_3.txt", "b_1_2_3.txt", "c_1_2_3.txt", "d_1_2_3.txt"}));
  form.shown.clear();
  Undo(app, kFolder);
  EXPECT_EQ(Names(), (Strings{"a_1_2.txt", "b_1_2.txt", "c_1_2.txt", "d_1_2.txt"}));

  Copy restarted(fs);
  Undo(restarted.app, kFolder);
  EXPECT_EQ(Names(), (Strings{"a_1.txt", "b_1.txt", "c_1.txt", "d_1.txt"}));
  Undo(restarted.app, kFolder);  // the other folder's batch between them is passed over
  EXPECT_EQ(Names(), original);
  ExpectItemsKept();
  EXPECT_TRUE(restarted.form.shown.empty());
  Undo(restarted.app, kFolder);
  EXPECT_EQ(restarted.form.shown,
            (std::vector<Message>{Reminder(
                "现在的路径不是上一步执行时的路径，不予撤回。\r\n上一步执行时的路径：" + kOther)}));
  Undo(restarted.app, kOther);
  Undo(restarted.app, kOther);
  EXPECT_EQ(restarted.form.shown.back(), Reminder("你都没改过，撤什么？"));
  EXPECT_EQ(Others(), (Strings{"x.txt", "y.txt"}));
}

TEST_F(JournalTest, TheJournalKeepsTheFiftyNewestBatches) {
  for (int run = 1; run <= 52; ++run) AddAtEnd(app, kOther, "_");
  const std::vector<Shown> history = JournalNow();
  ASSERT_EQ(history.size(), 50u);
  EXPECT_EQ(std::get<0>(history.front()), 3);
  EXPECT_EQ(std::get<0>(history.back()), 52);
  EXPECT_EQ(app.undo.size(), 50u);
}

TEST_F(JournalTest, ARunOfAThousandRenamesFlushesTwiceAndSoDoesItsUndo) {
  fs.AddFolder("D:\\many");
  Strings names, proposals;
  for (int i = 0; i < 1000; ++i) {
    names.push_back(std::to_string(i) + ".txt");
    proposals.push_back("n" + names.back());
    fs.AddFile("D:\\many\\" + names.back());
  }
  const struct {
    const char* what;
    std::function<void()> run;
  } runs[] = {
      {"direct run", [&] { AddAtEnd(app, "D:\\many\\", "_1"); }},
      {"undo", [&] { Undo(app, "D:\\many\\"); }},
      {"execute", [&] { Execute(app, fs, "D:\\many\\", proposals); }},
      {"undo", [&] { Undo(app, "D:\\many\\"); }},
  };
  for (const auto& r : runs) {
    fs.flushes = 0;
    r.run();
    EXPECT_EQ(fs.flushes, 2) << r.what;
  }
  EXPECT_EQ(fs.Names("D:\\many\\"), names);
}

TEST_F(JournalTest, AJournalOfTheVersionBeforeIsUndoneAfterTheUpdate) {
  Execute(app, fs, kFolder, {"1.txt", "2.txt", "c.txt", "d.txt"});
  fs.WriteFile(
      kJournal,
      "VorlanRename-undo\tD:\\work\\\nD:\\work\\\ta.txt\t1.txt\nD:\\work\\\tb.txt\t2.txt\n");
  Copy updated(fs);
  Undo(updated.app, kFolder);
  EXPECT_EQ(Names(), (Strings{"a.txt", "b.txt", "c.txt", "d.txt"}));
  EXPECT_TRUE(updated.form.shown.empty());
}

TEST_F(JournalTest, AJournalThatCannotBeWrittenIsReportedOnceAndUndoWorksFromMemory) {
  fs.refuseWrite = [](const std::string& path) { return path == kJournal; };
  Execute(app, fs, kFolder, {"1.txt", "2.txt", "c.txt", "d.txt"});
  EXPECT_EQ(Names(), (Strings{"1.txt", "2.txt", "c.txt", "d.txt"}));
  ASSERT_EQ(form.shown.size(), 1u);
  EXPECT_EQ(form.shown[0],
            Reminder("撤回记录写不进去，改名照常进行。\r\n程序关闭以后就撤不回这一步了。"));
  Undo(app, kFolder);
  EXPECT_EQ(Names(), (Strings{"a.txt", "b.txt", "c.txt", "d.txt"}));
  EXPECT_EQ(form.shown.size(), 1u);
}
