// Long runs report how far they are, and the user can stop them between two renames: exactly
// the renames done are reported, recorded, journaled and undone.
#include <gtest/gtest.h>

#include "handlers/commands.h"
#include "pipeline/journal.h"
#include "pipeline/messages.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;
using Record = std::vector<std::pair<std::string, std::string>>;

namespace {

const Strings kNames = {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"};
const Strings kRenamed = {"a_1.txt", "b_1.txt", "c_1.txt", "d_1.txt", "e_1.txt"};
const Message kStop = messages::ConfirmStop();

Message Count(int renamed) {
  return messages::RenamedCount(renamed, Icon::Information);
}

// The user asks to stop once `k` renames are done; k = 5 comes after the last one.
const int kStopsAfter[] = {0, 1, 3, 5};

}  // namespace

class StoppedRunTest : public PipelineTest, public ::testing::WithParamInterface<int> {
 protected:
  int k() const { return GetParam(); }
  bool stops() const { return k() < static_cast<int>(kNames.size()); }
  // The names after k renames: the first k renamed, the rest as they were.
  Strings NamesAfter(int renamed) const {
    Strings names = kNames;
    for (int i = 0; i < renamed; ++i) names[i] = kRenamed[i];
    return names;
  }
  Record FirstRenames(int count) const {
    Record record;
    for (int i = 0; i < count; ++i) record.emplace_back(kNames[i], kRenamed[i]);
    return record;
  }
  Record UndoRecord() const {
    Record record;
    for (const UndoEntry& entry : NewestRecord()) record.emplace_back(entry.oldName, entry.newName);
    return record;
  }
  Record Journal() const {
    Record record;
    const std::string path = "C:\\Users\\me\\AppData\\Local\\VorlanRename\\undo-journal.txt";
    const std::vector<UndoBatch> history = ParseJournal(fs.Content(path));
    if (history.empty()) return record;
    for (const UndoEntry& entry : history.back().entries)
      record.emplace_back(entry.oldName, entry.newName);
    return record;
  }
  void Preview() {
    AddFiles(kNames);
    PreviewOn();
    ShowAsRows(kNames);
    Propose(kRenamed);
  }
  void Click(Ctl control) { Dispatch(app, control, Event::Clicked); }
  // What every stopped run shares: the names on disk, the record, its journal, and a run that
  // ended without closing the window.
  void ExpectStoppedAfterK() {
    EXPECT_EQ(Names(), NamesAfter(k()));
    ExpectItemsKept();
    EXPECT_EQ(UndoRecord(), FirstRenames(k()));
    EXPECT_EQ(Journal(), FirstRenames(k()));
    ASSERT_FALSE(form.runsEnded.empty());
    EXPECT_FALSE(form.runsEnded.back());
  }
  // Undo restores exactly the renames done, and nothing is left to undo.
  void ExpectUndoRestoresThem() {
    form.stopAt.reset();
    form.shown.clear();
    Click(Ctl::UndoButton);
    EXPECT_EQ(Names(), kNames);
    ExpectItemsKept();
    EXPECT_TRUE(app.undo.empty());
    EXPECT_TRUE(Journal().empty());
  }
};

TEST_P(StoppedRunTest, ADirectRunDoesAndReportsExactlyTheRenamesBeforeTheStop) {
  AddFiles(kNames);
  form.SetText(Ctl::AddAtEndEdit, "_1");
  form.stopAt = k();
  Click(Ctl::AddAtEndButton);
  ExpectStoppedAfterK();
  std::vector<Message> boxes = {messages::ConfirmRename()};
  if (stops()) boxes.push_back(kStop);
  boxes.push_back(Count(k()));
  EXPECT_EQ(form.shown, boxes);
  // The progress counts the listed items, one report before each rename.
  ASSERT_FALSE(form.progress.empty());
  EXPECT_EQ(form.progress.front(), std::make_pair(0, 5));
  EXPECT_EQ(form.progress.back(), std::make_pair(stops() ? k() : 4, 5));
  ExpectUndoRestoresThem();
}

TEST_P(StoppedRunTest, AnExecuteDoesExactlyTheRenamesBeforeTheStopAndKeepsTheRestProposed) {
  Preview();
  form.stopAt = k();
  Click(Ctl::ExecuteButton);
  ExpectStoppedAfterK();
  EXPECT_EQ(form.Column(0), NamesAfter(k()));
  Strings proposals(5, "");
  for (int row = k(); row < 5; ++row) proposals[row] = kRenamed[row];
  EXPECT_EQ(form.Column(1), proposals);
  // An execute that ran through shows no box, as always; a stopped one says how far it went.
  const std::vector<Message> boxes = {kStop, Count(k())};
  EXPECT_EQ(form.shown, stops() ? boxes : std::vector<Message>{});
  ExpectUndoRestoresThem();
}

TEST_P(StoppedRunTest, AStoppedUndoKeepsTheRenamesItDidNotReachForTheNextUndo) {
  Preview();
  Click(Ctl::ExecuteButton);
  ASSERT_EQ(Names(), kRenamed);
  form.stopAt = k();
  Click(Ctl::UndoButton);
  // Undo goes last rename first: the last k are back.
  const int kept = 5 - k();
  EXPECT_EQ(Names(), NamesAfter(stops() ? kept : 0));
  EXPECT_EQ(UndoRecord(), FirstRenames(stops() ? kept : 0));
  EXPECT_EQ(Journal(), FirstRenames(stops() ? kept : 0));
  if (stops()) {
    EXPECT_EQ(form.shown,
              (std::vector<Message>{
                  kStop, messages::RenamedCount(k(), Icon::Information, "个文件被撤回")}));
  } else {
    EXPECT_TRUE(form.shown.empty());
  }
  ExpectUndoRestoresThem();
}

TEST_P(StoppedRunTest, TestItemsStopAfterTheItemsMade) {
  AddFiles(kNames);
  form.SetRows(kNames);
  fs.AddFolder("D:\\made");
  form.SetText(Ctl::TestItemFolderEdit, "D:\\made");
  form.SetText(Ctl::TestItemExtensionEdit, ".mp4");
  form.stopAt = k();
  Click(Ctl::CreateTestItemsButton);
  Strings made;
  for (int i = 0; i < k(); ++i) made.push_back(kNames[i].substr(0, 1) + ".mp4");
  EXPECT_EQ(fs.Names("D:\\made\\"), made);
  ASSERT_FALSE(form.shown.empty());
  EXPECT_EQ(form.shown.back().text,
            k() ? "成功创建" + std::to_string(k()) + "个文件夹" : std::string("什么都没有创建"));
}

INSTANTIATE_TEST_SUITE_P(AfterK, StoppedRunTest, ::testing::ValuesIn(kStopsAfter));

struct StopAnswerCase {
  const char* what;
  StopRequest request;
  Answer answer;
  int renamed;
  bool closes;
};
void PrintTo(const StopAnswerCase& c, std::ostream* out) {
  *out << c.what;
}

class StopAnswerTest : public PipelineTest, public ::testing::WithParamInterface<StopAnswerCase> {};

// Esc and closing the window both ask; Cancel goes on, OK stops after the current rename, and a
// confirmed close is done by the end of the run, never from within the running handler.
TEST_P(StopAnswerTest, TheAnswerDecidesTheRunAndTheClose) {
  const StopAnswerCase& c = GetParam();
  AddFiles(kNames);
  form.SetText(Ctl::AddAtEndEdit, "_1");
  form.stopAt = 2;
  form.stopRequest = c.request;
  form.answers = {Answer::Ok, c.answer};
  Dispatch(app, Ctl::AddAtEndButton, Event::Clicked);
  Strings expected = kNames;
  for (int i = 0; i < c.renamed; ++i) expected[i] = kRenamed[i];
  EXPECT_EQ(Names(), expected);
  ExpectItemsKept();
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::ConfirmRename(), kStop, Count(c.renamed)}));
  EXPECT_EQ(form.runsEnded, std::vector<bool>{c.closes});
  EXPECT_FALSE(app.run.running);
  EXPECT_FALSE(app.run.closePending);
}

INSTANTIATE_TEST_SUITE_P(
    EscAndClose, StopAnswerTest,
    ::testing::Values(StopAnswerCase{"EscCancelled", StopRequest::Stop, Answer::Cancel, 5, false},
                      StopAnswerCase{"CloseCancelled", StopRequest::Close, Answer::Cancel, 5,
                                     false},
                      StopAnswerCase{"EscConfirmed", StopRequest::Stop, Answer::Ok, 2, false},
                      StopAnswerCase{"CloseConfirmed", StopRequest::Close, Answer::Ok, 2, true}),
    [](const auto& info) { return std::string(info.param.what); });

// A close asked while nothing could stop (a preview fills the list) closes the window once the
// run has ended; a pending Esc is forgotten.
class RunEndTest : public PipelineTest {};

TEST_F(RunEndTest, ACloseNoQuestionTookUpIsDoneWhenTheRunEnds) {
  AddFiles(kNames);
  PreviewOn();
  ShowAsRows(kNames);
  form.SetText(Ctl::AddAtEndEdit, "_1");
  for (StopRequest request : {StopRequest::Stop, StopRequest::Close}) {
    form.onPump = [&] { form.pendingRequest = request; };
    Dispatch(app, Ctl::AddAtEndButton, Event::Clicked);
    EXPECT_EQ(form.runsEnded.back(), request == StopRequest::Close);
    EXPECT_EQ(form.Column(1), kRenamed);
  }
  EXPECT_EQ(Names(), kNames);
}
