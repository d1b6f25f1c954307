// The built program started with a path on its command line, as Explorer's "发送到" menu and a
// shortcut start it: the path opens as a dropped item; a path it cannot use gets a box.
#include <gtest/gtest.h>
#include <windows.h>
// The common controls header needs windows.h first.
#include <commctrl.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/start_path_win32.h"
#include "built_program.h"
#include "pipeline/messages.h"
#include "program_process.h"
#include "temp_folder.h"

namespace {

std::wstring Wide(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(
      MultiByteToWideChar(936, 0, text.data(), int(text.size()), wide.data(), int(wide.size())));
  return wide;
}

// A child window of `parent` whose text is `text`: the path label shows the target folder.
bool ShowsText(HWND parent, const std::string& text) {
  for (HWND window : Windows(parent)) {
    if (TextOf(window) == text) return true;
  }
  return false;
}

int RowCount(HWND main) {
  HWND list = FindWindowExW(main, nullptr, WC_LISTVIEWW, nullptr);
  return list ? int(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)) : -1;
}

class ProgramStartTest : public ::testing::Test {
 protected:
  ProgramStartTest() {
    for (const char* name : {"a.txt", "b.txt", "说明.txt"}) folder.AddFile(name, name);
    folder.AddFolder("子文件夹");
    // Made beside the fixture's record of the top level, which it checks for losses.
    std::ofstream(folder.path() + "子文件夹\\内.txt") << "inside";
  }
  TempFolder folder;
};

}  // namespace

TEST_F(ProgramStartTest, AFileArgumentListsItsFolderAndAFolderArgumentThatFolder) {
  const std::wstring here = Wide(folder.path());
  const std::string sub = folder.path() + "子文件夹\\";
  struct Case {
    std::wstring argument;
    std::string listed;
    int rows;
  } cases[] = {
      {L"\"" + here + L"b.txt\"", folder.path(), 3},
      {L"\"" + here + L"子文件夹\"", sub, 1},
      // The trailing "\" of a folder before the closing quote.
      {L"\"" + here + L"子文件夹\\\"", sub, 1},
  };
  for (const Case& c : cases) {
    ProgramProcess program(c.argument);
    ASSERT_TRUE(program.started());
    HWND main = nullptr;
    ASSERT_TRUE(Eventually([&] { return (main = program.Find(L"VorlanRenameMainWindow")); }));
    EXPECT_TRUE(Eventually([&] { return ShowsText(main, c.listed) && RowCount(main) == c.rows; }))
        << c.listed << " rows: " << RowCount(main);
    EXPECT_EQ(program.Find(L"#32770"), nullptr);
  }
  EXPECT_EQ(folder.LostOrChanged(), "");
}

TEST_F(ProgramStartTest, UnusablePathGetsTheBoxAndTheWindowStartsEmpty) {
  ProgramProcess program(L"\"" + Wide(folder.path()) + L"没有这个.txt\"");
  ASSERT_TRUE(program.started());
  HWND box = nullptr;
  ASSERT_TRUE(Eventually([&] { return (box = program.Find(L"#32770")); }));
  EXPECT_EQ(TextOf(box), messages::StartPathMissing().title);
  EXPECT_EQ(TextOf(GetDlgItem(box, 0xFFFF)), messages::StartPathMissing().text);
  HWND main = program.Find(L"VorlanRenameMainWindow");
  ASSERT_NE(main, nullptr);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(Eventually([&] { return !program.Find(L"#32770"); }));
  EXPECT_TRUE(program.running());
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_EQ(RowCount(main), 0);
  EXPECT_FALSE(ShowsText(main, folder.path()));
}

TEST(UsableStartPath, ExistingPathsInTheProgramsCodePage) {
  TempFolder folder;
  folder.AddFile("说明.txt", "x");
  const std::wstring here = Wide(folder.path());
  // A character the code page has no code for: a look-alike must not stand in for it.
  const std::wstring outside = here + L"caf\u00E9\u0E01.txt";
  HANDLE file = CreateFileW(outside.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);

  struct Case {
    std::wstring path;
    std::optional<StartPath> usable;
  } cases[] = {
      {here + L"说明.txt", StartPath{folder.path() + "说明.txt", false}},
      {here, StartPath{folder.path(), true}},
      {here + L"没有这个.txt", std::nullopt},
      {outside, std::nullopt},
      {L"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(UsableStartPath(c.path), c.usable) << c.path.size();
  DeleteFileW(outside.c_str());
}
