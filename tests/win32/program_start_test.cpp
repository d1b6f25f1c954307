// The built program started with a path on its command line, as Explorer's "发送到" menu and a
// shortcut start it: the path opens as a dropped item; a path it cannot use gets a box.
#include <gtest/gtest.h>
#include <windows.h>
// The common controls header needs windows.h first.
#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/start_path_win32.h"
#include "built_program.h"
#include "pipeline/messages.h"
#include "platform/win32/wide_text_win32.h"
#include "program_process.h"
#include "temp_folder.h"

namespace {

std::wstring Wide(const std::string& text) {
  return WideText(text);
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
    HANDLE inner = CreateFileW((folder.widePath() + L"子文件夹\\内.txt").c_str(), GENERIC_WRITE, 0,
                               nullptr, CREATE_NEW, 0, nullptr);
    DWORD written = 0;
    WriteFile(inner, "inside", 6, &written, nullptr);
    CloseHandle(inner);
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

// A relative path is taken from the working folder and made full, its short names expanded,
// before anything else looks at it: the folder's full path is shown and listed.
TEST_F(ProgramStartTest, ARelativeOrShortPathOpensTheFullLongFolder) {
  const std::string sub = folder.path() + "子文件夹\\";
  struct Case {
    std::wstring argument;
    std::string listed;
    int rows;
  } cases[] = {
      {L".", folder.path(), 3},
      {L"b.txt", folder.path(), 3},
      {L"\"子文件夹\"", sub, 1},
      {L"\".\\子文件夹\\\"", sub, 1},
      {L"子文件夹\\..\\a.txt", folder.path(), 3},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // The 8.3 form of the folder, where the system makes one.
  wchar_t shortForm[MAX_PATH] = {};
  const std::wstring longForm = folder.widePath() + L"子文件夹";
  if (GetShortPathNameW(longForm.c_str(), shortForm, MAX_PATH) && longForm != shortForm) {
    all.push_back({L"\"" + std::wstring(shortForm) + L"\"", sub, 1});
  }
  for (const Case& c : all) {
    SCOPED_TRACE(NarrowText(c.argument));
    ProgramProcess program(c.argument, folder.widePath());
    ASSERT_TRUE(program.started());
    HWND main = nullptr;
    ASSERT_TRUE(Eventually([&] { return (main = program.Find(L"VorlanRenameMainWindow")); }));
    EXPECT_TRUE(Eventually([&] { return ShowsText(main, c.listed) && RowCount(main) == c.rows; }))
        << "rows: " << RowCount(main);
    EXPECT_EQ(program.Find(L"#32770"), nullptr);
  }
  EXPECT_EQ(folder.LostOrChanged(), "");
}

// "." started on the desktop is the desktop: refused with its box, as the desktop's full path is.
TEST_F(ProgramStartTest, ADotStartedOnTheDesktopIsRefusedAsTheDesktop) {
  folder.AddFolder("Desktop");
  folder.AddFile("Desktop\\桌面上的.txt", "on the desktop");
  ProgramProcess program(L".", folder.widePath() + L"Desktop");
  ASSERT_TRUE(program.started());
  HWND box = nullptr;
  ASSERT_TRUE(Eventually([&] { return (box = program.Find(L"#32770")); }));
  EXPECT_EQ(TextOf(GetDlgItem(box, 0xFFFF)), messages::DesktopRefusal().text);
  HWND main = program.Find(L"VorlanRenameMainWindow");
  ASSERT_NE(main, nullptr);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(Eventually([&] { return !program.Find(L"#32770"); }));
  EXPECT_EQ(RowCount(main), 0);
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

// Paths of every character come as their GB18030 bytes; what has no bytes or does not exist
// comes as nothing.
TEST(UsableStartPath, ExistingPathsInGb18030) {
  TempFolder folder;
  folder.AddFile("说明.txt", "x");
  ASSERT_TRUE(folder.AddWideFile(L"caf\u00E9\u0E01\U0001F600.txt", "y"));
  folder.AddWideFile(L"a\xD800.txt", "z");  // when the system can make such a name
  const std::wstring here = folder.widePath();
  std::string deep = folder.path();
  while (deep.size() < 300) {
    deep += std::string(40, 'd');
    folder.AddFolder(deep.substr(folder.path().size()));
    deep += "\\";
  }

  struct Case {
    std::wstring path;
    std::optional<StartPath> usable;
  } cases[] = {
      {here + L"说明.txt", StartPath{folder.path() + "说明.txt", false}},
      {here, StartPath{folder.path(), true}},
      // "é" is in code page 936; the Thai letter and the emoji are not.
      {here + L"caf\u00E9\u0E01\U0001F600.txt",
       StartPath{folder.path() + "caf\xA8\xA6\x81\x32\xCE\x39\x94\x39\xFC\x36.txt", false}},
      // Beyond the classic limit.
      {Wide(deep), StartPath{deep, true}},
      {here + L"没有这个.txt", std::nullopt},
      {here + L"a\xD800.txt", std::nullopt},
      {here + L"*.txt", std::nullopt},
      {L"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(UsableStartPath(c.path), c.usable) << c.path.size();

  // A short 8.3 form, where the system makes one, comes back in its long form.
  folder.AddFolder("长文件夹名字");
  const std::wstring longForm = here + L"长文件夹名字";
  wchar_t shortForm[MAX_PATH] = {};
  if (GetShortPathNameW(longForm.c_str(), shortForm, MAX_PATH) && longForm != shortForm) {
    EXPECT_EQ(UsableStartPath(shortForm), (StartPath{folder.path() + "长文件夹名字", true}))
        << NarrowText(shortForm);
  }
}
