// The preview as a batch, through the handlers: operations composed step by step and taken
// back, rows chosen by their check boxes and ordered by the header's sorts and Alt+Up/Down,
// numbering over the checked rows in row order, and one execute and one undo for the whole.
#include <gtest/gtest.h>

#include "handlers/commands.h"
#include "pipeline/execute_undo.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

class PreviewBatchTest : public PipelineTest {
 protected:
  void Click(Ctl control) { Dispatch(app, control, Event::Clicked); }
  void Row(Event event) { Dispatch(app, Ctl::NameList, event); }
  void Compose(bool on) { form.SetChecked(Ctl::ComposeStepsCheck, on); }
  void AddAtFront(const std::string& text) {
    form.SetText(Ctl::AddAtFrontEdit, text);
    Click(Ctl::AddAtFrontButton);
  }
  void AddAtEnd(const std::string& text) {
    form.SetText(Ctl::AddAtEndEdit, text);
    Click(Ctl::AddAtEndButton);
  }
  void Uncheck(int row) {
    form.SetRowChecked(row, false);  // as a click on its check box does
    Row(Event::RowsChecked);
  }
  std::string Title() const { return form.ColumnTitle(1); }
};

TEST_F(PreviewBatchTest, StepsComposeAreTakenBackAndExecuteAsOneBatch) {
  AddFiles({"第1集 [tag].mp4", "第2集 [tag].mp4", "说明.txt"});
  PreviewOn();
  Compose(true);
  form.SetText(Ctl::ReplaceSoughtEdit, " [tag]");
  form.SetText(Ctl::ReplaceReplacementEdit, "");
  AddAtFront("剧_");
  EXPECT_EQ(form.Column(1), (Strings{"剧_第1集 [tag].mp4", "剧_第2集 [tag].mp4", "剧_说明.txt"}));
  EXPECT_EQ(Title(), "更名后的效果（第1步）");
  AddAtEnd("_v2");
  EXPECT_EQ(form.Column(1),
            (Strings{"剧_第1集 [tag]_v2.mp4", "剧_第2集 [tag]_v2.mp4", "剧_说明_v2.txt"}));
  EXPECT_EQ(Title(), "更名后的效果（第2步）");

  // A step that declines a row leaves its proposal as it was.
  form.SetText(Ctl::DeleteOccurrencesTextEdit, "说明");
  form.SetText(Ctl::DeleteOccurrencesCountEdit, "1");
  Click(Ctl::DeleteOccurrencesButton);
  EXPECT_EQ(form.Column(1),
            (Strings{"剧_第1集 [tag]_v2.mp4", "剧_第2集 [tag]_v2.mp4", "剧__v2.txt"}));
  EXPECT_EQ(Title(), "更名后的效果（第3步）");

  Click(Ctl::StepBackButton);
  EXPECT_EQ(Title(), "更名后的效果（第2步）");
  EXPECT_EQ(form.Column(1),
            (Strings{"剧_第1集 [tag]_v2.mp4", "剧_第2集 [tag]_v2.mp4", "剧_说明_v2.txt"}));
  Click(Ctl::StepBackButton);
  Click(Ctl::StepBackButton);
  EXPECT_EQ(Title(), "更名后的效果");
  EXPECT_EQ(form.Column(1), (Strings{"", "", ""}));
  Click(Ctl::StepBackButton);  // no step: nothing
  EXPECT_EQ(Title(), "更名后的效果");

  AddAtFront("剧_");
  AddAtEnd("_v2");
  form.shown.clear();
  Click(Ctl::ExecuteButton);
  EXPECT_EQ(Names(), (Strings{"剧_第1集 [tag]_v2.mp4", "剧_第2集 [tag]_v2.mp4", "剧_说明_v2.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(Title(), "更名后的效果");
  ASSERT_EQ(app.undo.size(), 1u);  // one batch for both steps
  Click(Ctl::UndoButton);
  EXPECT_EQ(Names(), (Strings{"第1集 [tag].mp4", "第2集 [tag].mp4", "说明.txt"}));
  EXPECT_EQ(form.Column(0), (Strings{"第1集 [tag].mp4", "第2集 [tag].mp4", "说明.txt"}));
  EXPECT_TRUE(form.shown.empty());
}

TEST_F(PreviewBatchTest, NotComposingStartsFromTheNamesAndFillingClearsTheSteps) {
  AddFiles({"a.txt"});
  PreviewOn();
  Compose(true);
  AddAtFront("x_");
  AddAtFront("y_");
  EXPECT_EQ(form.Column(1), (Strings{"y_x_a.txt"}));
  Compose(false);
  AddAtFront("z_");
  EXPECT_EQ(form.Column(1), (Strings{"z_a.txt"}));
  EXPECT_EQ(Title(), "更名后的效果");
  Compose(true);
  AddAtFront("y_");
  EXPECT_EQ(Title(), "更名后的效果（第1步）");
  FillNameList(app);
  EXPECT_EQ(Title(), "更名后的效果");
  EXPECT_EQ(form.Column(1), (Strings{""}));
}

// Unchecked rows get no proposal, are not renamed and are not counted; the numbers go over
// the checked rows in row order.
TEST_F(PreviewBatchTest, NumberingCountsTheCheckedRowsAndExecuteLeavesTheOthers) {
  AddFiles({"a.txt", "b.txt", "c.txt"});
  PreviewOn();
  Uncheck(1);
  Click(Ctl::AddSequenceNumberButton);
  EXPECT_EQ(form.Column(1), (Strings{"01a.txt", "", "02c.txt"}));
  EXPECT_EQ(form.Text(Ctl::MarkCountLabel), "将改名2个，标红0个");
  Click(Ctl::ExecuteButton);  // the count check counts the checked rows only
  EXPECT_EQ(Names(), (Strings{"01a.txt", "b.txt", "02c.txt"}));
  ExpectItemsKept();

  // Checking a row again shows a proposal it kept from before a composed step.
  FillNameList(app);
  Compose(true);
  AddAtEnd("_1");
  Uncheck(0);
  EXPECT_EQ(form.Column(1), (Strings{"", "02c_1.txt", "b_1.txt"}));
  Row(Event::CheckAll);
  EXPECT_EQ(form.Column(1), (Strings{"01a_1.txt", "02c_1.txt", "b_1.txt"}));
  Row(Event::InvertChecks);
  EXPECT_EQ(form.Column(1), (Strings{"", "", ""}));
  Row(Event::UncheckAll);
  Row(Event::CheckAll);
  Click(Ctl::StepBackButton);
  EXPECT_EQ(form.Column(1), (Strings{"", "", ""}));
  form.SetText(Ctl::DeleteOccurrencesTextEdit, "c");
  form.SetText(Ctl::DeleteOccurrencesCountEdit, "1");
  Click(Ctl::DeleteOccurrencesButton);
  EXPECT_EQ(form.Column(1), (Strings{"", "02.txt", ""}));
  Row(Event::CheckRenamedOnly);
  EXPECT_EQ(form.checked, (std::vector<char>{0, 1, 0}));
}

TEST_F(PreviewBatchTest, SortingAndMovingKeepProposalsAndNumberingFollowsTheRows) {
  AddFiles({"b10.txt", "b9.txt", "a.txt"});
  fs.SetModified(std::string(kFolder) + "b10.txt", 30);
  fs.SetModified(std::string(kFolder) + "b9.txt", 10);
  fs.SetModified(std::string(kFolder) + "a.txt", 20);
  // The fake's size of a file is its content's: "content of a.txt" is the shortest.
  PreviewOn();
  EXPECT_EQ(form.Column(0), (Strings{"a.txt", "b9.txt", "b10.txt"}));
  AddAtEnd("_x");
  Row(Event::SortByTime);
  EXPECT_EQ(form.Column(0), (Strings{"b9.txt", "a.txt", "b10.txt"}));
  EXPECT_EQ(form.Column(1), (Strings{"b9_x.txt", "a_x.txt", "b10_x.txt"}));
  Row(Event::SortByTime);  // again: descending
  EXPECT_EQ(form.Column(0), (Strings{"b10.txt", "a.txt", "b9.txt"}));
  Row(Event::SortBySize);
  EXPECT_EQ(form.Column(0), (Strings{"a.txt", "b9.txt", "b10.txt"}));
  Row(Event::HeaderClicked);
  Row(Event::HeaderClicked);  // by name, then descending
  EXPECT_EQ(form.Column(0), (Strings{"b10.txt", "b9.txt", "a.txt"}));

  form.SetSelectedRows({2});
  Row(Event::MoveRowsUp);
  Row(Event::MoveRowsUp);
  EXPECT_EQ(form.Column(0), (Strings{"a.txt", "b10.txt", "b9.txt"}));
  EXPECT_EQ(form.SelectedRows(), (std::vector<int>{0}));
  Row(Event::MoveRowsDown);
  EXPECT_EQ(form.Column(0), (Strings{"b10.txt", "a.txt", "b9.txt"}));
  Click(Ctl::AddSequenceNumberButton);
  EXPECT_EQ(form.Column(1), (Strings{"01b10.txt", "02a.txt", "03b9.txt"}));
}

// A swap and a cycle of three go through temporary names; a cycle whose move fails halfway
// goes back whole, so that no item is left with a temporary name or another's name.
TEST_F(PreviewBatchTest, CyclesGoThroughOrGoBackWhole) {
  AddFiles({"1.txt", "2.txt", "3.txt", "a.txt", "b.txt"});
  PreviewOn();
  Propose({"2.txt", "3.txt", "1.txt", "b.txt", "a.txt"});
  EXPECT_TRUE(form.marked.empty());
  fs.refuseRename = [](const std::string& from, const std::string&) {
    return from == std::string(kFolder) + "b.txt";
  };
  Click(Ctl::ExecuteButton);
  ExpectFolder({{"1.txt", "2.txt"}, {"2.txt", "3.txt"}, {"3.txt", "1.txt"}});
  EXPECT_EQ(form.Column(0), (Strings{"2.txt", "3.txt", "1.txt", "a.txt", "b.txt"}));
  EXPECT_EQ(form.Column(1), (Strings{"", "", "", "b.txt", "a.txt"}));
  fs.refuseRename = nullptr;
  Click(Ctl::ExecuteButton);  // the renamed rows have no proposal: refused
  EXPECT_EQ(form.shown.size(), 1u);
  form.shown.clear();
  Row(Event::CheckRenamedOnly);
  Click(Ctl::ExecuteButton);
  ExpectFolder({{"1.txt", "2.txt"},
                {"2.txt", "3.txt"},
                {"3.txt", "1.txt"},
                {"a.txt", "b.txt"},
                {"b.txt", "a.txt"}});
  Click(Ctl::UndoButton);
  Click(Ctl::UndoButton);
  ExpectFolder();
  EXPECT_TRUE(form.shown.empty());
}
