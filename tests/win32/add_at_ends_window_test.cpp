// "最前面加" and "最尾部加" through the real buttons on a real folder, directly and in preview
// mode.
#include "expected_boxes.h"
#include "window_fixture.h"

using Strings = std::vector<std::string>;

using expected::Info;
using expected::kConfirm;

namespace {

// .gitignore is all extension, so nothing is added to it, its preview cell stays empty, and the
// report counts only 2 files; the folders row ends with the confirmation and no report.
const OperationRow kAddAtEnds[] = {
    {"AddAtEndOfFilesButNotOfANameThatIsAllExtension",
     Ctl::AddAtEndButton,
     {Text(Ctl::AddAtEndEdit, "-2024")},
     {".gitignore", "报告.docx", "第2课.txt"},
     {".gitignore", "报告-2024.docx", "第2课-2024.txt"},
     {"", "报告-2024.docx", "第2课-2024.txt"},
     {kConfirm, Info("一共有2个文件被改名成功", "修改成果提示")}},
    {"AddAtFrontOfFoldersReportsNothing",
     Ctl::AddAtFrontButton,
     {Clicked(Ctl::FoldersCheck), Text(Ctl::AddAtFrontEdit, "旧_")},
     {SubFolder("相册")},
     {"旧_相册"},
     {"旧_相册"},
     {kConfirm}},
};

}  // namespace

class AddAtEndsTable : public OperationTableTest {};

TEST_P(AddAtEndsTable, Direct) {
  RunDirect();
}
TEST_P(AddAtEndsTable, Preview) {
  RunPreview();
}
// RowName names each generated test after its row's first field.
INSTANTIATE_TEST_SUITE_P(AddAtEnds, AddAtEndsTable, ::testing::ValuesIn(kAddAtEnds), RowName);

TEST_F(WindowTest, CancelRenamesNothing) {
  folder.AddFile("a.txt", "a");
  UseFolder();
  SetText(Ctl::AddAtFrontEdit, "x_");
  // Cancel on the confirmation leaves every name as it was.
  boxes.answers = {Answer::Cancel};
  Click(Ctl::AddAtFrontButton);
  ExpectFolder({"a.txt"});
  EXPECT_EQ(boxes.Texts(), (Strings{"确定更名吗？"}));
}

TEST_F(WindowTest, AddAtFrontRefusesAnEmptyText) {
  folder.AddFolder("相册");
  UseFolder();
  Click(Ctl::FoldersCheck);
  // Folders are chosen but the text is empty, so the refusal comes before any question.
  Click(Ctl::AddAtFrontButton);
  EXPECT_EQ(boxes.shown, (std::vector<Message>{Info("加点啥？不能为空")}));
  ExpectFolder({"相册"});
}

TEST_F(WindowTest, EmptyTargetFolderIsRefused) {
  // No folder was chosen, so the empty target is refused before the text is used.
  SetText(Ctl::AddAtEndEdit, "x");
  Click(Ctl::AddAtEndButton);
  EXPECT_EQ(boxes.shown, (std::vector<Message>{Info("路径呢？")}));
}
