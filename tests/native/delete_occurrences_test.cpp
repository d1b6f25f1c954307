/*
 * Checks the rule that deletes a counted number of matches of a text from a name part, and the
 * form handler behind the delete-occurrences button. DeleteOccurrences takes the part and an
 * OccurrenceDeletion made of text, count and direction, and returns an empty string when the part
 * is left unchanged. DeleteOccurrencesTest fills the text and count boxes and clicks, then reads
 * the messages in form.shown and the names on the fake disk. The tests also cover how the count
 * box is read: a trailing non-digit, a non-number, zero and a negative value.
 */
#include "ops/delete/delete_occurrences.h"

#include <gtest/gtest.h>

#include <climits>

#include "ends_in_time.h"
#include "four_byte_characters.h"
#include "pipeline/messages.h"
#include "text_ops_fixture.h"

using Strings = std::vector<std::string>;

// Matches never overlap, and the first count of them from the chosen side are removed. A count
// above the number of matches removes them all, and a count of zero or below changes nothing. For
// a-b-c-d with count 2, removing from the left gives abc-d and removing from the right gives
// a-bcd.
TEST(DeleteOccurrencesRule, DeletesCountedFromEitherSide) {
  struct Case {
    std::string part, text;
    int count;
    std::string leftToRight, rightToLeft;  // empty: unchanged
  } cases[] = {
      {"a-b-c-d", "-", 1, "ab-c-d", "a-b-cd"},
      {"a-b-c-d", "-", 2, "abc-d", "a-bcd"},
      {"a-b-c-d", "-", 3, "abcd", "abcd"},
      {"a-b-c-d", "-", 9, "abcd", "abcd"},
      {"a-b-c-d", "-", -1, "", ""},
      {"a-b-c-d", "-", 0, "", ""},
      {"test", "t", 9, "es", "es"},
      {"aaa", "aa", 2, "a", "a"},  // matches never overlap
      {"ab", "ab", 1, "", ""},     // nothing would be left
      {"a-b", "A", 1, "", ""},
      {"x", "-", 1, "", ""},
      {"開_a_", "_", 1, "開a_", "開_a"},  // the trail byte of 開 is "_"
      {"【1】【2】", "】", 2, "【1【2", "【1【2"},
      {"中文", "形", 1, "", ""},  // 形 only across the two characters
      // Four-byte characters: bytes 3 to 6 of two emoji spell a third character.
      {kEmoji + kEmoji + "x", "\xFC\x36\x94\x39", 1, "", ""},
      {kMiddleDot + "a" + kMiddleDot + "b" + kMiddleDot, kMiddleDot, 2, "ab" + kMiddleDot,
       kMiddleDot + "ab"},
  };
  // The third field of OccurrenceDeletion selects counting from the right.
  for (const auto& c : cases) {
    EXPECT_EQ(DeleteOccurrences(c.part, {c.text, c.count, false}), c.leftToRight)
        << c.part << " " << c.text << " " << c.count;
    EXPECT_EQ(DeleteOccurrences(c.part, {c.text, c.count, true}), c.rightToLeft)
        << c.part << " " << c.text << " " << c.count;
  }
}

// A count of INT_MAX must not make the rule loop once per count; EndsWithin fails the case if it
// runs past 10 seconds. An empty text must also end, and gives the empty result that means
// unchanged.
TEST(DeleteOccurrencesRule, EndsOnAnEndlessCount) {
  struct Case {
    std::string part, text, expected;
  } cases[] = {
      {"a-b-c", "", ""},  // refused before the rule, but must still end
      {"a-b-c", "-", "abc"},
      {"a-b-c", "x", ""},
  };
  for (const auto& c : cases) {
    for (bool fromRight : {false, true}) {
      // The result lives in a shared_ptr and the lambda copies part and deletion, because work
      // that overruns keeps running on its own thread after this loop has moved on.
      auto result = std::make_shared<std::string>();
      const OccurrenceDeletion deletion{c.text, INT_MAX, fromRight};
      ASSERT_TRUE(EndsWithin(
          10, [part = c.part, deletion, result] { *result = DeleteOccurrences(part, deletion); }))
          << c.part << " " << c.text << " " << fromRight;
      EXPECT_EQ(*result, c.expected) << c.part << " " << c.text << " " << fromRight;
    }
  }
}

class DeleteOccurrencesTest : public TextOpsTest {
 protected:
  // The count defaults to an empty box; the preview test shows that an empty box deletes one match
  // from the left.
  void Press(const std::string& text, const std::string& count = "") {
    form.SetText(Ctl::DeleteOccurrencesTextEdit, text);
    form.SetText(Ctl::DeleteOccurrencesCountEdit, count);
    Click(Ctl::DeleteOccurrencesButton);
  }
};

// The folder check comes before the empty-text check, and the desktop refusal comes only once a
// text is given.
TEST_F(DeleteOccurrencesTest, EmptyFolderIsCheckedFirstAndDesktopAfterTheText) {
  struct Case {
    std::string folder, text;
    Message box;
  } cases[] = {
      {"", "", messages::Info("还没选择路径呢")},
      {"D:\\Desktop\\", "", messages::Info("去掉啥？不能为空")},
      {"D:\\Desktop\\", "-", messages::DesktopRefusal()},
  };
  for (const auto& c : cases) {
    form.shown.clear();
    SetTargetFolder(app, c.folder);
    Press(c.text);
    EXPECT_EQ(form.shown, (std::vector<Message>{c.box})) << c.folder << " " << c.text;
  }
}

// A is not found because matching keeps letter case, and the - of x.t-t lies in the extension. No
// file is counted, so the file message is shown without a question. Folders have their own wording
// for the same outcome.
TEST_F(DeleteOccurrencesTest, NothingToDeleteIsSaidBeforeAnyQuestion) {
  AddFiles({"a-b.txt", "x.t-t"});
  AddFolders({"a-b"});
  Press("A");
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::Info("找不到需要改的文件名", "提示")}));
  FoldersKind();
  form.shown.clear();
  Press("#");
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::Info("没有东西可以改", "没有改动")}));
  EXPECT_TRUE(fs.renameCalls.empty());
}

TEST_F(DeleteOccurrencesTest, AsksWithTheMatchCountThenDeletesAndReports) {
  AddFiles({"a-b-c-d.txt", "none.txt", "x-y.mp4"});
  SkipExtension(".mp4");
  // Choosing from-right clears the from-left radio.
  Click(Ctl::DeleteOccurrencesFromRightRadio);
  EXPECT_FALSE(form.Checked(Ctl::DeleteOccurrencesFromLeftRadio));
  // The count 2次 is read as 2, so a-b-c-d loses its last two -.
  Press("-", "2次");
  // The skipped file is counted and announced, but not renamed.
  EXPECT_EQ(Names(), (Strings{"a-bcd.txt", "none.txt", "x-y.mp4"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::Question("一共有2个文件将被更名", "请确认"),
                                              messages::Plain("删掉了1个", "修改成果提示")}));
}

TEST_F(DeleteOccurrencesTest, CancelRenamesNothingAndSaysNothingMore) {
  AddFiles({"a-b.txt"});
  // Cancel is the answer to the question, so only that question is shown and nothing is renamed.
  form.answers = {Answer::Cancel};
  Press("-");
  EXPECT_EQ(Names(), (Strings{"a-b.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown.size(), 1u);
}

TEST_F(DeleteOccurrencesTest, FolderReportsHaveTheirOwnWording) {
  AddFolders({"a-b-c-d", "e-f"});
  FoldersKind();
  // A count of 9 exceeds the number of matches, so each folder loses every -.
  Press("-", "9");
  EXPECT_EQ(Names(), (Strings{"abcd", "ef"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown,
            (std::vector<Message>{messages::Question("一共有2个文件将被更名", "请确认"),
                                  messages::Plain("一共有2个文件被改名", "修改成果提示")}));
  form.shown.clear();
  Press("b", "-1");  // a negative count deletes nothing
  EXPECT_EQ(form.shown.back(), messages::Plain("没有任何改动", "没有改动"));
}

// A count box holding no number is reported once for each counted file that is not skipped: here
// the two .txt files, but not the .mp4. The no-change report follows. For folders, a count of 0
// gives only the question and the no-change report.
TEST_F(DeleteOccurrencesTest, ACountOfZeroIsReportedForEveryFileButNotForFolders) {
  AddFiles({"a-1.txt", "b-2.txt", "c-3.mp4"});
  SkipExtension(".mp4");
  Press("-", "abc");
  const Message notNumber = messages::Info("输入的不是纯数字", "提示");
  EXPECT_EQ(form.shown,
            (std::vector<Message>{messages::Question("一共有3个文件将被更名", "请确认"), notNumber,
                                  notNumber, messages::Plain("没有任何改动", "没有改动")}));

  AddFolders({"d-4"});
  FoldersKind();
  form.shown.clear();
  Press("-", "0");
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::Question("一共有1个文件将被更名", "请确认"),
                                              messages::Plain("没有任何改动", "没有改动")}));
  EXPECT_TRUE(fs.renameCalls.empty());
}

TEST_F(DeleteOccurrencesTest, PreviewShowsTheNoticeOnceInsteadOfTheQuestion) {
  AddFiles({"a-b.txt", "c.txt", "d-e-f.txt"});
  form.SetRows({"a-b.txt", "c.txt", "d-e-f.txt"});
  PreviewOn();
  // The empty count box deletes one match from the left, so d-e-f.txt is proposed as de-f.txt,
  // while c.txt has no match and gets an empty proposal.
  Press("-");
  EXPECT_EQ(form.Column(1), (Strings{"ab.txt", "", "de-f.txt"}));
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::PreviewNotice()}));
  EXPECT_EQ(Names(), (Strings{"a-b.txt", "c.txt", "d-e-f.txt"}));
  ExpectItemsKept();
}
