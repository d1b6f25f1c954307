// Files dropped from the shell: a hand-built drop handle sent as WM_DROPFILES, first to a
// plain window, then to the real main window.
#include "window_fixture.h"
// After windows.h, which the fixture brings.
#include <shellapi.h>
#include <shlobj.h>

#include "app/drop_target_win32.h"
#include "pipeline/messages.h"
#include "wears_skin.h"

using Strings = std::vector<std::string>;

namespace {

LRESULT Drop(HWND window, const Strings& paths) {
  return SendMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
}

// The window's own procedure: answers a test message and counts the drops that reach it.
int dropsSeen = 0;
constexpr UINT kAsk = WM_APP + 7;
LRESULT CALLBACK OwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kAsk) return 1000 + static_cast<LRESULT>(wParam) + lParam;
  if (message == WM_DROPFILES) {
    ++dropsSeen;
    DragFinish(reinterpret_cast<HDROP>(wParam));
    return 5;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// A procedure another part of a program puts in front of the window's.
WNDPROC below = nullptr;
LRESULT CALLBACK InFront(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(below, window, message, wParam, lParam);
}

class DropTargetTest : public testing::Test {
 protected:
  DropTargetTest() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = OwnProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "DropTargetTestWindow";
    RegisterClassA(&windowClass);
    window = CreateWindowExA(0, "DropTargetTestWindow", "drops", WS_OVERLAPPEDWINDOW, 0, 0, 200,
                             100, nullptr, nullptr, windowClass.hInstance, nullptr);
    dropsSeen = 0;
  }
  ~DropTargetTest() override { DestroyWindow(window); }
  bool AcceptsFiles() const { return GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES; }

  // Records each drop's paths.
  DropTarget::Callback Record() {
    return [this](const Strings& paths) { drops.push_back(paths); };
  }

  HWND window;
  std::vector<Strings> drops;
};

}  // namespace

TEST_F(DropTargetTest, EachDropReachesTheCallbackOnceWithEveryPathInOrderAndWhole) {
  DropTarget target;
  target.Register(window, Record());
  EXPECT_TRUE(AcceptsFiles());
  const std::string longPath = "C:\\" + std::string(1200, 'a') + "\\b.txt";
  const Strings cases[] = {
      {"D:\\docs\\a.txt"},
      {"D:\\docs\\照片", "E:\\", "D:\\other\\b.txt"},
      {longPath},
  };
  for (const Strings& paths : cases) {
    drops.clear();
    EXPECT_EQ(Drop(window, paths), 0);
    EXPECT_EQ(drops, std::vector<Strings>{paths});
  }
  EXPECT_EQ(dropsSeen, 0);
}

// The shell hands over UTF-16: every character arrives as its GB18030 bytes, and one that has
// none (an unpaired surrogate) as "?", which the file functions refuse.
TEST_F(DropTargetTest, DroppedPathsArriveInGb18030) {
  DropTarget target;
  target.Register(window, Record());
  const std::vector<std::wstring> paths = {
      L"D:\\\U0001F600\\\uD55C.txt",
      L"D:\\\u6B4C\u20AC",
      std::wstring(L"D:\\a\xD800.txt"),
  };
  SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
  EXPECT_EQ(drops, (std::vector<Strings>{{"D:\\\x94\x39\xFC\x36\\\x83\x36\x84\x33.txt",
                                          "D:\\\xB8\xE8\xA2\xE3", "D:\\a?.txt"}}));
}

TEST_F(DropTargetTest, OtherMessagesReachTheWindowsOwnProcedure) {
  DropTarget target;
  target.Register(window, [](const Strings&) {});
  EXPECT_EQ(SendMessageA(window, kAsk, 20, 3), 1023);
  char title[16] = {};
  GetWindowTextA(window, title, sizeof title);
  EXPECT_STREQ(title, "drops");
}

TEST_F(DropTargetTest, UnregisterRestoresTheOwnProcedureAndStopsDrops) {
  const LONG_PTR own = GetWindowLongPtrA(window, GWLP_WNDPROC);
  {
    DropTarget target;
    target.Register(window, Record());
    EXPECT_NE(GetWindowLongPtrA(window, GWLP_WNDPROC), own);
    target.Unregister();
    EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), own);
    EXPECT_FALSE(AcceptsFiles());
    target.Unregister();  // again, and once more when the target goes away
  }
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), own);
  EXPECT_EQ(Drop(window, {"D:\\a.txt"}), 5);
  EXPECT_EQ(dropsSeen, 1);
  EXPECT_TRUE(drops.empty());
}

// When another procedure was put in front after ours, unregistering cannot take ours out
// of the chain: it then passes everything on, and the other procedure's chain stays whole.
TEST_F(DropTargetTest, UnregisterUnderAnotherSubclassKeepsTheChainWhole) {
  DropTarget target;
  target.Register(window, Record());
  below = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&InFront)));
  target.Unregister();
  EXPECT_EQ(SendMessageA(window, kAsk, 1, 1), 1002);
  EXPECT_EQ(Drop(window, {"D:\\a.txt"}), 5);
  EXPECT_TRUE(drops.empty());
}

TEST_F(WindowTest, DroppingAFileOrFolderMakesItsFolderTheTargetAndListsIt) {
  folder.AddFile("第1课.txt", "a");
  folder.AddFile("第2课.txt", "b");
  folder.AddFolder("子文件夹");
  folder.AddFile("子文件夹\\c.txt", "c");
  Drop(window->Handle(), {folder.path() + "第2课.txt"});
  EXPECT_EQ(form().Text(Ctl::TargetFolderLabel), folder.path());
  EXPECT_EQ(Column(0), (Strings{"第1课.txt", "第2课.txt"}));

  // Three items: the first one decides, as it would dropped alone.
  Drop(window->Handle(), {folder.path() + "子文件夹\\c.txt", "C:\\", folder.path() + "第1课.txt"});
  EXPECT_EQ(form().Text(Ctl::TargetFolderLabel), folder.path() + "子文件夹\\");
  EXPECT_EQ(Column(0), (Strings{"c.txt"}));
  EXPECT_TRUE(boxes.shown.empty());
}

// The file system of the window, counting the listings it is asked for.
class CountingFileSystem : public Win32FileSystem {
 public:
  void ListFiles(const std::string& folder, const std::string& pattern,
                 const std::function<void(const std::string&)>& found) override {
    ++listings;
    Win32FileSystem::ListFiles(folder, pattern, found);
  }
  void ListFolders(const std::string& folder,
                   const std::function<void(const std::string&)>& found) override {
    ++listings;
    Win32FileSystem::ListFolders(folder, found);
  }
  void ListWithDetails(
      const std::string& folder, const std::string& pattern, bool folders,
      const std::function<void(const std::string&, const ItemDetails&)>& found) override {
    ++listings;
    Win32FileSystem::ListWithDetails(folder, pattern, folders, found);
  }
  int listings = 0;
};

// A drop of many files is one event: their folder is listed once, and a refusal is one box.
TEST_F(WindowTest, ADropOfManyFilesListsTheirFolderOnceWithAtMostOneBox) {
  CountingFileSystem counting;
  window.reset();
  window = MainWindow::Create(GetModuleHandleW(nullptr), counting, false);
  Pump();
  folder.AddFolder("Desktop");
  Strings here, onDesktop;
  for (int i = 0; i < 40; ++i) {
    const std::string name = "第" + std::to_string(i) + "课.txt";
    folder.AddFile(name, name);
    folder.AddFile("Desktop\\" + name, "desktop " + name);
    here.push_back(folder.path() + name);
    onDesktop.push_back(folder.path() + "Desktop\\" + name);
  }
  Drop(window->Handle(), {here.front()});
  const int listingsOfOneFile = counting.listings;
  ASSERT_GT(listingsOfOneFile, 0);

  counting.listings = 0;
  Drop(window->Handle(), here);
  EXPECT_EQ(counting.listings, listingsOfOneFile);
  EXPECT_EQ(form().Text(Ctl::TargetFolderLabel), folder.path());
  EXPECT_EQ(form().RowCount(), 40);
  EXPECT_TRUE(boxes.shown.empty());

  Drop(window->Handle(), onDesktop);
  EXPECT_EQ(boxes.shown, (std::vector<Message>{messages::DesktopRefusal()}));
  EXPECT_EQ(form().Text(Ctl::TargetFolderLabel), "");
  window.reset();  // before the file system it uses
}

TEST_F(WindowTest, DroppingADriveRootLeavesNoTargetAndNoBox) {
  Drop(window->Handle(), {"C:\\"});
  EXPECT_EQ(form().Text(Ctl::TargetFolderLabel), "");
  EXPECT_EQ(form().RowCount(), 0);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(WindowTest, ADroppedPathLongerThan999BytesIsNotCut) {
  const std::string deep = "C:\\" + std::string(1100, 'x') + "\\";
  Drop(window->Handle(), {deep + "a.txt"});
  EXPECT_EQ(form().Text(Ctl::TargetFolderLabel), deep);
}

TEST_F(WindowTest, ClosingTheWindowTakesItsProcedureAndSkinOff) {
  HWND handle = window->Handle();
  EXPECT_TRUE(GetWindowLongPtrA(handle, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  EXPECT_TRUE(WearsSkin(window->Control(Ctl::TargetFolderLabel)));
  window.reset();
  Pump();
  // The skin is detached: windows created now are not skinned.
  HWND later = CreateWindowExA(0, "STATIC", "later", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                               nullptr, nullptr);
  EXPECT_FALSE(WearsSkin(later));
  DestroyWindow(later);
}
