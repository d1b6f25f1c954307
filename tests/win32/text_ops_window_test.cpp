// The operations that find, cut and insert texts, through the real buttons, radio buttons,
// check boxes and combo box on a real folder, directly and in preview mode.
#include "expected_boxes.h"
#include "window_fixture.h"

using Strings = std::vector<std::string>;

using expected::Info;
using expected::kConfirm;
using expected::Plain;
using expected::Question;

namespace {

// The question and the notice that both delete-between rows expect.
const Message kBetweenAsk = Question("一共有1个文件将被更名", "确定改名吗？");
const Message kBetweenDone = Info("一共有1个文件被改名", "修改成果提示");

// Each row gives the names made in the folder, the names after a direct run, the preview column
// with "" where a name stays unchanged, and the boxes expected; a seventh list, where present,
// holds the boxes expected in preview. For example, deleting left of the last "-" together with
// the marker turns abc-def-ghi.txt into ghi.txt, while 第1集】abc.mp4 has no "-" and stays as it is.
const OperationRow kTextOps[] = {
    {"DeleteLeftOfTheLastMarkerWithIt",
     Ctl::DeleteLeftButton,
     {Text(Ctl::DeleteLeftMarkerEdit, "-"), Clicked(Ctl::DeleteLeftLastRadio),
      Clicked(Ctl::DeleteLeftInclusiveCheck)},
     {"abc-def-ghi.txt", "第1集】abc.mp4"},
     {"ghi.txt", "第1集】abc.mp4"},
     {"ghi.txt", ""},
     {kConfirm, Plain("成功改了1个", "提示")}},
    {"DeleteLeftOfTheFirstMarker",
     Ctl::DeleteLeftButton,
     {Text(Ctl::DeleteLeftMarkerEdit, "-")},
     {"abc-def.txt", "xyz.txt"},
     {"-def.txt", "xyz.txt"},
     {"-def.txt", ""},
     {kConfirm, Plain("成功改了1个", "提示")}},
    {"DeleteRightOfTheFirstMarker",
     Ctl::DeleteRightButton,
     {Text(Ctl::DeleteRightMarkerEdit, "】"), Clicked(Ctl::DeleteRightFirstRadio)},
     {"ghi.txt", "第1集】abc.mp4"},
     {"ghi.txt", "第1集】.mp4"},
     {"", "第1集】.mp4"},
     {kConfirm, Plain("修改了1个", "修改成果提示")}},
    {"DeleteATextCountedFromTheRight",
     Ctl::DeleteOccurrencesButton,
     {Clicked(Ctl::DeleteOccurrencesFromRightRadio), Text(Ctl::DeleteOccurrencesTextEdit, "-"),
      Text(Ctl::DeleteOccurrencesCountEdit, "2次")},
     {"a-b-c-d.txt", "无.txt"},
     {"a-bcd.txt", "无.txt"},
     {"a-bcd.txt", ""},
     {Question("一共有1个文件将被更名", "请确认"), Plain("删掉了1个", "修改成果提示")}},
    {"DeleteATextEverywhere",
     Ctl::DeleteOccurrencesButton,
     {Text(Ctl::DeleteOccurrencesTextEdit, "-")},
     {"a-b.txt", "c-d.txt"},
     {"ab.txt", "cd.txt"},
     {"ab.txt", "cd.txt"},
     {Question("一共有2个文件将被更名", "请确认"), Plain("删掉了2个", "修改成果提示")}},
    {"DeleteBetweenMarkersOfThePunctuationStyle",
     Ctl::DeleteBetweenButton,
     {Text(Ctl::DeleteBetweenFromEdit, "（"), Text(Ctl::DeleteBetweenToEdit, "）"),
      Chosen(Ctl::PunctuationStyleCombo, 1), Chosen(Ctl::PunctuationStyleCombo, 0)},
     {"abc(Av170001).mp4", "x.mp4"},
     {"abc.mp4", "x.mp4"},
     {"abc.mp4", ""},
     {kBetweenAsk, kBetweenDone}},
    {"DeleteBetweenTheFirstAndTheLastMarker",
     Ctl::DeleteBetweenButton,
     {Text(Ctl::DeleteBetweenFromEdit, "("), Text(Ctl::DeleteBetweenToEdit, ")"),
      Clicked(Ctl::DeleteBetweenToLastCheck)},
     {"a(1)b(2)c.txt"},
     {"ac.txt"},
     {"ac.txt"},
     {kBetweenAsk, kBetweenDone}},
    // Replacing asks before the preview instead of showing the notice.
    {"ReplaceAllFromTheLeft",
     Ctl::ReplaceButton,
     {Clicked(Ctl::ReplaceAnywhereRadio), Text(Ctl::ReplaceSoughtEdit, "-"),
      Text(Ctl::ReplaceReplacementEdit, "_"), Text(Ctl::ReplaceCountEdit, "2")},
     {"a-b-c-d", "a-b-c-d.txt"},
     {"a_b_c-d", "a_b_c-d.txt"},
     {"a_b_c-d", "a_b_c-d.txt"},
     {kConfirm, Plain("成功改名2个", "提示")},
     {kConfirm}},
    {"ReplaceAfterTheNumber",
     Ctl::ReplaceButton,
     {Text(Ctl::ReplaceSoughtEdit, "-"), Text(Ctl::ReplaceReplacementEdit, ".")},
     {"01-abc.txt"},
     {"01.abc.txt"},
     {"01.abc.txt"},
     {kConfirm, Plain("成功改名1个", "提示")},
     {kConfirm}},
    // The first listed file has no marker: neither the question nor the notice is shown.
    {"AddAfterAMarker",
     Ctl::AddAtMarkerButton,
     {Clicked(Ctl::AddAfterMarkerRadio), Text(Ctl::AddAtMarkerMarkerEdit, "-"),
      Text(Ctl::AddAtMarkerTextEdit, "_")},
     {"a.txt", "b-c.txt"},
     {"a.txt", "b-_c.txt"},
     {"", "b-_c.txt"},
     {Plain("有1个文件被改名成功")},
     {}},
    {"AddBeforeAMarker",
     Ctl::AddAtMarkerButton,
     {Text(Ctl::AddAtMarkerMarkerEdit, "集"), Text(Ctl::AddAtMarkerTextEdit, "-")},
     {"第1集.mp4", "第2集.mp4"},
     {"第1-集.mp4", "第2-集.mp4"},
     {"第1-集.mp4", "第2-集.mp4"},
     {kConfirm, Plain("有2个文件被改名成功")}},
};

}  // namespace

// Every row of the table runs twice through the shared fixture: once applied directly and once in
// preview mode.
class TextOpsTable : public OperationTableTest {};

TEST_P(TextOpsTable, Direct) {
  RunDirect();
}
TEST_P(TextOpsTable, Preview) {
  RunPreview();
}
// Each instance is named from its row by RowName.
INSTANTIATE_TEST_SUITE_P(TextOps, TextOpsTable, ::testing::ValuesIn(kTextOps), RowName);

class TextOpsWindowTest : public WindowTest {
 protected:
  bool Checked(Ctl name) { return form().Checked(name); }
};

// Each radio button unchecks its partner; the side of the marker names the add button.
TEST_F(TextOpsWindowTest, RadioPairsUncheckTheirPartner) {
  // One radio button and the partner it should uncheck, with the add button's caption where the
  // radio button sets it.
  struct Pair {
    Ctl radio, partner;
    std::string addButton = "";  // the add button's caption once `radio` is checked, if it follows
  };
  const Pair pairs[] = {
      {Ctl::DeleteLeftLastRadio, Ctl::DeleteLeftFirstRadio},
      {Ctl::DeleteLeftFirstRadio, Ctl::DeleteLeftLastRadio},
      {Ctl::DeleteRightFirstRadio, Ctl::DeleteRightLastRadio},
      {Ctl::DeleteRightLastRadio, Ctl::DeleteRightFirstRadio},
      {Ctl::DeleteOccurrencesFromRightRadio, Ctl::DeleteOccurrencesFromLeftRadio},
      {Ctl::DeleteOccurrencesFromLeftRadio, Ctl::DeleteOccurrencesFromRightRadio},
      {Ctl::ReplaceAnywhereRadio, Ctl::ReplaceAfterNumberRadio},
      {Ctl::ReplaceAfterNumberRadio, Ctl::ReplaceAnywhereRadio},
      {Ctl::AddAfterMarkerRadio, Ctl::AddBeforeMarkerRadio, "后面加"},
      {Ctl::AddBeforeMarkerRadio, Ctl::AddAfterMarkerRadio, "前面加"},
  };
  for (size_t i = 0; i < std::size(pairs); ++i) {
    const Pair& pair = pairs[i];
    SCOPED_TRACE(::testing::Message() << "pair " << i);
    // Clicking the partner first makes `radio` start unchecked, so a pass shows that this click
    // moved the check.
    Click(pair.partner);
    Click(pair.radio);
    EXPECT_TRUE(Checked(pair.radio));
    EXPECT_FALSE(Checked(pair.partner));
    if (!pair.addButton.empty()) {
      EXPECT_EQ(form().Text(Ctl::AddAtMarkerButton), pair.addButton);
    }
  }
}

// PreviewOn turns preview on, and the toggle click turns it off again. A count of 0 then brings
// one refusal for each of the two files after the single question, and the last notice reports
// that nothing changed.
TEST_F(TextOpsWindowTest, ACountOfZeroIsReportedForEveryFileOnceThePreviewIsOff) {
  folder.AddFile("a-b.txt", "a");
  folder.AddFile("c-d.txt", "b");
  PreviewOn();
  Click(Ctl::PreviewToggleButton);
  SetText(Ctl::DeleteOccurrencesTextEdit, "-");
  SetText(Ctl::DeleteOccurrencesCountEdit, "0");
  Click(Ctl::DeleteOccurrencesButton);
  // The same refusal is expected once for each file.
  const Message notNumber = Info("输入的不是纯数字", "提示");
  EXPECT_EQ(boxes.shown,
            (std::vector<Message>{Question("一共有2个文件将被更名", "请确认"), notNumber, notNumber,
                                  Plain("没有任何改动", "没有改动")}));
  ExpectFolder({"a-b.txt", "c-d.txt"});
}

TEST_F(TextOpsWindowTest, ThePunctuationStyleConvertsTheMarkersShown) {
  SetText(Ctl::DeleteBetweenFromEdit, "（");
  SetText(Ctl::DeleteBetweenToEdit, "）");
  // Choosing style 1 and then style 0 leaves the full-width markers converted to ASCII
  // parentheses, as the checks below show.
  Choose(Ctl::PunctuationStyleCombo, 1);
  Choose(Ctl::PunctuationStyleCombo, 0);
  EXPECT_EQ(form().Text(Ctl::DeleteBetweenFromEdit), "(");
  EXPECT_EQ(form().Text(Ctl::DeleteBetweenToEdit), ")");
}

TEST_F(TextOpsWindowTest, DeleteBetweenRefusesAnEmptyOccurrencePair) {
  folder.AddFile("a(1)b(2)c.txt", "a");
  PreviewOn();
  SetText(Ctl::DeleteBetweenFromEdit, "(");
  SetText(Ctl::DeleteBetweenToEdit, ")");
  // Checking the last-occurrence box for "到" unchecks its first-occurrence partner.
  Click(Ctl::DeleteBetweenToLastCheck);
  EXPECT_FALSE(Checked(Ctl::DeleteBetweenToFirstCheck));
  // Unchecking the checked box leaves the pair empty: refused.
  Click(Ctl::DeleteBetweenToLastCheck);
  EXPECT_FALSE(Checked(Ctl::DeleteBetweenToFirstCheck));
  Click(Ctl::DeleteBetweenButton);
  EXPECT_EQ(boxes.Texts(), (Strings{"请为“从”和“到”各勾选“首次出现”或“最后出现”"}));
  ExpectFolder({"a(1)b(2)c.txt"});
}

TEST_F(TextOpsWindowTest, ReplaceWithNeitherKindCheckedDoesNotEvenAsk) {
  folder.AddFile("a-b.txt", "a");
  UseFolder();
  Click(Ctl::ReplaceAnywhereRadio);
  SetText(Ctl::ReplaceSoughtEdit, "-");
  SetText(Ctl::ReplaceReplacementEdit, "_");
  // Files is the only kind checked at the start, as the checks below show, so this click leaves
  // neither kind checked.
  Click(Ctl::FilesCheck);
  ASSERT_FALSE(Checked(Ctl::FilesCheck));
  ASSERT_FALSE(Checked(Ctl::FoldersCheck));
  Click(Ctl::ReplaceButton);
  // No box at all, not even the confirmation that Replace shows in the table's rows.
  EXPECT_TRUE(boxes.shown.empty());
  ExpectFolder({"a-b.txt"});
}

TEST_F(TextOpsWindowTest, ReplaceInPreviewRefusesAnIllegalReplacement) {
  folder.AddFile("01-abc.txt", "a");
  PreviewOn();
  SetText(Ctl::ReplaceSoughtEdit, "-");
  // A ":" cannot appear in a Windows name, so preview refuses the replacement before any name is
  // touched.
  SetText(Ctl::ReplaceReplacementEdit, "a:b");
  Click(Ctl::ReplaceButton);
  EXPECT_EQ(boxes.shown, (std::vector<Message>{Plain("不能改成这个东西")}));
  ExpectFolder({"01-abc.txt"});
}
