// "创建文件" makes test files or folders for the listed names, never overwriting a user's file.
#include "window_fixture.h"

using Strings = std::vector<std::string>;

class TestItemsWindowTest : public WindowTest {
 protected:
  // Sends the window the EN_SETFOCUS notification the edit box would send, without moving the real
  // focus, then pumps messages so the handler runs before the checks.
  void Focus(Ctl box) {
    SendMessageA(window->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Handle(box)), EN_SETFOCUS),
                 reinterpret_cast<LPARAM>(Handle(box)));
    Pump();
  }
  // A second temporary folder that receives the test items, kept apart from the fixture's listed
  // folder.
  TempFolder target;
};

TEST_F(TestItemsWindowTest, FilesAreCreatedAndOnlyTestFilesReplaced) {
  for (const std::string name : {"a.mp4", "b.mp4", "c.mp4"}) folder.AddFile(name, "video");
  // b.txt holds a user's text and must survive. c.txt already holds the test-file text, so it may
  // be replaced, and the notice counts a.txt and c.txt as two.
  target.AddFile("b.txt", "my notes");
  target.AddFile("c.txt", "测试文件");
  UseFolder();
  Click(Ctl::PreviewToggleButton);
  Focus(Ctl::TestItemFolderEdit);
  Focus(Ctl::TestItemExtensionEdit);
  EXPECT_EQ(form().Text(Ctl::TestItemFolderEdit), "");
  EXPECT_EQ(form().TextColour(Ctl::TestItemExtensionEdit), -1);
  SetText(Ctl::TestItemFolderEdit, target.path());
  SetText(Ctl::TestItemExtensionEdit, ".txt");
  Click(Ctl::CreateTestItemsButton);
  EXPECT_EQ(target.Names(), (Strings{"a.txt", "b.txt", "c.txt"}));
  EXPECT_EQ(target.Content("a.txt"), "\xB2\xE2\xCA\xD4\xCE\xC4\xBC\xFE");
  EXPECT_EQ(target.Content("b.txt"), "my notes");
  EXPECT_EQ(target.Content("c.txt"), "测试文件");
  EXPECT_EQ(boxes.shown.back(),
            (Message{"成功创建2个文件夹", "创建成果提示", Icon::Information, Buttons::Ok}));
}

TEST_F(TestItemsWindowTest, FoldersAreCreatedOnce) {
  folder.AddFile("a.mp4", "");
  folder.AddFolder("album.2023");
  UseFolder();
  Click(Ctl::FoldersCheck);
  Click(Ctl::PreviewToggleButton);
  SetText(Ctl::TestItemFolderEdit, target.path());  // "扩展名" still in the other box: folders
  Click(Ctl::CreateTestItemsButton);
  // The folder album.2023 gives a test folder named album, so the text after the last dot is
  // dropped. The second click finds it already there and creates nothing.
  EXPECT_EQ(target.Names(), (Strings{"album"}));
  EXPECT_EQ(boxes.shown.back().text, "成功创建1个文件夹");
  Click(Ctl::CreateTestItemsButton);
  EXPECT_EQ(boxes.shown.back(),
            (Message{"什么都没有创建", "没有发生任何变化", Icon::Information, Buttons::Ok}));

  // A text that is not a path gets the 路径呢？ notice, and nothing is created.
  SetText(Ctl::TestItemFolderEdit, "将在这里创建");
  Click(Ctl::CreateTestItemsButton);
  EXPECT_EQ(boxes.shown.back(), (Message{"路径呢？", "信息：", Icon::Information, Buttons::Ok}));
}
