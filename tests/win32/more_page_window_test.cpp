// The page " 更 多 " through the real window on a real folder: each operation directly and in
// preview mode, the boxes of a pattern that cannot run, and undo.
#include "expected_boxes.h"
#include "text/name_case.h"
#include "window_fixture.h"

using Strings = std::vector<std::string>;

using expected::Info;
using expected::kConfirm;

namespace {

const Message kOneRenamed = Info("一共有1个文件被改名成功", "修改成果提示");
const Message kNoChange = Info("没有任何改动", "没有改动");

// Each row reads as name, button, inputs set before the click, the folder's names, the names after
// a direct run, the preview column with an empty entry where a name gets no proposal, and the
// boxes shown. In RegexGroupsIgnoringCase the case box starts unchecked, so img matches IMG; $1
// takes 2024, $2 takes 01 and \d+ eats 05, leaving _1.JPG, while notes.txt has no match and no
// proposal. In RegexCaseSensitiveOnWholeCharacters ^. takes the whole emoji and a. skips the
// capital A.
const OperationRow kMorePage[] = {
    {"HalfWidthOverTheWholeNameKeepsTheStandIns",
     Ctl::ConvertWidthButton,
     {},
     {"plain.txt", "ＡＢ１：２.ＴＸＴ"},
     {"plain.txt", "AB1：2.TXT"},
     {"", "AB1：2.TXT"},
     {kConfirm, kOneRenamed}},
    {"FullWidthKeepsTheExtension",
     Ctl::ConvertWidthButton,
     {Clicked(Ctl::ToFullWidthRadio)},
     {"Vol 1.mp4"},
     {"Ｖｏｌ　１.mp4"},
     {"Ｖｏｌ　１.mp4"},
     {kConfirm, kOneRenamed}},
    {"RegexGroupsIgnoringCase",
     Ctl::RegexReplaceButton,
     {Text(Ctl::RegexPatternEdit, "img_(\\d{4})(\\d{2})\\d+"),
      Text(Ctl::RegexReplacementEdit, "$1年$2月")},
     {"IMG_20240105_1.JPG", "notes.txt"},
     {"2024年01月_1.JPG", "notes.txt"},
     {"2024年01月_1.JPG", ""},
     {kConfirm, kOneRenamed}},
    {"RegexFirstOnlyWithTheExtension",
     Ctl::RegexReplaceButton,
     {Text(Ctl::RegexPatternEdit, "\\d"), Text(Ctl::RegexReplacementEdit, "#"),
      Clicked(Ctl::RegexFirstOnlyCheck), Clicked(Ctl::RegexIncludeExtensionCheck)},
     {"a1b2.c3"},
     {"a#b2.c3"},
     {"a#b2.c3"},
     {kConfirm, kOneRenamed}},
    {"RegexCaseSensitiveOnWholeCharacters",
     Ctl::RegexReplaceButton,
     {Text(Ctl::RegexPatternEdit, "a.|^."), Text(Ctl::RegexReplacementEdit, "[$&]"),
      Clicked(Ctl::RegexCaseSensitiveCheck)},
     {"😀Aa猫.txt"},
     {"[😀]A[a猫].txt"},
     {"[😀]A[a猫].txt"},
     {kConfirm, kOneRenamed}},
    {"RegexDeclinesANameWindowsCannotHold",
     Ctl::RegexReplaceButton,
     {Text(Ctl::RegexPatternEdit, "猫"), Text(Ctl::RegexReplacementEdit, ":")},
     {"猫.txt"},
     {"猫.txt"},
     {""},
     {kConfirm, kNoChange}},
    {"PhrasesToSimplified",
     Ctl::ConvertByPhrasesButton,
     {},
     {"頭髮與發育.txt"},
     {"头发与发育.txt"},
     {"头发与发育.txt"},
     {kConfirm, kOneRenamed}},
    {"PhrasesToTraditional",
     Ctl::ConvertByPhrasesButton,
     {Clicked(Ctl::PhrasesToTraditionalRadio)},
     {"发育和细面.txt"},
     {"發育和細麪.txt"},
     {"發育和細麪.txt"},
     {kConfirm, kOneRenamed}},
};

}  // namespace

// An empty subclass gives the table its own parameterised suite.
class MorePageTable : public OperationTableTest {};

TEST_P(MorePageTable, Direct) {
  RunDirect();
}
TEST_P(MorePageTable, Preview) {
  RunPreview();
}
// RowName names each instance after its row, so Direct and Preview run once per row.
INSTANTIATE_TEST_SUITE_P(MorePage, MorePageTable, ::testing::ValuesIn(kMorePage), RowName);

namespace {

// A change of letter case only. Wine here reports such a rename done and keeps the old name,
// so a direct run asserts what holds on both: the boxes, nothing lost, the item under its old
// or its new name.
struct CaseRow {
  const char* name;
  Ctl button;
  // When true, CaseOfExtensionCheck is clicked, so the extension changes case too, as in
  // LowerWithTheExtension where .TXT becomes .txt.
  bool extensionToo;
  const char* item;
  const char* renamed;
};
// googletest prints a parameter through PrintTo, so failures show the row's name rather than raw
// bytes.
void PrintTo(const CaseRow& row, std::ostream* out) {
  *out << row.name;
}

// The Title row treats a hyphen as a word boundary, giving Quick-Brown, and leaves MP4 as it was;
// the Upper row leaves the .txt extension lowercase.
const CaseRow kCaseRows[] = {
    {"Upper", Ctl::UpperCaseButton, false, "Ünïcode σοφία 中文.txt", "ÜNÏCODE ΣΟΦΊΑ 中文.txt"},
    {"LowerWithTheExtension", Ctl::LowerCaseButton, true, "ЖУК ＡＢ.TXT", "жук ａｂ.txt"},
    {"Title", Ctl::TitleCaseButton, false, "the QUICK-brown fox.MP4", "The Quick-Brown Fox.MP4"},
};

class LetterCaseWindow : public WindowTest, public ::testing::WithParamInterface<CaseRow> {
 protected:
  // The one file exists before any test body runs, so each test starts with a single item.
  LetterCaseWindow() { folder.AddFile(GetParam().item, "content"); }
  void SetOptions() {
    if (GetParam().extensionToo) Click(Ctl::CaseOfExtensionCheck);
  }
  // Either name passes; nothing may be lost and exactly one item must remain.
  void ExpectOneOf(const std::string& first, const std::string& second) {
    EXPECT_EQ(folder.LostOrChanged(), "");
    const Strings names = folder.Names();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0] == first || names[0] == second) << names[0];
  }
};

TEST_P(LetterCaseWindow, DirectAndUndone) {
  UseFolder();
  SetOptions();
  Click(GetParam().button);
  EXPECT_EQ(boxes.shown, (std::vector<Message>{kConfirm, kOneRenamed}));
  ExpectOneOf(GetParam().renamed, GetParam().item);
  ASSERT_TRUE(SameNameOnDisk(GetParam().renamed, GetParam().item));
  // Undo is expected to bring the old name back, with the same tolerance the other way round.
  Click(Ctl::UndoButton);
  ExpectOneOf(GetParam().item, GetParam().renamed);
}

TEST_P(LetterCaseWindow, Preview) {
  SetOptions();
  PreviewOn();
  Click(GetParam().button);
  ExpectPreviewOnly({GetParam().renamed}, {GetParam().item});
}

INSTANTIATE_TEST_SUITE_P(MorePage, LetterCaseWindow, ::testing::ValuesIn(kCaseRows),
                         [](const ::testing::TestParamInfo<CaseRow>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

// A pattern that cannot run is told before anything is listed, directly and in preview; nothing
// is renamed and the list proposes nothing.
TEST_F(WindowTest, APatternThatCannotRunShowsItsBoxAndRenamesNothing) {
  folder.AddFile("第1集.mp4", "content");
  const struct {
    const char* pattern;
    const char* box;
  } cases[] = {
      {"", "正则呢？不能为空"},
      {"(第\\d+集", "正则写错了：括号不成对"},
      {"a{2,1}", "正则写错了：{}里的次数不对"},
  };
  // The direct pass runs first; PreviewOn is called once and stays on for every preview case.
  for (bool preview : {false, true}) {
    if (preview) PreviewOn();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.pattern);
      // Cleared per case, so each comparison sees only the box this pattern produced.
      boxes.shown.clear();
      UseFolder();
      SetText(Ctl::RegexPatternEdit, c.pattern);
      SetText(Ctl::RegexReplacementEdit, "x");
      Click(Ctl::RegexReplaceButton);
      EXPECT_EQ(boxes.shown, (std::vector<Message>{Info(c.box)}));
      if (preview) {
        EXPECT_EQ(Column(1), Strings{""});
      }
      ExpectFolder({"第1集.mp4"});
    }
  }
}

// Each operation of the page is one batch of the journal: "撤回上一步" takes them back newest
// first.
TEST_F(WindowTest, ThePageOperationsAreUndoneNewestFirst) {
  folder.AddFile("Ｖｏｌ１ 頭髮.txt", "content");
  UseFolder();
  Click(Ctl::ConvertWidthButton);
  ExpectFolder({"Vol1 頭髮.txt"});
  Click(Ctl::ConvertByPhrasesButton);
  ExpectFolder({"Vol1 头发.txt"});
  SetText(Ctl::RegexPatternEdit, "vol(\\d)");
  SetText(Ctl::RegexReplacementEdit, "第$1卷");
  // vol(\d) matches Vol because the case box starts unchecked, turning Vol1 into 第1卷.
  Click(Ctl::RegexReplaceButton);
  ExpectFolder({"第1卷 头发.txt"});
  // Undo goes back through the states in reverse: the regex step, then the phrases step, then the
  // width step, each a separate batch.
  for (const char* before : {"Vol1 头发.txt", "Vol1 頭髮.txt", "Ｖｏｌ１ 頭髮.txt"}) {
    Click(Ctl::UndoButton);
    ExpectFolder({before});
  }
}
