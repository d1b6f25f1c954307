/*
 * Checks name-part replacement at two levels: the ReplaceInName rule alone, and the replace button
 * pressed through the fixture's form, file system and app. Make turns one of three modes (after
 * the number, from the left, from the right) into the flags of a TextReplacement. ReplaceInName
 * returns an empty string whenever it leaves the name alone: no match, no change, nothing left, or
 * a scope the match falls outside. HasIllegalNameCharacter is checked on its own. The fixture
 * tests cover the order of the form's checks, the confirmation question, collisions, report
 * messages and preview.
 */
#include "ops/replace/replace_text.h"

#include <gtest/gtest.h>

#include <climits>

#include "ends_in_time.h"
#include "four_byte_characters.h"
#include "pipeline/messages.h"
#include "text_ops_fixture.h"

using Strings = std::vector<std::string>;

namespace {
// FromLeft sets neither flag, so it is the mode the two booleans describe by default.
enum Mode { AfterNumber, FromLeft, FromRight };
TextReplacement Make(const std::string& sought, const std::string& replacement, Mode mode,
                     int count) {
  // Aggregate order must match TextReplacement: sought, replacement, count, then the after-number
  // flag and the from-right flag.
  return {sought, replacement, count, mode == AfterNumber, mode == FromRight};
}
}  // namespace

// AfterNumber replaces only the first match, whatever the count, and only when it starts within
// the first eight bytes. Matches count only on whole-character boundaries. A count of -1 means
// every match from the left but leaves the name unchanged from the right. Each step searches the
// text as the previous step left it.
TEST(ReplaceRule, ReplacesByScopeDirectionAndCount) {
  struct Case {
    std::string part, sought, replacement;
    Mode mode;
    int count;
    // Empty means ReplaceInName returned "", which is also what the last loop expects for a
    // case-sensitive miss or an empty result.
    std::string expected;  // empty: unchanged
  } cases[] = {
      {"01-abc", "-", ".", AfterNumber, 1, "01.abc"},
      {"01-a-b", "-", ".", AfterNumber, 5, "01.a-b"},
      {"abcdefgh-x", "-", ".", AfterNumber, 1, ""},            // starts at byte 9
      {"abcdefg中x", "中", "-", AfterNumber, 1, "abcdefg-x"},  // starts at byte 8
      {"a-b-c-d", "-", "_", FromLeft, 1, "a_b-c-d"},
      {"a-b-c-d", "-", "_", FromLeft, 2, "a_b_c-d"},
      {"a-b-c-d", "-", "_", FromLeft, -1, "a_b_c_d"},
      {"a-b-c-d", "-", "_", FromRight, 1, "a-b-c_d"},
      {"a-b-c-d", "-", "_", FromRight, 2, "a-b_c_d"},
      {"a-b-c-d", "-", "_", FromRight, -1, ""},
      {"xa_a", "a", "aa", FromRight, 2, "xa_aaa"},  // the second step finds inserted text
      {"xa_a", "a", "aa", FromLeft, 2, "xaa_aa"},
      {"test", "t", "x", FromLeft, -1, "xesx"},
      {"開_a", "_", "-", FromLeft, -1, "開-a"},  // the trail byte of 開 is "_"
      {"中文", "形", "x", FromLeft, -1, ""},     // 形 only across the two characters
      {"a-b-c", "-", "-", FromRight, 3, ""},     // each step changes nothing
      {"a-b-c", "-", "-", FromLeft, 3, ""},
      {"abab", "ab", "ba", FromRight, 2, "baba"},  // the second step finds the first "ab"
      // Four-byte characters: bytes 3 to 6 of two emoji spell a third character.
      {kEmoji + kEmoji, "\xFC\x36\x94\x39", "x", FromLeft, -1, ""},
      {kEmoji + kEmoji, "\xFC\x36\x94\x39", "x", FromRight, 1, ""},
      {kEmoji + kEmoji, "\xFC\x36\x94\x39", "x", AfterNumber, 1, ""},
      {kMiddleDot + "a" + kMiddleDot + "b", kMiddleDot, " ", FromLeft, -1, " a b"},
      {kMiddleDot + "a" + kMiddleDot + "b", kMiddleDot, " ", FromRight, 1, kMiddleDot + "a b"},
      {kHan + "ab-", "-", "_", AfterNumber, 1, kHan + "ab_"},  // "-" at byte 7
      {kHan + kGuk + "-", "-", "_", AfterNumber, 1, ""},       // "-" at byte 9
  };
  for (const auto& c : cases) {
    // Mode goes into the failure message as its enum number.
    EXPECT_EQ(ReplaceInName(c.part, Make(c.sought, c.replacement, c.mode, c.count)), c.expected)
        << c.part << " " << c.sought << " " << c.mode << " " << c.count;
  }
  for (Mode mode : {AfterNumber, FromLeft, FromRight}) {
    // "Abc" has no lower-case "a", so no mode finds anything.
    EXPECT_EQ(ReplaceInName("Abc", Make("a", "x", mode, 1)), "") << mode;   // letter case counts
    EXPECT_EQ(ReplaceInName("abc", Make("abc", "", mode, 1)), "") << mode;  // nothing left
  }
}

TEST(ReplaceRule, ReplacingFromTheRightEndsOnAnEndlessCount) {
  // Each step inserts another "a" for the next one to find; the name soon outgrows any that
  // Windows takes, and the steps stop there.
  const std::string result = ReplaceInName("a", Make("a", "aa", FromRight, INT_MAX));
  // Each step lengthens the name by one byte, so a length just past 1024 and below 1100 shows that
  // the steps stop at a size limit rather than at the count.
  EXPECT_GT(result.size(), 1024u);
  EXPECT_LT(result.size(), 1100u);
}

// Every case runs with a count of INT_MAX, so only the rule's own stopping conditions can end it.
TEST(ReplaceRule, EndsOnAnEndlessCountWhateverTheStepsDo) {
  struct Case {
    std::string part, sought, replacement;
    Mode mode;
    std::string expected;  // empty: unchanged
  } cases[] = {
      {"a-b-c", "-", "-", FromRight, ""},  // a step that changes nothing
      {"a-b-c", "-", "-", FromLeft, ""},
      {"a-b-c", "", "x", FromRight, ""},        // refused before the rule, but must still end
      {"abab", "ab", "ba", FromRight, "bbaa"},  // the same length: the text only moves
      {std::string(120, 'a') + std::string(120, 'b'), "ab", "ba", FromRight,
       std::string(120, 'b') + std::string(120, 'a')},
      {"x-y", "-", "", FromRight, "xy"},
  };
  for (const auto& c : cases) {
    // The lambda captures the result through a shared_ptr and everything else by value, so it
    // writes to a string the test can still read after EndsWithin returns.
    auto result = std::make_shared<std::string>();
    const TextReplacement replacement = Make(c.sought, c.replacement, c.mode, INT_MAX);
    ASSERT_TRUE(EndsWithin(
        10, [part = c.part, replacement, result] { *result = ReplaceInName(part, replacement); }))
        << c.part << " " << c.sought << " " << c.replacement;
    EXPECT_EQ(*result, c.expected) << c.part << " " << c.sought << " " << c.replacement;
  }
}

// Each of the nine characters is checked after a plain letter and after byte 0x80.
TEST(ReplaceRule, IllegalNameCharacters) {
  for (const char* illegal : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"}) {
    EXPECT_TRUE(HasIllegalNameCharacter(std::string("a") + illegal + "b")) << illegal;
    // "€" is a one-byte character and hides nothing after it.
    EXPECT_TRUE(HasIllegalNameCharacter(std::string("\x80") + illegal + "b")) << illegal;
  }
  // 乗 and 億 end with the bytes of "\" and "|", but are whole characters.
  for (const char* fine : {"", "a_b.c", "乗", "億", "（）"}) {
    // The empty name counts as having no illegal character.
    EXPECT_FALSE(HasIllegalNameCharacter(fine)) << fine;
  }
}

// Press always writes all three edits, so an omitted count clears whatever a previous press left
// there.
class ReplaceTextTest : public TextOpsTest {
 protected:
  void Press(const std::string& sought, const std::string& replacement,
             const std::string& count = "") {
    form.SetText(Ctl::ReplaceSoughtEdit, sought);
    form.SetText(Ctl::ReplaceReplacementEdit, replacement);
    form.SetText(Ctl::ReplaceCountEdit, count);
    Click(Ctl::ReplaceButton);
  }
};

// Each press shows only the first failing check. The cases show that a folder that is missing,
// nothing chosen or the desktop is reported before the ":" replacement and the count "0". The
// count "0" is refused once everything before it passes, as with "億".
TEST_F(ReplaceTextTest, ChecksComeInTheirOrder) {
  const Message badCount = messages::Info("替换次数没写对，请重新再写！", "提醒：");
  struct Case {
    std::string folder, sought, replacement, count;
    Message box;
  } cases[] = {
      {"", "", ":", "0", messages::Info("路径呢？", "提示")},
      {kFolder, "", ":", "0", messages::Info("去掉啥？不能为空", "提示")},
      {"\\", "-", ":", "0", messages::NothingChosen()},
      {kFolder, "-", "a:b", "0", messages::Plain("不能改成这个东西")},
      {kFolder, "-", "億", "0", badCount},
      {kFolder, "-", "_", "abc", badCount},
      {kFolder, "-", "_", "二", badCount},
      {"D:\\Desktop\\", "-", ":", "0", messages::DesktopRefusal()},
  };
  for (const auto& c : cases) {
    // Clearing first leaves only this press's messages to compare.
    form.shown.clear();
    SetTargetFolder(app, c.folder);
    Press(c.sought, c.replacement, c.count);
    EXPECT_EQ(form.shown, (std::vector<Message>{c.box}))
        << c.folder << " " << c.sought << " " << c.replacement << " " << c.count;
  }
  // After the desktop refusal the target folder label is left empty.
  EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), "");  // the desktop folder is forgotten
}

// With nothing listed the question is still asked. Later, "2个" passes the count check, because no
// count message appears; answering Cancel leaves every file unrenamed.
TEST_F(ReplaceTextTest, AsksBeforeListingEvenAnEmptyFolderAndCancelEndsIt) {
  Press("-", "_");
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::ConfirmRename()}));

  AddFiles({"a-b.txt"});
  form.answers = {Answer::Cancel};
  form.shown.clear();
  Press("-", "_", "2个");
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::ConfirmRename()}));
  EXPECT_TRUE(fs.renameCalls.empty());
}

// "abcdefgh-x.txt" keeps its name because its "-" lies beyond the after-number scope. "c-d.mp4" is
// skipped by extension. Only "01-abc.txt" is renamed, so the report says one.
TEST_F(ReplaceTextTest, FilesNearTheStartOnlyCountedWhenRenamed) {
  AddFiles({"01-abc.txt", "abcdefgh-x.txt", "c-d.mp4", "x-y.txt", "x.y.txt"});
  SkipExtension(".mp4");
  Press("-", ".");
  // x-y.txt would take the name of x.y.txt: left alone and not counted.
  EXPECT_EQ(Names(), (Strings{"01.abc.txt", "abcdefgh-x.txt", "c-d.mp4", "x-y.txt", "x.y.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::ConfirmRename(),
                                              messages::Plain("成功改名1个", "提示")}));
}

// Choosing from the right clears the other two direction radios. With a count of 2, "a-b-c-d"
// becomes "a-b_c_d". The second press, with -1 from the right, renames nothing, so only the
// question is shown.
TEST_F(ReplaceTextTest, FoldersFromTheRightAndNoReportWithoutRenames) {
  AddFolders({"a-b-c-d", "e.f"});
  FoldersKind();
  Click(Ctl::ReplaceAnywhereRadio);
  Click(Ctl::ReplaceFromRightRadio);
  EXPECT_FALSE(form.Checked(Ctl::ReplaceAfterNumberRadio));
  EXPECT_FALSE(form.Checked(Ctl::ReplaceFromLeftRadio));
  Press("-", "_", "2");
  EXPECT_EQ(Names(), (Strings{"a-b_c_d", "e.f"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown.back(), messages::Plain("成功改了1个", "提示"));

  form.shown.clear();
  Press("-", "_", "-1");
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::ConfirmRename()}));
}

// Column 1 holds each row's new name, empty where the name would not change: "Abc.txt" has no
// lower-case "t". Nothing on disk changes.
TEST_F(ReplaceTextTest, PreviewStillAsksAndShowsNoNoticeOrReport) {
  AddFiles({"test.txt", "Abc.txt"});
  form.SetRows({"Abc.txt", "test.txt"});
  PreviewOn();
  Click(Ctl::ReplaceAnywhereRadio);
  Press("t", "x", "-1");
  EXPECT_EQ(form.Column(1), (Strings{"", "xesx.txt"}));
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::ConfirmRename()}));
  EXPECT_EQ(Names(), (Strings{"test.txt", "Abc.txt"}));
  ExpectItemsKept();
}
