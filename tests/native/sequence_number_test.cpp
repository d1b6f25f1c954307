/*
 * Checks the sequence-number feature: AddSequenceNumber puts a zero-padded index and a separator
 * in front of a name, and SeparatorFor picks the separator from the combo's entries. The fixture
 * fills the separator combo, clicks through AddSequenceNumberClicked, and checks the names on
 * disk, the messages shown and the preview column. Numbers follow the natural order of the names,
 * and a skipped file still uses up its number.
 */
#include "ops/add/sequence_number.h"

#include <gtest/gtest.h>

#include "handlers/add_page.h"
#include "pipeline/messages.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

// The width is the digit count of the listing's size, but never below two. With 120 items, index
// 10 becomes "010"; with 1200 items, index 999 becomes "999" because it is not padded to four
// digits.
TEST(SequenceNumberRule, PadsToTheWidthOfTheListing) {
  struct Case {
    int index, count;
    std::string separator, name, result;
  } cases[] = {
      {1, 3, "", "a.txt", "01a.txt"},
      {1, 1, "、", "a.txt", "01、a.txt"},
      {9, 12, "-", "x", "09-x"},
      {12, 12, "-", "x", "12-x"},
      {99, 99, ".", "x", "99.x"},
      {1, 100, "-", "x", "001-x"},
      {10, 120, "-", "x", "010-x"},
      {100, 120, "-", "x", "100-x"},
      {999, 1200, "", "x", "999x"},
      {1000, 1200, "", "x", "1000x"},
      {2, 2, "：", "Photos", "02：Photos"},
      {1, 1, "", "01a.txt", "0101a.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AddSequenceNumber(c.name, c.index, c.count, c.separator), c.result)
        << c.index << "/" << c.count;
  }
}

// Entry 0 stands for no separator, and an index of -1 or an empty list also gives "".
TEST(SequenceNumberRule, SeparatorComesFromTheChosenEntry) {
  const std::vector<std::string> entries = {"不加", "、", ".", "-", "，", "："};
  EXPECT_EQ(SeparatorFor(entries, -1), "");
  EXPECT_EQ(SeparatorFor(entries, 0), "");
  EXPECT_EQ(SeparatorFor(entries, 1), "、");
  EXPECT_EQ(SeparatorFor(entries, 4), "，");
  EXPECT_EQ(SeparatorFor(entries, 5), "：");
  EXPECT_EQ(SeparatorFor({}, 0), "");
}

class SequenceNumberTest : public PipelineTest {
 protected:
  SequenceNumberTest() {
    // The same six entries as the rule test, so selection 3 is "-" and 5 is "：".
    form.SetItems(Ctl::SequenceSeparatorCombo, {"不加", "、", ".", "-", "，", "："});
  }
  const Message question = messages::Question("将直接更名，确定吗？", "提示");
};

// The question is asked even with nothing listed. The numbers come from the sorted order, so
// "a.txt" gets 01 although it was added second.
TEST_F(SequenceNumberTest, AsksOnceAfterListingEvenWhenEmptyAndReportsNothing) {
  AddSequenceNumberClicked(app);
  EXPECT_EQ(form.shown, (std::vector<Message>{question}));

  AddFiles({"b.txt", "a.txt"});
  form.answers = {Answer::Cancel};
  AddSequenceNumberClicked(app);
  EXPECT_EQ(Names(), (Strings{"b.txt", "a.txt"}));
  ExpectItemsKept();

  form.SetSelection(Ctl::SequenceSeparatorCombo, 3);
  form.shown.clear();
  AddSequenceNumberClicked(app);
  EXPECT_EQ(Names(), (Strings{"02-b.txt", "01-a.txt"}));  // natural order numbers a.txt first
  ExpectItemsKept();
  EXPECT_EQ(form.shown, (std::vector<Message>{question}));
}

// "b.mp4" keeps its name, but "c.txt" still gets 03.
TEST_F(SequenceNumberTest, SkippedFileLeavesAGapInTheNumbers) {
  AddFiles({"a.txt", "b.mp4", "c.txt"});
  form.SetItems(Ctl::SkipExtensionCombo, {"不跳", ".mp4"});
  form.SetSelection(Ctl::SkipExtensionCombo, 1);
  AddSequenceNumberClicked(app);
  EXPECT_EQ(Names(), (Strings{"01a.txt", "b.mp4", "03c.txt"}));
  ExpectItemsKept();
}

TEST_F(SequenceNumberTest, NumbersFoldersAndNothingWithNeitherKind) {
  AddFolders({"Music", "Photos"});
  FoldersKind();
  form.SetSelection(Ctl::SequenceSeparatorCombo, 5);
  AddSequenceNumberClicked(app);
  EXPECT_EQ(Names(), (Strings{"01：Music", "02：Photos"}));
  ExpectItemsKept();

  // With ItemKind::Neither nothing is shown, not even the question.
  SetItemKind(app, ItemKind::Neither);
  form.shown.clear();
  AddSequenceNumberClicked(app);
  EXPECT_TRUE(form.shown.empty());
}

// In preview the notice replaces the question, and no rename reaches the file system.
TEST_F(SequenceNumberTest, PreviewShowsTheNoticeInPlaceOfTheQuestion) {
  AddFiles({"a.txt", "b.txt"});
  form.SetRows({"a.txt", "b.txt"});
  PreviewOn();
  AddSequenceNumberClicked(app);
  EXPECT_EQ(form.Column(1), (Strings{"01a.txt", "02b.txt"}));
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::PreviewNotice()}));
  EXPECT_TRUE(fs.renameCalls.empty());
}
