#include "app/start_path.h"

#include <gtest/gtest.h>

#include "handlers/commands.h"
#include "pipeline/messages.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;
using WideStrings = std::vector<std::wstring>;

TEST(StartPaths, TakesEveryNonBlankArgumentAfterTheProgram) {
  struct Case {
    WideStrings arguments;
    WideStrings paths;
  } cases[] = {
      {{}, {}},
      {{L"C:\\apps\\VorlanRename.exe"}, {}},
      {{L"VorlanRename.exe", L"D:\\docs\\a.txt"}, {L"D:\\docs\\a.txt"}},
      {{L"VorlanRename.exe", L"D:\\my docs"}, {L"D:\\my docs"}},
      {{L"VorlanRename.exe", L"", L" \t", L"D:\\x"}, {L"D:\\x"}},
      {{L"VorlanRename.exe", L"D:\\a.txt", L"E:\\b.txt"}, {L"D:\\a.txt", L"E:\\b.txt"}},
      // `"E:\"` and `"D:\docs\"` as the system's argument rules read them.
      {{L"VorlanRename.exe", L"E:\""}, {L"E:\\"}},
      {{L"VorlanRename.exe", L"D:\\docs\""}, {L"D:\\docs\\"}},
      {{L"VorlanRename.exe", L"D:\\文档\\说明.txt"}, {L"D:\\文档\\说明.txt"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartPaths(c.arguments), c.paths) << c.arguments.size();
  }
}

class StartPathTest : public PipelineTest {
 protected:
  StartPathTest() { SetTargetFolder(app, ""); }
};

TEST_F(StartPathTest, AFileGivesItsFolderAndAFolderIsChosenItself) {
  AddFiles({"b.txt", "a.txt"});
  fs.AddFolder("D:\\work\\sub");
  fs.AddFile("D:\\work\\sub\\c.txt", "c");
  OpenStartPath(app, StartPath{std::string(kFolder) + "b.txt", false});
  EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), kFolder);
  EXPECT_EQ(form.Column(0), (Strings{"a.txt", "b.txt"}));
  EXPECT_TRUE(form.shown.empty());

  for (const std::string folder : {"D:\\work\\sub", "D:\\work\\sub\\"}) {
    OpenStartPath(app, StartPath{folder, true});
    EXPECT_EQ(app.folder, "D:\\work\\sub\\");
    EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), "D:\\work\\sub\\");
    EXPECT_EQ(form.Column(0), (Strings{"c.txt"}));
  }
  EXPECT_TRUE(form.shown.empty());

  for (const StartPath& onDesktop : {StartPath{"C:\\Users\\me\\Desktop\\a.txt", false},
                                     StartPath{"C:\\Users\\me\\Desktop\\work", true}}) {
    form.shown.clear();
    OpenStartPath(app, onDesktop);
    EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), "");
    EXPECT_EQ(form.RowCount(), 0);
    EXPECT_EQ(form.shown, (std::vector<Message>{messages::DesktopRefusal()}));
  }
}

TEST_F(StartPathTest, UnusablePathGetsItsBoxAndLeavesTheWindowAlone) {
  AddFiles({"a.txt"});
  SetTargetFolder(app, kFolder);
  form.SetRows({"a.txt"});
  OpenStartPath(app, std::nullopt);
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::StartPathMissing()}));
  EXPECT_EQ(form.shown[0].title, "提醒：");
  EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), kFolder);
  EXPECT_EQ(form.Column(0), (Strings{"a.txt"}));
}

// The start paths are opened as one run of the run guard: what arrives while they are listed
// is handled as during any run.
TEST_F(StartPathTest, StartPathsOpenAsOneGuardedRun) {
  AddFiles({"a.txt", "b.txt"});
  fs.AddFile("D:\\other\\x.txt", "x");
  const StartPath work{"D:\\work", true};
  const StartPath other{"D:\\other", true};

  // A drop during the listing is ignored: the start folder's names stay under its path.
  int arrived = 0;
  form.onPump = [&] {
    if (arrived++ == 0) DispatchDrop(app, {"D:\\other\\x.txt"});
  };
  OpenStartPaths(app, {work});
  EXPECT_GT(arrived, 0);
  EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), "D:\\work\\");
  EXPECT_EQ(form.Column(0), (Strings{"a.txt", "b.txt"}));
  EXPECT_EQ(form.runsEnded, (std::vector<bool>{false}));

  // Esc or Alt+F4 during the first path's listing opens no further path; Alt+F4 closes the
  // window once the run has ended.
  for (const StopRequest request : {StopRequest::Stop, StopRequest::Close}) {
    form.runsEnded.clear();
    form.onPump = [&] { form.pendingRequest = request; };
    OpenStartPaths(app, {other, work, std::nullopt});
    EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), "D:\\other\\");
    EXPECT_EQ(form.Column(0), (Strings{"x.txt"}));
    EXPECT_TRUE(form.shown.empty());
    EXPECT_EQ(form.runsEnded, (std::vector<bool>{request == StopRequest::Close}));
  }

  // Without a request, every path is opened in its order.
  form.onPump = nullptr;
  OpenStartPaths(app, {other, work});
  EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), "D:\\work\\");
}
