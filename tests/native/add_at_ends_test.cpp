/*
 * Tests adding text at the front of a name or before its extension. The AddAtFront and AddAtEnd
 * rules are checked on built items, then the add page's two buttons for their checks, reports, a
 * refused separator, the empty folder and preview.
 */
#include "ops/add/add_at_ends.h"

#include <gtest/gtest.h>

#include "handlers/add_page.h"
#include "pipeline/messages.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

namespace {
// A file item made from its name, stem and extension; the remaining fields are the same for every
// test item.
RenameItem File(const std::string& name, const std::string& stem, const std::string& ext) {
  return {name, stem, ext, 1, 1, false};
}
// A folder's stem is its whole name with no extension, so AddAtEnd puts the text after any dots in
// it, as "photos.2023" shows.
RenameItem Folder(const std::string& name) {
  return {name, name, "", 1, 1, true};
}
}  // namespace

TEST(AddAtEndsRules, PutTheTextInFrontOrBeforeTheExtension) {
  EXPECT_EQ(AddAtFront(File("a.txt", "a", ".txt"), "x_"), "x_a.txt");
  EXPECT_EQ(AddAtFront(File("report.docx", "report", ".docx"), "2024-"), "2024-report.docx");
  EXPECT_EQ(AddAtFront(Folder("photos"), "x_"), "x_photos");
  EXPECT_EQ(AddAtEnd(File("report.docx", "report", ".docx"), "-2024"), "report-2024.docx");
  EXPECT_EQ(AddAtEnd(File("a.tar.gz", "a.tar", ".gz"), "_1"), "a.tar_1.gz");
  EXPECT_EQ(AddAtEnd(File("readme", "readme", ""), "_1"), "readme_1");
  EXPECT_EQ(AddAtEnd(File("a.b c", "a.b c", ""), "_1"), "a.b c_1");
  // A name that is only an extension has an empty stem, and AddAtEnd returns empty, so such an
  // item keeps its name.
  EXPECT_EQ(AddAtEnd(File(".gitignore", "", ".gitignore"), "_1"), "");
  EXPECT_EQ(AddAtEnd(Folder("photos.2023"), "_bak"), "photos.2023_bak");
}

class AddAtEndsTest : public PipelineTest {};

// Both buttons refuse empty text even though no folder is set, one box each.
TEST_F(AddAtEndsTest, EmptyTextIsRefusedBeforeAnyFolderCheck) {
  SetTargetFolder(app, "");
  AddAtFrontClicked(app);
  AddAtEndClicked(app);
  const Message box = messages::Info("加点啥？不能为空");
  EXPECT_EQ(form.shown, (std::vector<Message>{box, box}));
}

// ".gitignore" gets no rename, so the count is 1; AddAtEnd reports with Info for folders too.
TEST_F(AddAtEndsTest, AddAtEndReportsTheCountForFilesAndFolders) {
  AddFiles({"report.docx", ".gitignore"});
  form.SetText(Ctl::AddAtEndEdit, "-2024");
  AddAtEndClicked(app);
  EXPECT_EQ(Names(), (Strings{"report-2024.docx", ".gitignore"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown.back(), messages::Info("一共有1个文件被改名成功", "修改成果提示"));

  AddFolders({"photos.2023"});
  FoldersKind();
  form.SetText(Ctl::AddAtEndEdit, "_bak");
  AddAtEndClicked(app);
  EXPECT_TRUE(fs.Exists("D:\\work\\photos.2023_bak"));
  EXPECT_EQ(form.shown.back(), messages::Info("一共有1个文件被改名成功", "修改成果提示"));
}

// "€" is a one-byte character: a "\\" typed after it would move the file into a sub-folder.
TEST_F(AddAtEndsTest, ATypedSeparatorAfterAOneByteCharacterIsRefused) {
  AddFiles({"a.txt"});
  AddFolders({"a\x80"});
  form.SetText(Ctl::AddAtEndEdit, "\x80\\x");
  AddAtEndClicked(app);
  ExpectFolder();
  EXPECT_EQ(form.shown.back(), messages::Info("没有任何改动", "没有改动"));
}

// With nothing to rename, AddAtFront stays silent while AddAtEnd still reports no change.
TEST_F(AddAtEndsTest, EmptyFolderShowsNoChangeForAddAtEndAndNothingForAddAtFront) {
  form.SetText(Ctl::AddAtFrontEdit, "x");
  form.SetText(Ctl::AddAtEndEdit, "x");
  AddAtFrontClicked(app);
  EXPECT_TRUE(form.shown.empty());
  AddAtEndClicked(app);
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::Info("没有任何改动", "没有改动")}));
}

TEST_F(AddAtEndsTest, AddAtFrontRenamesWithoutAnyReport) {
  AddFiles({"a.txt", "b.txt"});
  form.SetText(Ctl::AddAtFrontEdit, "x_");
  AddAtFrontClicked(app);
  EXPECT_EQ(Names(), (Strings{"x_a.txt", "x_b.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown.size(), 1u);  // only the confirmation
}

// The second click replaces column 1 instead of building on the first proposals, and each click
// shows its own preview notice.
TEST_F(AddAtEndsTest, PreviewOnlyFillsTheProposalColumn) {
  AddFiles({"a.txt", "b.txt"});
  form.SetRows({"a.txt", "b.txt"});
  PreviewOn();
  form.SetText(Ctl::AddAtFrontEdit, "x_");
  form.SetText(Ctl::AddAtEndEdit, "_y");
  AddAtFrontClicked(app);
  EXPECT_EQ(form.Column(1), (Strings{"x_a.txt", "x_b.txt"}));
  AddAtEndClicked(app);
  EXPECT_EQ(form.Column(1), (Strings{"a_y.txt", "b_y.txt"}));
  EXPECT_EQ(Names(), (Strings{"a.txt", "b.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown, (std::vector<Message>(2, messages::PreviewNotice())));
}
