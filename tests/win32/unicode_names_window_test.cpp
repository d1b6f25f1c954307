// Names with characters beyond code page 936 (emoji, Hangul, "・", "€") on real files: listed,
// renamed by an operation of each tab page, executed, undone, saved and copied, as every other
// name is. Such characters take four bytes inside the program (GB18030).
#include "expected_boxes.h"
#include "window_fixture.h"

using Strings = std::vector<std::string>;

using expected::kConfirm;
using expected::Plain;
using expected::Question;

namespace {

const OperationRow kUnicodeOps[] = {
    {"DeleteAMiddleDotEverywhere",
     Ctl::DeleteOccurrencesButton,
     {Text(Ctl::DeleteOccurrencesTextEdit, "・")},
     {"a・b😀.txt", "한・글.txt"},
     {"ab😀.txt", "한글.txt"},
     {"ab😀.txt", "한글.txt"},
     {Question("一共有2个文件将被更名", "请确认"), Plain("删掉了2个", "修改成果提示")}},
    {"ReplaceMiddleDotsByBlanks",
     Ctl::ReplaceButton,
     {Clicked(Ctl::ReplaceAnywhereRadio), Text(Ctl::ReplaceSoughtEdit, "・"),
      Text(Ctl::ReplaceReplacementEdit, " "), Text(Ctl::ReplaceCountEdit, "2")},
     {"a・b・c😀.txt"},
     {"a b c😀.txt"},
     {"a b c😀.txt"},
     {kConfirm, Plain("成功改名1个", "提示")},
     {kConfirm}},
    {"AddAnEmojiAtTheFront",
     Ctl::AddAtFrontButton,
     {Text(Ctl::AddAtFrontEdit, "😀_")},
     {"a€.txt", "한글.txt"},
     {"😀_a€.txt", "😀_한글.txt"},
     {"😀_a€.txt", "😀_한글.txt"},
     {kConfirm}},  // "最前面加" reports no count
};

}  // namespace

class UnicodeNamesTable : public OperationTableTest {};

TEST_P(UnicodeNamesTable, Direct) {
  RunDirect();
}
TEST_P(UnicodeNamesTable, Preview) {
  RunPreview();
}
INSTANTIATE_TEST_SUITE_P(UnicodeNames, UnicodeNamesTable, ::testing::ValuesIn(kUnicodeOps),
                         RowName);

class UnicodeNamesWindowTest : public WindowTest {
 protected:
  UnicodeNamesWindowTest() {
    for (const std::string& name : kNames) folder.AddFile(name, "of " + name);
  }
  std::string NameFile() {
    std::optional<std::string> bytes =
        files.ReadFile(files.ProgramFolder() + "\\原文件名保存.txt", 1 << 16);
    return bytes ? *bytes : "(missing)";
  }

  const Strings kNames = {"b.txt", "€1.txt", "😀.txt", "a・b.txt", "한글.txt", "中文.txt"};
};

TEST_F(UnicodeNamesWindowTest, AreListedInOrderExecutedAndUndone) {
  PreviewOn();
  const Strings listed = Column(0);
  // Their bytes order them: ASCII first, then by the first byte ("한" 83 36 84 33, "😀" 94 39 FC
  // 36, "€" A2 E3, "中" D6 D0). The digits inside a four-byte character are no number.
  EXPECT_EQ(listed, (Strings{"a・b.txt", "b.txt", "한글.txt", "😀.txt", "€1.txt", "中文.txt"}));
  SetText(Ctl::AddAtEndEdit, "_한");
  Click(Ctl::AddAtEndButton);
  Strings renamed;
  for (const std::string& name : listed)
    renamed.push_back(name.substr(0, name.size() - 4) + "_한.txt");
  EXPECT_EQ(Column(1), renamed);

  Click(Ctl::ExecuteButton);
  EXPECT_EQ(Column(0), renamed);
  Strings sorted = renamed;
  std::sort(sorted.begin(), sorted.end());
  ExpectFolder(sorted);

  Click(Ctl::UndoButton);
  sorted = kNames;
  std::sort(sorted.begin(), sorted.end());
  ExpectFolder(sorted);
  EXPECT_EQ(Column(0), listed);
  for (const std::string& name : kNames) EXPECT_EQ(folder.Content(name), "of " + name) << name;
}

TEST_F(UnicodeNamesWindowTest, AreSavedInGb18030AndCopiedWhole) {
  PreviewOn();
  Click(Ctl::SaveNamesButton);
  std::string expected;
  for (const std::string& name : Column(0)) expected += name + "\r\n";
  EXPECT_EQ(NameFile(), expected);
  EXPECT_NE(NameFile().find("\x94\x39\xFC\x36.txt\r\n"), std::string::npos);  // 😀 in four bytes

  const Strings listed = Column(0);
  for (int row = 0; row < static_cast<int>(listed.size()); ++row) {
    ClickRow(row);
    EXPECT_EQ(Clipboard(), listed[row]) << row;
  }
}
