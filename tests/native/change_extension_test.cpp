/*
 * Tests the change-extension operation in two layers: the string helpers DottedExtension and
 * ChangeExtension, then the ChangeExtensionClicked handler run through the PipelineTest fixture's
 * fake form and file system. Each handler test sets combo text, target folder and item kind on the
 * form, clicks, then reads back the boxes recorded in form.shown, the resulting names and
 * fs.renameCalls. The handler checks the text first, then the folder, then the item kind, all
 * before any rename.
 */
#include "ops/replace/change_extension.h"

#include <gtest/gtest.h>

#include "handlers/replace_page.h"
#include "pipeline/messages.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

// A dot is added only to typed text with no dot anywhere: "tar.gz" and "md." stay as they are,
// while "md" and "中文" gain one; a chosen ".mp4" is kept unchanged.
TEST(ChangeExtensionRule, TypedTextGetsADotOnlyWhenItHasNone) {
  struct Case {
    std::string text;
    bool chosen;
    std::string extension;
  } cases[] = {
      {"md", false, ".md"},  {".md", false, ".md"},  {"tar.gz", false, "tar.gz"},
      {"md.", false, "md."}, {".mp4", true, ".mp4"}, {"中文", false, ".中文"},
  };
  for (const auto& c : cases) EXPECT_EQ(DottedExtension(c.text, c.chosen), c.extension) << c.text;
  // ChangeExtension joins stem and extension as they stand, with no dot of its own, so the
  // undotted "tar.gz" runs straight into "a".
  EXPECT_EQ(ChangeExtension("archive.tar", ".md"), "archive.tar.md");
  EXPECT_EQ(ChangeExtension("a", "tar.gz"), "atar.gz");
}

class ChangeExtensionTest : public PipelineTest {
 protected:
  // Puts a single entry in the combo's list and selects it, so the text counts as chosen rather
  // than typed.
  void Choose(Ctl box, const std::string& entry) {
    form.SetItems(box, {entry});
    form.SetSelection(box, 0);
  }
};

// The first case has both text and folder empty yet gets the no-text box, so the text check must
// come first.
TEST_F(ChangeExtensionTest, ChecksTheTextThenTheFolderThenRefusesFolders) {
  const Message noText = messages::Info("准备改成什么后缀？请先选择或手动输入");
  const Message refusal = messages::Info("文件夹没有改后缀一说，请勾选文件", "提示");
  struct Case {
    std::string text, folder;
    bool folders;
    Message box;
  } cases[] = {
      {"", "", true, noText},
      {".md", "", true, messages::Info("路径呢？")},
      {".md", "\\", true, messages::NothingChosen()},
      {".md", kFolder, true, refusal},
  };
  AddFiles({"a.txt"});
  for (const auto& c : cases) {
    // Cleared on each pass so every case expects exactly one box.
    form.shown.clear();
    form.SetText(Ctl::NewExtensionCombo, c.text);
    SetTargetFolder(app, c.folder);
    SetItemKind(app, c.folders ? ItemKind::Folders : ItemKind::Files);
    ChangeExtensionClicked(app);
    EXPECT_EQ(form.shown, (std::vector<Message>{c.box})) << c.text << c.folder;
  }
  // No case gets past its checks, so nothing is ever renamed.
  EXPECT_TRUE(fs.renameCalls.empty());
}

TEST_F(ChangeExtensionTest, ReplacesTheLastExtensionAndCountsOnlyRealChanges) {
  AddFiles({"a.txt", "README", "archive.tar.gz", "b.TXT"});
  Choose(Ctl::NewExtensionCombo, ".txt");
  SetItemKind(app, ItemKind::Neither);  // neither kind: still files
  ChangeExtensionClicked(app);
  // README gains the extension, only the last part of archive.tar.gz is swapped, and b.TXT is
  // renamed because its extension differs in case.
  EXPECT_EQ(Names(), (Strings{"a.txt", "README.txt", "archive.tar.txt", "b.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(fs.renameCalls.size(), 3u);  // a.txt is left alone
  EXPECT_EQ(form.shown.back(), messages::Plain("一共有3个文件被改名", "修改成果提示"));

  // Every name already ends in .txt now, so the second click reports no change at all.
  ChangeExtensionClicked(app);
  EXPECT_EQ(form.shown.back(), messages::Plain("没有任何改动", "没有改动"));
}

TEST_F(ChangeExtensionTest, TypedTextGetsItsDotWrittenBackOnceConfirmed) {
  AddFiles({"a.txt", "b.doc"});
  form.SetText(Ctl::NewExtensionCombo, "md");
  // Cancelling the confirmation must leave the typed text as it was.
  form.answers = {Answer::Cancel};
  ChangeExtensionClicked(app);
  EXPECT_EQ(form.Text(Ctl::NewExtensionCombo), "md");  // nothing confirmed, nothing written

  // Still typed while the question is open; dotted before the first rename.
  std::string atQuestion, atFirstRename;
  form.onShow = [&](const Message&) {
    if (atQuestion.empty()) atQuestion = form.Text(Ctl::NewExtensionCombo);
  };
  // Returning false lets each rename go ahead; the hook only records the combo text as the first
  // rename starts.
  fs.refuseRename = [&](const std::string&, const std::string&) {
    if (atFirstRename.empty()) atFirstRename = form.Text(Ctl::NewExtensionCombo);
    return false;
  };
  ChangeExtensionClicked(app);
  EXPECT_EQ(atQuestion, "md");
  EXPECT_EQ(atFirstRename, ".md");
  EXPECT_EQ(form.Text(Ctl::NewExtensionCombo), ".md");
  EXPECT_EQ(Names(), (Strings{"a.md", "b.md"}));
  ExpectItemsKept();

  // Text that already holds a dot is neither dotted nor written back, so the stems a and b become
  // atar.gz and btar.gz.
  form.SetText(Ctl::NewExtensionCombo, "tar.gz");
  ChangeExtensionClicked(app);
  EXPECT_EQ(form.Text(Ctl::NewExtensionCombo), "tar.gz");
  EXPECT_EQ(Names(), (Strings{"atar.gz", "btar.gz"}));
  ExpectItemsKept();
}

// The skip filter wins even when the include filter names the same extension.
TEST_F(ChangeExtensionTest, SkippedExtensionIsLeftAloneWhateverTheFilter) {
  AddFiles({"a.doc", "b.doc", "c.txt"});
  Choose(Ctl::IncludeExtensionCombo, ".doc");
  Choose(Ctl::SkipExtensionCombo, ".doc");
  Choose(Ctl::NewExtensionCombo, ".md");
  ChangeExtensionClicked(app);
  EXPECT_EQ(Names(), (Strings{"a.doc", "b.doc", "c.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown.back(), messages::Plain("没有任何改动", "没有改动"));
}

// With preview on, every row gets a proposal, a.txt included though unchanged, and only the
// preview notice is shown.
TEST_F(ChangeExtensionTest, PreviewShowsEveryFileChangedOrNot) {
  AddFiles({"a.txt", "b.doc"});
  form.SetRows({"a.txt", "b.doc"});
  PreviewOn();
  Choose(Ctl::NewExtensionCombo, ".txt");
  ChangeExtensionClicked(app);
  EXPECT_EQ(form.Column(1), (Strings{"a.txt", "b.txt"}));
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::PreviewNotice()}));
  EXPECT_TRUE(fs.renameCalls.empty());
}
