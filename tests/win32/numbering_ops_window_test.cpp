// Zero-padding, extension change, Chinese numerals, adding after the extension or the number,
// video numbers and sequence numbers through the real buttons on a real folder, directly and
// in preview mode.
#include "expected_boxes.h"
#include "window_fixture.h"

using Strings = std::vector<std::string>;

using expected::Info;
using expected::kConfirm;
using expected::Plain;
using expected::Question;

namespace {

// The only box the sequence-number rows expect: no count report follows the rename.
const Message kAskSequence = Question("将直接更名，确定吗？", "提示");

// Each row names a case, the button, the inputs, the starting names, the names on disk after a
// direct run, the preview's second column and the boxes shown. In that column an empty text marks
// a name left as it is, so "12 b.txt", already two digits, and "abc.txt", with no number, leave
// "改了3个".
const OperationRow kNumberingOps[] = {
    {"PadNumbers",
     Ctl::PadNumberButton,
     {},
     {"1 a.txt", "5.txt", "12 b.txt", "abc.txt", "第3课.txt"},
     {"01 a.txt", "05.txt", "12 b.txt", "abc.txt", "第03课.txt"},
     {"01 a.txt", "05.txt", "", "", "第03课.txt"},
     {kConfirm, Info("改了3个", "修改成果如下")}},
    // The dot is written back; in preview unchanged names are shown too.
    {"ChangeExtensionWithoutTheDot",
     Ctl::ChangeExtensionButton,
     {Typed(Ctl::NewExtensionCombo, "md")},
     {"README", "a.txt"},
     {"README.md", "a.md"},
     {"README.md", "a.md"},
     {kConfirm, Plain("一共有2个文件被改名", "修改成果提示")}},
    {"ChangeExtensionKeepingOne",
     Ctl::ChangeExtensionButton,
     {Typed(Ctl::NewExtensionCombo, ".txt")},
     {"a.txt", "b.doc"},
     {"a.txt", "b.txt"},
     {"a.txt", "b.txt"},
     {kConfirm, Plain("一共有1个文件被改名", "修改成果提示")}},
    {"ChineseNumerals",
     Ctl::ChineseNumeralsButton,
     {},
     {"第零课.txt", "第十二课.mp4", "第一课.mp4"},
     {"第零课.txt", "第十2课.mp4", "第1课.mp4"},
     {"", "第十2课.mp4", "第1课.mp4"},
     {kConfirm, Plain("总共更改2个", "更名数量")}},
    {"AddAfterExtension",
     Ctl::AddAfterExtensionButton,
     {Text(Ctl::AddAfterExtensionEdit, "_old")},
     {"a.txt"},
     {"a.txt_old"},
     {"a.txt_old"},
     {kConfirm, Plain("一共有1个文件被改名成功", "修改成果提示")}},
    // No report after the run.
    {"AddAfterNumber",
     Ctl::AddAfterNumberButton,
     {Text(Ctl::AddAfterNumberEdit, ".")},
     {"01 abc.txt", "第12集.mp4"},
     {"01. abc.txt", "第12集.mp4"},
     {"01. abc.txt", ""},
     {kConfirm}},
    {"AddAfterANumberEndingTheName",
     Ctl::AddAfterNumberButton,
     {Text(Ctl::AddAfterNumberEdit, "-")},
     {"007.mp4"},
     {"007-.mp4"},
     {"007-.mp4"},
     {kConfirm}},
    {"SequenceNumbersWithAHyphen",
     Ctl::AddSequenceNumberButton,
     {Chosen(Ctl::SequenceSeparatorCombo, 3)},
     {"a.txt", "b.txt"},
     {"01-a.txt", "02-b.txt"},
     {"01-a.txt", "02-b.txt"},
     {kAskSequence}},
    {"SequenceNumbersWithAFullWidthColon",
     Ctl::AddSequenceNumberButton,
     {Chosen(Ctl::SequenceSeparatorCombo, 5)},
     {"a.txt", "b.txt"},
     {"01：a.txt", "02：b.txt"},
     {"01：a.txt", "02：b.txt"},
     {kAskSequence}},
};

}  // namespace

// Runs each row of kNumberingOps twice through the window, once directly and once in preview mode.
class NumberingOpsTable : public OperationTableTest {};

TEST_P(NumberingOpsTable, Direct) {
  RunDirect();
}
TEST_P(NumberingOpsTable, Preview) {
  RunPreview();
}
INSTANTIATE_TEST_SUITE_P(NumberingOps, NumberingOpsTable, ::testing::ValuesIn(kNumberingOps),
                         RowName);

using NumberingOpsWindowTest = WindowTest;

// Typing "md" without its dot shows ".md" in the box after the click, and the run then refuses
// folders.
TEST_F(NumberingOpsWindowTest, ChangeExtensionWritesTheDotBackAndRefusesFolders) {
  folder.AddFile("a.txt", "a");
  UseFolder();
  Type(Ctl::NewExtensionCombo, "md");
  Click(Ctl::ChangeExtensionButton);
  EXPECT_EQ(form().Text(Ctl::NewExtensionCombo), ".md");

  // Clearing first leaves the refusal as the only box compared.
  boxes.shown.clear();
  Click(Ctl::FoldersCheck);
  Click(Ctl::ChangeExtensionButton);
  EXPECT_EQ(boxes.shown, (std::vector<Message>{Info("文件夹没有改后缀一说，请勾选文件", "提示")}));
}

// With folders checked nothing on disk changes. Once unchecked, both files gain "_old", "notes"
// too although it has no extension.
TEST_F(NumberingOpsWindowTest, AddAfterExtensionRefusesFoldersThenRenamesFiles) {
  folder.AddFile("a.txt", "a");
  folder.AddFile("notes", "b");
  UseFolder();
  SetText(Ctl::AddAfterExtensionEdit, "_old");
  Click(Ctl::FoldersCheck);
  Click(Ctl::AddAfterExtensionButton);
  EXPECT_EQ(boxes.shown, (std::vector<Message>{Info("此功能无法对文件夹进行修改")}));
  ExpectFolder({"a.txt", "notes"});

  boxes.shown.clear();
  // Neither box checked still counts as files here, so the second run renames.
  Click(Ctl::FoldersCheck);  // unchecked: neither kind, still files
  Click(Ctl::AddAfterExtensionButton);
  ExpectFolder({"a.txt_old", "notes_old"});
  EXPECT_EQ(boxes.shown,
            (std::vector<Message>{kConfirm, Plain("一共有2个文件被改名成功", "修改成果提示")}));
}

// In preview mode the rows are made anew, so that none shows a name no longer on disk.
TEST_F(NumberingOpsWindowTest, VideoNumberRenamesAtOnceAndRefillsThePreview) {
  // A fixed tick count makes the video number the same on every run, so the full new name can be
  // asserted.
  window->state().tickCount = [] { return 1000u; };
  folder.AddFile("lesson.mp4", "a");
  PreviewOn();
  // No preview is offered: the rename happens at once, after a single question.
  Click(Ctl::AddVideoNumberButton);
  ExpectFolder({"lesson(Av797814677,P1).mp4"});
  // The content is checked to show that the file was renamed rather than remade.
  EXPECT_EQ(folder.Content("lesson(Av797814677,P1).mp4"), "a");
  // The rows are built again from disk: the first column shows the new name, and the second is
  // empty.
  EXPECT_EQ(Column(0), (Strings{"lesson(Av797814677,P1).mp4"}));
  EXPECT_EQ(Column(1), (Strings{""}));
  EXPECT_EQ(boxes.shown,
            (std::vector<Message>{Question("不提供预览功能，将直接改名，确定吗？", "提示")}));
}

// With the real clock the number varies, so only the shape of the name is checked.
TEST_F(NumberingOpsWindowTest, VideoNumberFromTheClock) {
  folder.AddFile("readme", "a");
  UseFolder();
  Click(Ctl::AddVideoNumberButton);
  const Strings names = folder.Names();
  ASSERT_EQ(names.size(), 1u);
  const std::string& name = names[0];
  // The nine-digit sample gives the expected length of the whole name.
  ASSERT_EQ(name.size(), std::string("readme(Av123456789,P1)").size()) << name;
  EXPECT_EQ(name.substr(0, 9), "readme(Av");
  // The nine characters after "readme(Av" must all be digits.
  EXPECT_EQ(name.substr(9, 9).find_first_not_of("0123456789"), std::string::npos) << name;
  EXPECT_EQ(name.substr(18), ",P1)");
}
