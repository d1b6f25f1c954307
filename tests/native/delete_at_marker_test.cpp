/*
 * Tests the marker cuts DeleteLeft and DeleteRight on single name parts, then the two delete
 * buttons through the TextOpsTest fixture's Click. A MarkerCut carries the marker, which
 * occurrence to cut at, and whether the marker itself goes too. Files are cut in their stem only,
 * folders in their whole name, and each button reports its count in its own wording.
 */
#include "ops/delete/delete_at_marker.h"

#include <gtest/gtest.h>

#include "four_byte_characters.h"
#include "pipeline/messages.h"
#include "text_ops_fixture.h"

using Strings = std::vector<std::string>;

TEST(DeleteAtMarkerRules, CutAtTheChosenOccurrence) {
  // kNone stands for no occurrence radio checked, and then nothing is cut.
  constexpr auto kFirst = Occurrence::First, kLast = Occurrence::Last, kNone = Occurrence::None;
  struct Case {
    bool left;
    std::string part, marker;
    Occurrence occurrence;
    bool include;
    std::string expected;  // empty: unchanged
  } cases[] = {
      {true, "abc-def-ghi", "-", kFirst, false, "-def-ghi"},
      {true, "abc-def-ghi", "-", kFirst, true, "def-ghi"},
      {true, "abc-def-ghi", "-", kLast, false, "-ghi"},
      {true, "abc-def-ghi", "-", kLast, true, "ghi"},
      {false, "abc-def-ghi", "-", kFirst, false, "abc-"},
      {false, "abc-def-ghi", "-", kFirst, true, "abc"},
      {false, "abc-def-ghi", "-", kLast, false, "abc-def-"},
      {false, "abc-def-ghi", "-", kLast, true, "abc-def"},
      // Missing marker, other letter case, no occurrence chosen.
      {true, "abc", "-", kFirst, false, ""},
      {true, "xa-b", "A", kFirst, true, ""},
      {false, "xa-b", "A", kLast, false, ""},
      {true, "a-b", "-", kNone, true, ""},
      // Nothing left, or the marker alone.
      {false, "-abc", "-", kFirst, true, ""},
      {false, "-abc", "-", kFirst, false, "-"},
      {true, "abc-", "-", kLast, true, ""},
      {true, "-abc", "-", kFirst, false, "-abc"},
      // Two-byte characters: 開 is E9 5F, whose trail byte is "_".
      {true, "開_a", "_", kFirst, true, "a"},
      {false, "開_a", "_", kFirst, true, "開"},
      {false, "\x80開_a", "_", kFirst, true, "\x80開"},  // "€" is one byte
      {false, "第1集】abc", "】", kFirst, false, "第1集】"},
      {true, "中文", "形", kFirst, false, ""},  // 形 only across the two characters
      {true, "ab-cd-ef", "cd-", kLast, true, "ef"},
      // Four-byte characters: bytes 3 to 6 of two emoji spell a third character.
      {true, kEmoji + kEmoji + "a", "\xFC\x36\x94\x39", kFirst, true, ""},
      {false, kEmoji + kEmoji + "a", "\xFC\x36\x94\x39", kLast, false, ""},
      {false, kHan + "-" + kGuk + "-", "-", kLast, true, kHan + "-" + kGuk},
      {true, kMiddleDot + "a" + kMiddleDot + "b", kMiddleDot, kLast, true, "b"},
      {true, kEmoji + "6" + kEmoji, "6", kFirst, false, "6" + kEmoji},
  };
  // From the cases: DeleteLeft drops what lies before the chosen occurrence and DeleteRight what
  // lies after it, both together with the marker when include is set; matching is case-sensitive
  // and only at character boundaries. A cut that would leave nothing gives "", while a cut that
  // removes nothing but leaves text returns that text ("-abc").
  for (const auto& c : cases) {
    const MarkerCut cut{c.marker, c.occurrence, c.include};
    EXPECT_EQ(c.left ? DeleteLeft(c.part, cut) : DeleteRight(c.part, cut), c.expected)
        << (c.left ? "left " : "right ") << c.part << " " << c.marker << " " << c.include;
  }
}

class DeleteAtMarkerTest : public TextOpsTest {};

// With an empty marker both buttons show the same box and no folder message, although the target
// folder is empty too.
TEST_F(DeleteAtMarkerTest, EmptyMarkerIsRefusedBeforeTheFolderChecks) {
  SetTargetFolder(app, "");
  Click(Ctl::DeleteLeftButton);
  Click(Ctl::DeleteRightButton);
  const Message box = messages::Info("去掉啥？不能为空");
  EXPECT_EQ(form.shown, (std::vector<Message>{box, box}));
}

TEST_F(DeleteAtMarkerTest, DeleteRightCutsFileStemsAndReports) {
  AddFiles({"-x.txt", "a-b.txt", "ab.t-t", "c-d.mp4"});
  SkipExtension(".mp4");
  form.SetText(Ctl::DeleteRightMarkerEdit, "-");
  Click(Ctl::DeleteRightFirstRadio);  // "首次出现" instead of the start-up "最后出现"
  // The two occurrence radios of each side exclude each other.
  EXPECT_FALSE(form.Checked(Ctl::DeleteRightLastRadio));
  form.SetChecked(Ctl::DeleteRightInclusiveCheck, true);
  Click(Ctl::DeleteRightButton);
  // Nothing would be left of -x; ab.t-t has the marker in its extension only.
  EXPECT_EQ(Names(), (Strings{"-x.txt", "a.txt", "ab.t-t", "c-d.mp4"}));
  ExpectItemsKept();
  // The confirmation comes first, then the count, which includes only a-b.txt.
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::ConfirmRename(),
                                              messages::Plain("修改了1个", "修改成果提示")}));
}

TEST_F(DeleteAtMarkerTest, DeleteLeftWorksOnWholeFolderNamesAndReportsZeroToo) {
  AddFolders({"a-b-c", "x.y-z"});
  FoldersKind();
  form.SetText(Ctl::DeleteLeftMarkerEdit, "-");
  Click(Ctl::DeleteLeftLastRadio);
  EXPECT_FALSE(form.Checked(Ctl::DeleteLeftFirstRadio));
  form.SetChecked(Ctl::DeleteLeftInclusiveCheck, true);
  Click(Ctl::DeleteLeftButton);
  // Folder names are cut whole, so the dot in x.y-z is not an extension boundary and the name
  // becomes z.
  EXPECT_EQ(Names(), (Strings{"c", "z"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown.back(), messages::Plain("成功改了2个", "提示"));

  form.SetText(Ctl::DeleteLeftMarkerEdit, "#");
  Click(Ctl::DeleteLeftButton);
  // A marker found nowhere still gets a report, of zero.
  EXPECT_EQ(form.shown.back(), messages::Plain("成功改了0个", "提示"));
}

TEST_F(DeleteAtMarkerTest, PreviewShowsEveryProposalIncludingAnUnchangedName) {
  AddFiles({"-abc.txt", "x-y.txt", "zz.txt"});
  form.SetRows({"-abc.txt", "x-y.txt", "zz.txt"});
  PreviewOn();
  form.SetText(Ctl::DeleteLeftMarkerEdit, "-");
  Click(Ctl::DeleteLeftButton);
  // -abc.txt is proposed unchanged because the kept marker sits at its start; zz.txt holds no
  // marker and gets an empty cell.
  EXPECT_EQ(form.Column(1), (Strings{"-abc.txt", "-y.txt", ""}));
  EXPECT_EQ(Names(), (Strings{"-abc.txt", "x-y.txt", "zz.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::PreviewNotice()}));
}
