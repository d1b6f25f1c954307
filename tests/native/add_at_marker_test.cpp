/*
 * Tests inserting text before or after a marker, first through the AddAtMarker rule over markers
 * that straddle multi-byte characters. The page's handler is then tested for its check order, when
 * it asks for confirmation, how it reports, its radio buttons and preview.
 */
#include "ops/add/add_at_marker.h"

#include <gtest/gtest.h>

#include "four_byte_characters.h"
#include "pipeline/messages.h"
#include "text_ops_fixture.h"

using Strings = std::vector<std::string>;

// Matches sit at character boundaries. For "aaa" with "aa" there are matches at bytes 1 and 2, so
// Last before gives "aXaa" and First after gives "aaXa". The "_" inside 開 is skipped in favour of
// the real one after it, and Occurrence::None never inserts.
TEST(AddAtMarkerRule, InsertsBeforeOrAfterTheChosenOccurrence) {
  constexpr auto kFirst = Occurrence::First, kLast = Occurrence::Last;
  constexpr bool kBefore = false, kAfter = true;
  struct Case {
    std::string part, marker, text;
    Occurrence occurrence;
    bool after;
    std::string expected;  // empty: unchanged
  } cases[] = {
      {"a-b-c", "-", "_", kFirst, kBefore, "a_-b-c"},
      {"a-b-c", "-", "_", kFirst, kAfter, "a-_b-c"},
      {"a-b-c", "-", "_", kLast, kBefore, "a-b_-c"},
      {"a-b-c", "-", "_", kLast, kAfter, "a-b-_c"},
      {"abc", "-", "_", kFirst, kBefore, ""},
      {"aaa", "aa", "X", kLast, kBefore, "aXaa"},  // the last match starts at byte 2
      {"aaa", "aa", "X", kFirst, kAfter, "aaXa"},
      {"ABC", "b", "X", kFirst, kAfter, ""},  // letter case counts
      {"第1集", "集", "-", kFirst, kBefore, "第1-集"},
      {"開_a", "_", "X", kFirst, kAfter, "開_Xa"},          // the trail byte of 開 is "_"
      {"\x80開_a", "_", "X", kFirst, kAfter, "\x80開_Xa"},  // "€" is one byte
      {"中文", "形", "X", kFirst, kBefore, ""},             // 形 only across the two characters
      {"a-b", "-", "_", Occurrence::None, kBefore, ""},
      // Four-byte characters: bytes 3 to 6 of two emoji spell a third character.
      {kEmoji + kEmoji, "\xFC\x36\x94\x39", "X", kFirst, kBefore, ""},
      {kEmoji + kEmoji, "\xFC\x36\x94\x39", "X", kLast, kAfter, ""},
      {kMiddleDot + "a" + kMiddleDot, kMiddleDot, "-", kLast, kAfter,
       kMiddleDot + "a" + kMiddleDot + "-"},
      {kHan + "1" + kGuk, "1", "_", kFirst, kBefore, kHan + "_1" + kGuk},
  };
  // The braces build the options in the order marker, text, occurrence, side.
  for (const auto& c : cases) {
    EXPECT_EQ(AddAtMarker(c.part, {c.marker, c.text, c.occurrence, c.after}), c.expected)
        << c.part << " " << c.marker << " " << c.after;
  }
}

class AddAtMarkerTest : public TextOpsTest {
 protected:
  // Fills both edits, then clicks the button, so each call is one complete operation.
  void Press(const std::string& marker, const std::string& text) {
    form.SetText(Ctl::AddAtMarkerMarkerEdit, marker);
    form.SetText(Ctl::AddAtMarkerTextEdit, text);
    Click(Ctl::AddAtMarkerButton);
  }
  const Message kFilesNone = messages::Plain("有0个文件被改名成功");
};

// Empty marker or text is refused first, then a missing folder, then a folder of "\\", then text
// that cannot be in a name. The marker itself is never tested, so ":" simply matches nothing.
TEST_F(AddAtMarkerTest, ChecksComeInTheirOrder) {
  struct Case {
    std::string folder, marker, text;
    Message box;
  } cases[] = {
      {"", "", "a:b", messages::Info("弄啥呢？")},
      {"", "-", "", messages::Info("弄啥呢？")},
      {"", "-", "a:b", messages::Info("路径呢？")},
      {"\\", "-", "a:b", messages::NothingChosen()},
      {kFolder, "-", "a:b", messages::Plain("不能改成这个东西")},
      {kFolder, ":", "_", messages::Plain("有0个文件被改名成功")},  // the marker is not tested
  };
  AddFiles({"a-b.txt"});
  for (const auto& c : cases) {
    form.shown.clear();
    SetTargetFolder(app, c.folder);
    Press(c.marker, c.text);
    EXPECT_EQ(form.shown, (std::vector<Message>{c.box})) << c.folder << c.marker << c.text;
  }
  EXPECT_TRUE(fs.renameCalls.empty());
}

// A confirmation comes only when the first listed file would change: an unchanged "a.txt" or a
// skipped ".mp4" means no question. "c.t-t" keeps its name because its "-" is in the extension.
// Cancel renames nothing and reports nothing.
TEST_F(AddAtMarkerTest, FilesAreConfirmedOnlyWhenTheFirstListedFileChanges) {
  struct Case {
    Strings files;
    std::string skip;
    Answer answer;
    Strings after;
    std::vector<Message> shown;
  } cases[] = {
      {{"a.txt", "b-c.txt"},
       "",
       Answer::Ok,
       {"a.txt", "b_-c.txt"},
       {messages::Plain("有1个文件被改名成功")}},
      {{"a-1.mp4", "b-2.txt"},
       ".mp4",
       Answer::Ok,
       {"a-1.mp4", "b_-2.txt"},
       {messages::Plain("有1个文件被改名成功")}},
      {{"a-1.txt", "b-2.txt", "c.t-t"},
       "",
       Answer::Ok,
       {"a_-1.txt", "b_-2.txt", "c.t-t"},
       {messages::ConfirmRename(), messages::Plain("有2个文件被改名成功")}},
      {{"a-1.txt", "b-2.txt"},
       "",
       Answer::Cancel,
       {"a-1.txt", "b-2.txt"},
       {messages::ConfirmRename()}},
      {{"a.txt", "b.txt"},
       "",
       Answer::Ok,
       {"a.txt", "b.txt"},
       {messages::Plain("有0个文件被改名成功")}},
  };
  int run = 0;
  for (const auto& c : cases) {
    // Each case gets its own folder, kFolder plus a number, so earlier renames do not carry over.
    const std::string folder = kFolder + std::to_string(++run) + "\\";
    for (const auto& name : c.files) fs.AddFile(folder + name);
    SetTargetFolder(app, folder);
    // Clears the skip list left by the previous case before optionally adding one.
    form.SetItems(Ctl::SkipExtensionCombo, {});
    if (!c.skip.empty()) SkipExtension(c.skip);
    form.shown.clear();
    form.answers = {c.answer};
    Press("-", "_");
    EXPECT_EQ(fs.Names(folder), c.after) << c.files[0];
    EXPECT_EQ(form.shown, c.shown) << c.files[0];
  }
}

// For folders the question comes at the first folder even though "ab" does not change, and the
// result uses the titled report. With no match the question still comes, followed by the no-change
// box.
TEST_F(AddAtMarkerTest, FoldersAreConfirmedAtTheFirstFolderAndReportedPlainly) {
  AddFolders({"ab", "a-b"});
  FoldersKind();
  Click(Ctl::AddAfterMarkerRadio);
  EXPECT_EQ(form.Text(Ctl::AddAtMarkerButton), "后面加");
  EXPECT_FALSE(form.Checked(Ctl::AddBeforeMarkerRadio));
  Press("-", "_");
  EXPECT_EQ(Names(), (Strings{"ab", "a-_b"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown,
            (std::vector<Message>{messages::ConfirmRename(),
                                  messages::Plain("一共有1个文件被改名成功", "修改成果提示")}));
  form.shown.clear();
  Press("#", "_");
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::ConfirmRename(),
                                              messages::Plain("没有任何改动", "没有改动")}));
}

// Choosing Before after After restores the caption and unchecks After. Choosing Last unchecks
// First, so the insertion lands before the last "-".
TEST_F(AddAtMarkerTest, SideRadiosSetTheCaptionAndOccurrenceRadiosExcludeEachOther) {
  Click(Ctl::AddAfterMarkerRadio);
  Click(Ctl::AddBeforeMarkerRadio);
  EXPECT_EQ(form.Text(Ctl::AddAtMarkerButton), "前面加");
  EXPECT_TRUE(form.Checked(Ctl::AddBeforeMarkerRadio));
  EXPECT_FALSE(form.Checked(Ctl::AddAfterMarkerRadio));
  Click(Ctl::AddAtMarkerLastRadio);
  EXPECT_FALSE(form.Checked(Ctl::AddAtMarkerFirstRadio));
  AddFiles({"a-b-c.txt"});
  Press("-", "_");
  EXPECT_EQ(Names(), (Strings{"a-b_-c.txt"}));
  ExpectItemsKept();
}

// Preview shows the notice only when the first listed file gets a proposal; "a.txt" has no "-", so
// the first press shows none.
TEST_F(AddAtMarkerTest, PreviewNoticeComesWithTheFirstChangedFileOnly) {
  AddFiles({"a.txt", "b-c.txt"});
  form.SetRows({"a.txt", "b-c.txt"});
  PreviewOn();
  Press("-", "_");
  EXPECT_EQ(form.Column(1), (Strings{"", "b_-c.txt"}));
  EXPECT_TRUE(form.shown.empty());
  Press("a", "_");  // a new operation, not composed: the declined row shows no proposal
  EXPECT_EQ(form.Column(1), (Strings{"_a.txt", ""}));
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::PreviewNotice()}));
  EXPECT_EQ(Names(), (Strings{"a.txt", "b-c.txt"}));
  ExpectItemsKept();
}
