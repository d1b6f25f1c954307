// "保存原文件名到txt" writes the listed names beside the program.
#include "window_fixture.h"

class NameFileWindowTest : public WindowTest {
 protected:
  // Deleted first so that Bytes reports "(missing)" when nothing was written, rather than an
  // earlier run's file.
  NameFileWindowTest() : path(files.ProgramFolder() + "\\原文件名保存.txt") {
    DeleteFileW(NativePath(path).c_str());
  }
  ~NameFileWindowTest() override { DeleteFileW(NativePath(path).c_str()); }
  // Reads the file's raw bytes with no decoding, so tests compare the exact encoding and line
  // ends; the loop stops when ReadFile fails or reads nothing at end of file.
  std::string Bytes() {
    std::string bytes;
    HANDLE file = CreateFileW(NativePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "(missing)";
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
      bytes.append(buffer, read);
    }
    CloseHandle(file);
    return bytes;
  }
  const std::string path;
};

TEST_F(NameFileWindowTest, WritesTheNamesInCodePage936WithCrLf) {
  folder.AddFile("第1课.txt", "");
  folder.AddFile("b.txt", "");
  UseFolder();
  Click(Ctl::PreviewToggleButton);
  Click(Ctl::SaveNamesButton);
  // Names appear in list order, each ending in CR LF, the Chinese name compared as raw code page
  // 936 bytes.
  EXPECT_EQ(Bytes(),
            "b.txt\r\n\xB5\xDA"
            "1\xBF\xCE.txt\r\n");
  EXPECT_EQ(boxes.shown.back(),
            (Message{"已将原文件名存入txt文档内，\r\n并已将txt文档保存到本软件的同级文件夹",
                     "提醒：", Icon::Information, Buttons::Ok}));

  folder.AddFolder("相册");
  Click(Ctl::FoldersCheck);
  Click(Ctl::PreviewToggleButton);
  // Toggling preview off and on again relists with the folders option set, and the save then holds
  // only 相册.
  Click(Ctl::PreviewToggleButton);
  Click(Ctl::SaveNamesButton);
  EXPECT_EQ(Bytes(), "相册\r\n");  // replaced, not appended

  Click(Ctl::ClearNameListButton);
  Click(Ctl::SaveNamesButton);
  // With the list cleared the save shows a box and leaves the last file untouched.
  EXPECT_EQ(boxes.shown.back().text, "没有什么可以保存的");
  EXPECT_EQ(Bytes(), "相册\r\n");
}

// Names beyond code page 936 are saved in GB18030: four bytes for each such character, the rest
// as code page 936 has them.
TEST_F(NameFileWindowTest, WritesNamesOfEveryCharacterInGb18030) {
  if (!IsWindowUnicode(window->Handle())) GTEST_SKIP() << "the name list shows names in ANSI";
  ASSERT_TRUE(folder.AddWideFile(L"\U0001F600\u20AC.mp4", "emoji"));
  ASSERT_TRUE(folder.AddWideFile(L"\uD55C\u30FB\u6B4C.mp4", "hangul"));
  UseFolder();
  Click(Ctl::PreviewToggleButton);
  Click(Ctl::SaveNamesButton);
  EXPECT_EQ(Bytes(),
            "\x83\x36\x84\x33\x81\x39\xA7\x39\xB8\xE8.mp4\r\n"
            "\x94\x39\xFC\x36\xA2\xE3.mp4\r\n");
}
