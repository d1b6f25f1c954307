/*
 * Checks the delete-between rule, its count test, the punctuation style conversion and the form
 * handler behind the delete-between button. DeleteBetween and HasBothMarkers are pure functions of
 * a name part and a BetweenMarkers value. That value names the start and end text, which
 * occurrence of each to use, and whether the markers are cut too. DeleteBetweenTest drives the
 * fake form from TextOpsTest: it fills the two marker boxes and clicks the button. It then reads
 * the messages collected in form.shown, the names left on the fake disk and the preview column.
 */
#include "ops/delete/delete_between.h"

#include <gtest/gtest.h>

#include "four_byte_characters.h"
#include "ops/delete/punctuation_style.h"
#include "pipeline/messages.h"
#include "text_ops_fixture.h"

using Strings = std::vector<std::string>;

namespace {
// Short names so each case row fits on one line.
constexpr auto kFirst = Occurrence::First, kLast = Occurrence::Last;
}

// Each case runs twice, first with the markers cut along with the text between them, then with
// them kept. In row two, a(1)b(2)c has its first ( at byte 1 and its last ) at byte 7. Cutting
// bytes 1 to 7 leaves ac, while keeping both markers cuts only 1)b(2 and leaves a()c. Row three
// picks a start that lies after its end, so nothing is cut.
TEST(DeleteBetweenRule, CutsBetweenTheChosenOccurrences) {
  struct Case {
    std::string part, start, end;
    Occurrence startAt, endAt;
    std::string included, excluded;  // results with the markers deleted or kept; empty: unchanged
  } cases[] = {
      {"a(1)b(2)c", "(", ")", kFirst, kFirst, "ab(2)c", "a()b(2)c"},
      {"a(1)b(2)c", "(", ")", kFirst, kLast, "ac", "a()c"},
      {"a(1)b(2)c", "(", ")", kLast, kFirst, "", ""},
      {"a(1)b(2)c", "(", ")", kLast, kLast, "a(1)bc", "a(1)b()c"},
      {"abc(Av170001)", "(", ")", kFirst, kFirst, "abc", "abc()"},
      {"x-y-z", "-", "-", kFirst, kFirst, "", ""},  // both at the same byte
      {"x-y-z", "-", "-", kFirst, kLast, "xz", "x--z"},
      {"abc()def", "(", ")", kFirst, kFirst, "abcdef", "abc()def"},  // nothing between: as it is
      {"(abc)", "(", ")", kFirst, kFirst, "", "()"},
      {"bab]", "ba", "]", kFirst, kFirst, "", "ab]"},  // the cut text b is met inside ba first
      {"a.b", "a", ".", kFirst, kFirst, "b", "a.b"},
      {"A(1)", "a", ")", kFirst, kFirst, "", ""},  // letter case counts
      {"x(1", "(", ")", kFirst, kFirst, "", ""},
      {"開_a_", "_", "_", kFirst, kLast, "開", "開__"},  // the trail byte of 開 is "_"
      {"【第1集】abc", "【", "】", kFirst, kFirst, "abc", "【】abc"},
      // Four-byte characters: bytes 3 to 6 of two emoji spell a third character.
      {kEmoji + "(1)" + kEmoji, "(", ")", kFirst, kFirst, kEmoji + kEmoji, kEmoji + "()" + kEmoji},
      {kHan + kMiddleDot + "x" + kMiddleDot + kGuk, kMiddleDot, kMiddleDot, kFirst, kLast,
       kHan + kGuk, kHan + kMiddleDot + kMiddleDot + kGuk},
      {kEmoji + kEmoji + "]", "\xFC\x36\x94\x39", "]", kFirst, kFirst, "", ""},
  };
  for (const auto& c : cases) {
    // The fifth field is includeMarkers; the same value is reused with only that flag changed for
    // the second check.
    BetweenMarkers markers{c.start, c.end, c.startAt, c.endAt, true};
    EXPECT_EQ(DeleteBetween(c.part, markers), c.included) << c.part << " " << c.start << c.end;
    markers.includeMarkers = false;
    EXPECT_EQ(DeleteBetween(c.part, markers), c.excluded) << c.part << " " << c.start << c.end;
  }
}

// HasBothMarkers decides whether an item is counted: both markers must be found, and the chosen
// end must not come before the chosen start. In a(1)b(2)c the last ( is byte 5 and the first ) is
// byte 3, so last-then-first is not counted.
TEST(DeleteBetweenRule, CountsItemsWithBothMarkersInOrder) {
  struct Case {
    std::string part;
    Occurrence startAt, endAt;
    bool counts;
  } cases[] = {
      {"a(1)b(2)c", kFirst, kFirst, true}, {"a(1)b(2)c", kLast, kFirst, false},
      {"a(1)b(2)c", kLast, kLast, true},   {"a(1", kFirst, kFirst, false},
      {"a)1(", kFirst, kFirst, false},     {"()", kFirst, kLast, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HasBothMarkers(c.part, {"(", ")", c.startAt, c.endAt, true}), c.counts) << c.part;
  }
  // Markers that start at the same byte count, though nothing is cut there.
  EXPECT_TRUE(HasBothMarkers("x-y-z", {"-", "-", kFirst, kFirst, true}));
}

// Chinese turns ( ) [ ] , . into their full-width forms and English turns them back, while the
// Bilibili style gives [1] for 【1】 as English does. A string that mixes both forms is converted
// whole. The character before ] in 沒] is left as it is, and empty input stays empty.
TEST(PunctuationStyle, ConvertsBetweenChineseAndEnglishForms) {
  struct Case {
    std::string text;
    PunctuationStyle style;
    std::string expected;
  } cases[] = {
      {"（1）", PunctuationStyle::English, "(1)"},
      {"【1】，。", PunctuationStyle::English, "[1],."},
      {"【1】", PunctuationStyle::Bilibili, "[1]"},
      {"(1)[2],a.b", PunctuationStyle::Chinese, "（1）【2】，a。b"},
      {"（x)", PunctuationStyle::English, "(x)"},
      {"沒]", PunctuationStyle::Chinese, "沒】"},
      {"", PunctuationStyle::Chinese, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConvertPunctuation(c.text, c.style), c.expected) << c.text;
  }
}

class DeleteBetweenTest : public TextOpsTest {
 protected:
  // Both marker boxes are set before each click, so text from an earlier press never lingers.
  void Press(const std::string& start, const std::string& end) {
    form.SetText(Ctl::DeleteBetweenFromEdit, start);
    form.SetText(Ctl::DeleteBetweenToEdit, end);
    Click(Ctl::DeleteBetweenButton);
  }
  // A click on a check box toggles it before its handler runs.
  void Toggle(Ctl box) {
    form.SetChecked(box, !form.Checked(box));
    Click(box);
  }
};

// The handler shows exactly one message, for the first check that fails, in this order: no folder,
// then an empty start or end text, then no occurrence chosen for a side, then the refusal for the
// desktop folder. form.shown is cleared in each case so each expects only its own message.
TEST_F(DeleteBetweenTest, ChecksComeInTheirOrder) {
  const Message noOccurrence = messages::Info("请为“从”和“到”各勾选“首次出现”或“最后出现”");
  struct Case {
    std::string folder, start, end;
    bool startPairOff;
    Message box;
  } cases[] = {
      {"", "", "", false, messages::Info("路径呢？")},
      {"D:\\Desktop\\", "(", "", false, messages::Info("去掉啥？不能为空")},
      {"D:\\Desktop\\", "", ")", false, messages::Info("去掉啥？不能为空")},
      {"D:\\Desktop\\", "(", ")", true, noOccurrence},
      {"D:\\Desktop\\", "(", ")", false, messages::DesktopRefusal()},
  };
  for (const auto& c : cases) {
    form.shown.clear();
    SetTargetFolder(app, c.folder);
    // Set in every case, so the fourth case turns the start side's first-occurrence box off and
    // the fifth turns it back on. With it off and the last-occurrence box unchecked, the start
    // side has no occurrence chosen.
    form.SetChecked(Ctl::DeleteBetweenFromFirstCheck, !c.startPairOff);
    Press(c.start, c.end);
    EXPECT_EQ(form.shown, (std::vector<Message>{c.box})) << c.folder << c.start << c.end;
  }
}

// Checking one box of a pair clears its partner, yet unchecking a box leaves the pair empty. The
// from pair is toggled on and then off, so both of its boxes end unchecked.
TEST_F(DeleteBetweenTest, PairedBoxesExcludeEachOtherButMayBothBeOff) {
  AddFiles({"a(1).txt"});
  Toggle(Ctl::DeleteBetweenToLastCheck);
  EXPECT_FALSE(form.Checked(Ctl::DeleteBetweenToFirstCheck));
  Toggle(Ctl::DeleteBetweenToFirstCheck);
  EXPECT_FALSE(form.Checked(Ctl::DeleteBetweenToLastCheck));
  Toggle(Ctl::DeleteBetweenFromLastCheck);
  Toggle(Ctl::DeleteBetweenFromLastCheck);
  EXPECT_FALSE(form.Checked(Ctl::DeleteBetweenFromFirstCheck));
  EXPECT_FALSE(form.Checked(Ctl::DeleteBetweenFromLastCheck));
  // With neither box of a pair there is no start position: refused, nothing cut.
  Press("(", ")");
  // ASSERT, so reading shown[0] below never runs on an empty vector.
  ASSERT_EQ(form.shown.size(), 1u);
  EXPECT_EQ(form.shown[0].text, "请为“从”和“到”各勾选“首次出现”或“最后出现”");
  EXPECT_EQ(Names(), (Strings{"a(1).txt"}));
  ExpectItemsKept();
}

// Every item fails the count. In a)b( the end comes before the start, c.(1) holds the markers only
// in its extension, and folder x(y has no end marker. Both the file pass and the folder pass show
// the same plain message with no question, and no rename is tried.
TEST_F(DeleteBetweenTest, NothingFoundIsSaidBeforeAnyQuestion) {
  AddFiles({"a)b(.txt", "c.(1)"});
  AddFolders({"x(y"});
  Press("(", ")");
  FoldersKind();
  Press("(", ")");
  const Message none = messages::Plain("找不到需要改的文件名", "提示");
  EXPECT_EQ(form.shown, (std::vector<Message>{none, none}));
  EXPECT_TRUE(fs.renameCalls.empty());
}

// Three names hold both markers, z(2).avi among them, so the question counts 3. The .avi file is
// skipped when renaming, so the report says 2; abc(Av170001) loses its bracket and x(1) becomes x.
TEST_F(DeleteBetweenTest, FilesAreAskedWithTheCountThenRenamedAndReported) {
  AddFiles({"abc(Av170001).mp4", "a.b.txt", "x(1).txt", "y.txt", "z(2).avi"});
  SkipExtension(".avi");
  Press("(", ")");
  EXPECT_EQ(Names(), (Strings{"abc.mp4", "a.b.txt", "x.txt", "y.txt", "z(2).avi"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown,
            (std::vector<Message>{messages::Question("一共有3个文件将被更名", "确定改名吗？"),
                                  messages::Info("一共有2个文件被改名", "修改成果提示")}));

  // Only the dot of the stem a.b counts as the end marker.
  form.shown.clear();
  // With the markers kept and nothing between a and the dot, no name changes, so the last message
  // is the no-change report.
  form.SetChecked(Ctl::DeleteBetweenInclusiveCheck, false);
  Press("a", ".");
  EXPECT_EQ(form.shown.back(), messages::Info("没有任何改动", "没有改动"));
  form.SetChecked(Ctl::DeleteBetweenInclusiveCheck, true);
  // With the markers cut, a.b loses a. and becomes b.txt; abc.mp4 has an a but no dot in its stem,
  // so it stays.
  Press("a", ".");
  EXPECT_EQ(Names(), (Strings{"abc.mp4", "b.txt", "x.txt", "y.txt", "z(2).avi"}));
  ExpectItemsKept();
}

// Folders get a different question wording and a plain report. Switching the end side to the last
// occurrence makes a(1)b(2)c lose everything from the first ( to the last ), which leaves ac.
TEST_F(DeleteBetweenTest, FoldersHaveTheirOwnQuestionAndPlainReports) {
  AddFolders({"a(1)b(2)c", "x-y-z"});
  FoldersKind();
  Toggle(Ctl::DeleteBetweenToLastCheck);
  Press("(", ")");
  EXPECT_EQ(Names(), (Strings{"ac", "x-y-z"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown,
            (std::vector<Message>{messages::Question("总共有1个需要改名", "确定改名吗？"),
                                  messages::Plain("一共有1个文件将被更名", "修改成果提示")}));
  // Both markers at the same byte: counted, but nothing is cut.
  form.shown.clear();
  // Toggling to-first back on clears to-last, so both sides now use first occurrences.
  Toggle(Ctl::DeleteBetweenToFirstCheck);
  Press("-", "-");
  EXPECT_EQ(form.shown,
            (std::vector<Message>{messages::Question("总共有1个需要改名", "确定改名吗？"),
                                  messages::Plain("没有任何改动", "没有改动")}));
}

TEST_F(DeleteBetweenTest, PreviewShowsTheNoticeOnceAndTheProposals) {
  AddFiles({"a(1).txt", "b.txt", "c()d.txt"});
  form.SetRows({"a(1).txt", "b.txt", "c()d.txt"});
  PreviewOn();
  form.SetChecked(Ctl::DeleteBetweenInclusiveCheck, false);
  Press("(", ")");
  EXPECT_EQ(form.Column(1), (Strings{"a().txt", "", "c()d.txt"}));
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::PreviewNotice()}));
  EXPECT_EQ(Names(), (Strings{"a(1).txt", "b.txt", "c()d.txt"}));
  ExpectItemsKept();
}

// Choosing an entry of the style combo converts the two marker boxes and the delete-occurrences
// text box, and leaves other boxes such as the replace box alone. Entries 0, 1 and 2 are English,
// Chinese and the Bilibili style. The loop runs them in that order, so each conversion starts from
// the previous result.
TEST_F(DeleteBetweenTest, ChoosingAPunctuationStyleConvertsTheThreeBoxes) {
  form.SetItems(Ctl::PunctuationStyleCombo, {"英文符号", "中文符号", "B站括号"});
  form.SetText(Ctl::DeleteBetweenFromEdit, "（");
  form.SetText(Ctl::DeleteBetweenToEdit, "）");
  form.SetText(Ctl::DeleteOccurrencesTextEdit, "【1】");
  form.SetText(Ctl::ReplaceSoughtEdit, "（");  // not one of the three
  for (int style : {0, 1, 2}) {
    form.SetSelection(Ctl::PunctuationStyleCombo, style);
    Dispatch(app, Ctl::PunctuationStyleCombo, Event::Chosen);
    const bool chinese = style == 1;
    EXPECT_EQ(form.Text(Ctl::DeleteBetweenFromEdit), chinese ? "（" : "(");
    EXPECT_EQ(form.Text(Ctl::DeleteBetweenToEdit), chinese ? "）" : ")");
    EXPECT_EQ(form.Text(Ctl::DeleteOccurrencesTextEdit), chinese ? "【1】" : "[1]");
  }
  EXPECT_EQ(form.Text(Ctl::ReplaceSoughtEdit), "（");
  EXPECT_TRUE(form.shown.empty());
}
