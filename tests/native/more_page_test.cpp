// The page " 更 多 " through its handlers: the boxes of the regular expression before anything
// is listed, case-only renames made, undone and never marked, the button that follows its
// radio, and the inputs that "清空所有输入框" empties.
#include <gtest/gtest.h>

#include "handlers/commands.h"
#include "handlers/default_state.h"
#include "pipeline/messages.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

namespace {

class MorePageTest : public PipelineTest {
 protected:
  MorePageTest() { ApplyDefaultState(app); }
  void Click(Ctl control) { Dispatch(app, control, Event::Clicked); }
};

TEST_F(MorePageTest, ABadPatternIsToldBeforeAnythingIsListed) {
  const struct {
    const char* pattern;
    const char* box;
  } cases[] = {
      {"", "正则呢？不能为空"},
      {"(第\\d+集", "正则写错了：括号不成对"},
      {"[z-a]", "正则写错了：方括号里的范围不对"},
      {"\\1", "正则写错了：引用了不存在的分组"},
  };
  AddFiles({"第1集.mp4"});
  for (bool preview : {false, true}) {
    if (preview) PreviewOn();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.pattern);
      form.shown.clear();
      form.SetText(Ctl::RegexPatternEdit, c.pattern);
      form.SetText(Ctl::RegexReplacementEdit, "x");
      Click(Ctl::RegexReplaceButton);
      EXPECT_EQ(form.shown, std::vector<Message>{messages::Info(c.box)});
      EXPECT_EQ(form.Cell(0, 1), "") << "nothing proposed";
      ExpectFolder();
    }
  }
  EXPECT_TRUE(fs.renameCalls.empty());
  // The box comes before the folder's checks too.
  SetTargetFolder(app, "");
  form.shown.clear();
  form.SetText(Ctl::RegexPatternEdit, "");
  Click(Ctl::RegexReplaceButton);
  EXPECT_EQ(form.shown, std::vector<Message>{messages::Info("正则呢？不能为空")});
}

// Windows takes "a.txt" and "A.txt" for one name: renaming an item to another case of its own
// name is a rename like any other, and its own item never counts as holding the new name.
TEST_F(MorePageTest, CaseOnlyRenamesAreMadeUndoneAndNeverMarked) {
  AddFiles({"the fox.txt", "ä σοφία.TXT", "Done.txt"});
  PreviewOn();
  form.SetRows({"Done.txt", "the fox.txt", "ä σοφία.TXT"});  // as the window lists them
  Click(Ctl::TitleCaseButton);
  EXPECT_EQ(form.Column(0), (Strings{"Done.txt", "the fox.txt", "ä σοφία.TXT"}));
  EXPECT_EQ(form.Column(1), (Strings{"", "The Fox.txt", "Ä Σοφία.TXT"}));
  EXPECT_FALSE(form.RowMarked(1));
  EXPECT_FALSE(form.RowMarked(2));

  SetPreviewMode(app, false);
  form.shown.clear();
  Click(Ctl::TitleCaseButton);
  EXPECT_EQ(Names(), (Strings{"The Fox.txt", "Ä Σοφία.TXT", "Done.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown,
            (std::vector<Message>{messages::ConfirmRename(),
                                  messages::Info("一共有2个文件被改名成功", "修改成果提示")}));
  Click(Ctl::UndoButton);
  EXPECT_EQ(Names(), (Strings{"the fox.txt", "ä σοφία.TXT", "Done.txt"}));
  ExpectItemsKept();

  form.SetChecked(Ctl::CaseOfExtensionCheck, true);
  Click(Ctl::UpperCaseButton);
  EXPECT_EQ(Names(), (Strings{"THE FOX.TXT", "Ä ΣΟΦΊΑ.TXT", "DONE.TXT"}));
  ExpectItemsKept();
}

TEST_F(MorePageTest, TheWidthButtonNamesTheChosenDirection) {
  form.SetChecked(Ctl::ToFullWidthRadio, true);  // as the system checks it
  Click(Ctl::ToFullWidthRadio);
  EXPECT_FALSE(form.Checked(Ctl::ToHalfWidthRadio));
  EXPECT_EQ(form.Text(Ctl::ConvertWidthButton), "半角转全角");
  AddFiles({"Vol 1.mp4"});
  Click(Ctl::ConvertWidthButton);
  EXPECT_EQ(Names(), Strings{"Ｖｏｌ　１.mp4"});

  form.SetChecked(Ctl::ToHalfWidthRadio, true);
  Click(Ctl::ToHalfWidthRadio);
  EXPECT_FALSE(form.Checked(Ctl::ToFullWidthRadio));
  EXPECT_EQ(form.Text(Ctl::ConvertWidthButton), "全角转半角");
  Click(Ctl::ConvertWidthButton);
  EXPECT_EQ(Names(), Strings{"Vol 1.mp4"});
}

TEST_F(MorePageTest, ClearingTheInputsEmptiesBothRegexBoxes) {
  form.SetText(Ctl::RegexPatternEdit, "\\d+");
  form.SetText(Ctl::RegexReplacementEdit, "$&");
  form.SetChecked(Ctl::RegexFirstOnlyCheck, true);
  Click(Ctl::ClearInputsButton);
  EXPECT_EQ(form.Text(Ctl::RegexPatternEdit), "");
  EXPECT_EQ(form.Text(Ctl::RegexReplacementEdit), "");
  EXPECT_TRUE(form.Checked(Ctl::RegexFirstOnlyCheck)) << "options are not inputs";
}

}  // namespace
