// A run over a few thousand real files: the window keeps answering, ignores clicks meant to
// start something else, shows its progress in the title and restores it, and stops on Esc or a
// close once the user confirms, with exactly the renames done reported, recorded and undone.
#include <atomic>
#include <thread>

#include "window_fixture.h"
// After the fixture, which brings windows.h.
#include "ops/window_layout.h"
#include "pipeline/journal.h"
#include "pipeline/messages.h"

namespace {

// Enough for a run of a few seconds under Wine (MoveFile costs about 1 ms at this size).
constexpr int kFiles = 2000;
const std::string kTitle = kMainWindowTitle;

std::string FileName(int i) {
  return "clip" + std::to_string(10000 + i) + ".mp4";
}

// The title as another thread reads it, without sending the window a message.
std::string TitleOf(HWND window) {
  wchar_t title[256] = {};
  InternalGetWindowText(window, title, 256);
  char narrow[512] = {};
  WideCharToMultiByte(936, 0, title, -1, narrow, sizeof narrow, nullptr, nullptr);
  return narrow;
}

bool ShowsProgress(HWND window) {
  return TitleOf(window).rfind(kTitle + " \xA1\xAA ", 0) == 0;  // " — " in code page 936
}

// Waits (on another thread) until the window's title shows the run's progress.
bool WaitForProgress(HWND window, const std::atomic<bool>& over) {
  while (!over) {
    if (ShowsProgress(window)) return true;
    Sleep(5);
  }
  return false;
}

}  // namespace

class LongRunWindowTest : public WindowTest {
 protected:
  LongRunWindowTest() {
    for (int i = 0; i < kFiles; ++i) folder.AddFile(FileName(i), FileName(i));
    UseFolder();
    SetText(Ctl::AddAtEndEdit, "_1");
  }
  // The number of files renamed by "_1" now on disk; every file is still there, once, intact.
  int RenamedOnDisk() {
    EXPECT_EQ(folder.LostOrChanged(), "");
    int renamed = 0;
    for (const std::string& name : folder.Names()) renamed += name.find("_1.") != std::string::npos;
    return renamed;
  }
  HWND Main() { return window->Handle(); }
};

TEST_F(LongRunWindowTest, TheWindowAnswersIgnoresOtherClicksAndRestoresItsTitle) {
  std::atomic<bool> over{false};
  std::atomic<long long> slowestMs{0};
  std::atomic<int> answered{0}, failed{0};
  bool sawProgress = false;
  HWND main = Main();
  HWND execute = Handle(Ctl::ExecuteButton), addAtFront = Handle(Ctl::AddAtFrontButton);
  SetText(Ctl::AddAtFrontEdit, "zz");
  std::thread asker([&] {
    sawProgress = WaitForProgress(main, over);
    // Clicks on other commands while the first half of the run is still ahead: the pumps of
    // the run take them, and the command table must ignore them.
    PostMessageW(execute, BM_CLICK, 0, 0);
    PostMessageW(addAtFront, BM_CLICK, 0, 0);
    while (!over) {
      const ULONGLONG start = GetTickCount64();
      DWORD_PTR result = 0;
      if (SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &result)) {
        ++answered;
      } else {
        ++failed;
      }
      const auto ms = static_cast<long long>(GetTickCount64() - start);
      if (ms > slowestMs) slowestMs = ms;
      Sleep(5);
    }
  });
  Click(Ctl::AddAtEndButton);
  over = true;
  asker.join();

  EXPECT_TRUE(sawProgress) << "the title never showed the progress";
  EXPECT_EQ(failed, 0);
  EXPECT_GT(answered, 10);
  EXPECT_LT(slowestMs, 200);
  EXPECT_EQ(RenamedOnDisk(), kFiles);  // and no "zz" in front of any name
  EXPECT_EQ(boxes.shown, (std::vector<Message>{messages::ConfirmRename(),
                                               messages::RenamedCount(kFiles, Icon::Information)}));
  EXPECT_EQ(window->state().undo.back().entries.size(), static_cast<size_t>(kFiles));
  EXPECT_EQ(TitleOf(Main()), kTitle);
}

TEST_F(LongRunWindowTest, EscStopsAfterTheRenamesDoneWhichAreReportedRecordedAndUndone) {
  std::atomic<bool> over{false};
  HWND list = Handle(Ctl::NameList);
  HWND main = Main();
  std::thread user([&] {
    if (WaitForProgress(main, over)) PostMessageW(list, WM_KEYDOWN, VK_ESCAPE, 0);
  });
  Click(Ctl::AddAtEndButton);
  over = true;
  user.join();

  const int renamed = RenamedOnDisk();
  EXPECT_GT(renamed, 0);
  EXPECT_LT(renamed, kFiles);
  EXPECT_EQ(boxes.shown,
            (std::vector<Message>{messages::ConfirmRename(), messages::ConfirmStop(),
                                  messages::RenamedCount(renamed, Icon::Information)}));
  EXPECT_EQ(window->state().undo.back().entries.size(), static_cast<size_t>(renamed));
  EXPECT_EQ(LoadJournal(files).back().entries.size(), static_cast<size_t>(renamed));
  EXPECT_EQ(TitleOf(Main()), kTitle);

  Click(Ctl::UndoButton);
  EXPECT_EQ(RenamedOnDisk(), 0);
  EXPECT_TRUE(window->state().undo.empty());
}

TEST_F(LongRunWindowTest, ACloseDuringTheRunClosesTheWindowOnlyAfterItStopped) {
  std::atomic<bool> over{false};
  HWND main = Main();
  std::thread user([&] {
    if (WaitForProgress(main, over)) PostMessageW(main, WM_CLOSE, 0, 0);
  });
  SendMessageA(Handle(Ctl::AddAtEndButton), BM_CLICK, 0, 0);  // the run, without a pump after
  over = true;
  user.join();

  const int renamed = RenamedOnDisk();
  EXPECT_GT(renamed, 0);
  EXPECT_LT(renamed, kFiles);
  EXPECT_EQ(boxes.Texts(),
            (std::vector<std::string>{messages::ConfirmRename().text, messages::ConfirmStop().text,
                                      "一共有" + std::to_string(renamed) + "个文件被改名成功"}));
  ASSERT_TRUE(IsWindow(main)) << "closed under the running handler";
  EXPECT_EQ(LoadJournal(files).back().entries.size(), static_cast<size_t>(renamed));
  Pump();  // the close the user confirmed
  EXPECT_FALSE(IsWindow(main));
  EXPECT_EQ(RenamedOnDisk(), renamed);
}

TEST_F(LongRunWindowTest, ACancelledStopGoesOnToTheEnd) {
  std::atomic<bool> over{false};
  HWND list = Handle(Ctl::NameList);
  HWND main = Main();
  boxes.answers = {Answer::Ok, Answer::Cancel};
  std::thread user([&] {
    if (WaitForProgress(main, over)) PostMessageW(list, WM_KEYDOWN, VK_ESCAPE, 0);
  });
  Click(Ctl::AddAtEndButton);
  over = true;
  user.join();
  EXPECT_EQ(RenamedOnDisk(), kFiles);
  EXPECT_EQ(boxes.Texts(),
            (std::vector<std::string>{messages::ConfirmRename().text, messages::ConfirmStop().text,
                                      "一共有2000个文件被改名成功"}));
  EXPECT_EQ(TitleOf(Main()), kTitle);
}
