/*
 * Tests adding text after the whole file name, first through the pure AppendAfterExtension rule
 * and then through the add page's handler in the pipeline fixture. The handler tests cover the
 * order of its refusals, renaming, the no-change report and preview.
 */
#include "ops/add/add_after_extension.h"

#include <gtest/gtest.h>

#include "handlers/add_page.h"
#include "pipeline/messages.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

TEST(AddAfterExtensionRule, AppendsToTheWholeName) {
  EXPECT_EQ(AppendAfterExtension("a.txt", "_old"), "a.txt_old");
  EXPECT_EQ(AppendAfterExtension("notes", ".txt"), "notes.txt");
  EXPECT_EQ(AppendAfterExtension("a.b.c", "x"), "a.b.cx");
  EXPECT_EQ(AppendAfterExtension("第1集.mp4", "备份"), "第1集.mp4备份");
  // An empty name gives an empty string, not the added text.
  EXPECT_EQ(AppendAfterExtension("", "x"), "");
}

class AddAfterExtensionTest : public PipelineTest {};

// Empty text is refused first, even with no folder set. Once there is text, the Folders kind is
// refused before the folder is looked at, so the missing-path box shows only for Files.
TEST_F(AddAfterExtensionTest, ChecksTheTextThenRefusesFoldersBeforeTheFolderChecks) {
  const Message refusal = messages::Info("此功能无法对文件夹进行修改");
  struct Case {
    std::string text, folder;
    bool folders;
    Message box;
  } cases[] = {
      {"", "", true, messages::Info("加点啥？不能为空")},
      {"x", "", true, refusal},
      {"x", "D:\\Desktop\\", true, refusal},
      {"x", "", false, messages::Info("路径呢？")},
  };
  for (const auto& c : cases) {
    // Cleared each round so the comparison sees only this case's box.
    form.shown.clear();
    form.SetText(Ctl::AddAfterExtensionEdit, c.text);
    SetTargetFolder(app, c.folder);
    SetItemKind(app, c.folders ? ItemKind::Folders : ItemKind::Files);
    AddAfterExtensionClicked(app);
    EXPECT_EQ(form.shown, (std::vector<Message>{c.box})) << c.text << c.folder;
  }
}

TEST_F(AddAfterExtensionTest, RenamesFilesEvenWithNoKindCheckedAndReportsPlainly) {
  AddFiles({"a.txt", "notes"});
  // Neither kind behaves like Files here: both files are renamed and the report is Plain, not
  // Info.
  SetItemKind(app, ItemKind::Neither);
  form.SetText(Ctl::AddAfterExtensionEdit, "_old");
  AddAfterExtensionClicked(app);
  EXPECT_EQ(Names(), (Strings{"a.txt_old", "notes_old"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown.back(), messages::Plain("一共有2个文件被改名成功", "修改成果提示"));
}

TEST_F(AddAfterExtensionTest, NoRenameReportsNoChange) {
  const Message none = messages::Plain("没有任何改动", "没有改动");
  form.SetText(Ctl::AddAfterExtensionEdit, ":");
  AddAfterExtensionClicked(app);  // empty folder: no question
  EXPECT_EQ(form.shown, (std::vector<Message>{none}));

  AddFiles({"a.txt"});
  AddAfterExtensionClicked(app);  // a colon is accepted, then every rename fails
  EXPECT_EQ(Names(), (Strings{"a.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown.back(), none);
}

TEST_F(AddAfterExtensionTest, PreviewProposesWithoutRenaming) {
  AddFiles({"a.txt"});
  form.SetRows({"a.txt"});
  PreviewOn();
  form.SetText(Ctl::AddAfterExtensionEdit, "_old");
  AddAfterExtensionClicked(app);
  EXPECT_EQ(form.Column(1), (Strings{"a.txt_old"}));
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::PreviewNotice()}));
  // No rename call reached the fake file system; the proposal exists only in column 1.
  EXPECT_TRUE(fs.renameCalls.empty());
}
