/*
 * Tests inserting text after the number in a name, first through the AddAfterNumber rule over many
 * names. The add page's handler is then tested for its check order, its silent renaming and
 * preview.
 */
#include "ops/add/add_after_number.h"

#include <gtest/gtest.h>

#include "four_byte_characters.h"
#include "handlers/add_page.h"
#include "pipeline/messages.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

// The cases show how the rule works. It reads an integer from the first five bytes, inserts after
// the first occurrence of that integer's decimal text, and returns empty when the text is absent.
// "第10集" reads 0, since 第 is no digit, and the first "0" follows the 1, giving "第10-集"; "第12集"
// also reads 0 but holds no "0".
TEST(AddAfterNumberRule, InsertsAfterTheNumberReadFromFiveBytes) {
  struct Case {
    std::string name;
    std::string result;  // empty: left unchanged
  } cases[] = {
      {"01 abc.txt", "01- abc.txt"},
      {"1a1.txt", "1-a1.txt"},
      {"007.mp4", "007-.mp4"},
      {"123456.txt", "12345-6.txt"},
      {"000123.txt", "00012-3.txt"},
      {"abc.txt", ""},
      {"abcde1.txt", ""},
      {"a0b.txt", "a0-b.txt"},
      {"第10集.mp4", "第10-集.mp4"},
      {"第12集.mp4", ""},
      {"01 Intro", "01- Intro"},
      {" 12 x.txt", " 12- x.txt"},
      {"１２abc.txt", ""},  // reads as 12, but the name holds no "12"
      {"-3 x", "-3- x"},
      {"", ""},
      // Four-byte characters: their digit bytes are no digits; the five bytes still count.
      {"12" + kEmoji + ".txt", "12-" + kEmoji + ".txt"},
      {kYen + ".txt", ""},
      {kHan + "0a", kHan + "0-a"},  // no leading number reads as 0, found at byte 5
      {kHan + "a0", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AddAfterNumber(c.name, "-"), c.result) << c.name;
}

class AddAfterNumberTest : public PipelineTest {};

// The folder is checked before the text, and the desktop refusal comes only once text is given.
TEST_F(AddAfterNumberTest, ChecksTheFolderBeforeTheText) {
  struct Case {
    std::string folder, text;
    Message box;
  } cases[] = {
      {"", "", messages::Info("路径呢？")},
      {kFolder, "", messages::Info("加什么？")},
      {"D:\\Desktop\\", "", messages::Info("加什么？")},
      {"D:\\Desktop\\", ".", messages::DesktopRefusal()},
  };
  for (const auto& c : cases) {
    form.shown.clear();
    SetTargetFolder(app, c.folder);
    form.SetText(Ctl::AddAfterNumberEdit, c.text);
    AddAfterNumberClicked(app);
    EXPECT_EQ(form.shown, (std::vector<Message>{c.box})) << c.folder << c.text;
  }
}

// Besides the confirmation no message appears, neither for files nor, after FoldersKind, for
// folders.
TEST_F(AddAfterNumberTest, RenamesWholeNamesWithoutAnyReport) {
  AddFiles({"01 abc.txt", "abc.txt"});
  form.SetText(Ctl::AddAfterNumberEdit, ".");
  AddAfterNumberClicked(app);
  EXPECT_EQ(Names(), (Strings{"01. abc.txt", "abc.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::ConfirmRename()}));

  AddFolders({"01 Intro"});
  FoldersKind();
  form.shown.clear();
  AddAfterNumberClicked(app);
  EXPECT_TRUE(fs.Exists("D:\\work\\01. Intro"));
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::ConfirmRename()}));
}

TEST_F(AddAfterNumberTest, PreviewProposesWithoutRenaming) {
  AddFiles({"1 a.txt", "b.txt"});
  form.SetRows({"1 a.txt", "b.txt"});
  PreviewOn();
  form.SetText(Ctl::AddAfterNumberEdit, "-");
  AddAfterNumberClicked(app);
  // "b.txt" reads 0 and holds no "0", so its row gets an empty proposal.
  EXPECT_EQ(form.Column(1), (Strings{"1- a.txt", ""}));
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::PreviewNotice()}));
  EXPECT_TRUE(fs.renameCalls.empty());
}
