// "最前面加" and "最尾部加" through the real buttons on a real folder.
#include "window_fixture.h"

using Strings = std::vector<std::string>;

TEST_F(WindowTest, AddAtEndRenamesAfterConfirmationAndReports) {
  folder.AddFile("报告.docx", "a");
  folder.AddFile("第2课.txt", "b");
  folder.AddFile(".gitignore", "c");
  UseFolder();
  SetText(Ctl::AddAtEndEdit, "-2024");
  Click(Ctl::AddAtEndButton);
  ExpectFolder({".gitignore", "报告-2024.docx", "第2课-2024.txt"});
  EXPECT_EQ(folder.Content("报告-2024.docx"), "a");
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0], (Message{"确定更名吗？", "提示", Icon::None, Buttons::OkCancel}));
  EXPECT_EQ(boxes.shown[1],
            (Message{"一共有2个文件被改名成功", "修改成果提示", Icon::Information, Buttons::Ok}));
}

TEST_F(WindowTest, CancelRenamesNothing) {
  folder.AddFile("a.txt", "a");
  UseFolder();
  SetText(Ctl::AddAtFrontEdit, "x_");
  boxes.answers = {Answer::Cancel};
  Click(Ctl::AddAtFrontButton);
  ExpectFolder({"a.txt"});
  EXPECT_EQ(boxes.Texts(), (Strings{"确定更名吗？"}));
}

TEST_F(WindowTest, AddAtFrontRenamesFoldersAndRefusesAnEmptyText) {
  folder.AddFolder("相册");
  UseFolder();
  Click(Ctl::FoldersCheck);
  Click(Ctl::AddAtFrontButton);
  EXPECT_EQ(boxes.shown.back(),
            (Message{"加点啥？不能为空", "信息：", Icon::Information, Buttons::Ok}));
  SetText(Ctl::AddAtFrontEdit, "旧_");
  Click(Ctl::AddAtFrontButton);
  ExpectFolder({"旧_相册"});
}

TEST_F(WindowTest, EmptyTargetFolderIsRefused) {
  SetText(Ctl::AddAtEndEdit, "x");
  Click(Ctl::AddAtEndButton);
  EXPECT_EQ(boxes.shown,
            (std::vector<Message>{{"路径呢？", "信息：", Icon::Information, Buttons::Ok}}));
}
