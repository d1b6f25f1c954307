// On a screen of more than 96 DPI (150%, 144 DPI, is the default of most laptops) the window
// is laid out larger by the same factor instead of being stretched as a bitmap, while the
// window port keeps speaking in the layout's units.
#include <optional>
#include <vector>

#include "app/thanks_window_win32.h"
#include "ops/window_layout.h"
#include "program_process.h"
#include "window_fixture.h"

namespace {

// Sets the DPI that the prefix's processes start with from now on, and puts the old setting
// back when it ends, also when the test fails. Wine reads it when a process starts; ctest runs
// the Windows tests one at a time, so no other test starts meanwhile.
class SystemDpiSetting {
 public:
  explicit SystemDpiSetting(DWORD dpi) {
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_,
                        nullptr) != ERROR_SUCCESS) {
      key_ = nullptr;
      return;
    }
    DWORD size = sizeof old_;
    had_ = RegQueryValueExA(key_, kValue, nullptr, &oldType_, old_, &size) == ERROR_SUCCESS;
    oldSize_ = size;
    set_ = RegSetValueExA(key_, kValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                          sizeof dpi) == ERROR_SUCCESS;
  }
  ~SystemDpiSetting() {
    if (!key_) return;
    if (had_) {
      RegSetValueExA(key_, kValue, 0, oldType_, old_, oldSize_);
    } else {
      RegDeleteValueA(key_, kValue);
    }
    RegCloseKey(key_);
  }
  SystemDpiSetting(const SystemDpiSetting&) = delete;
  SystemDpiSetting& operator=(const SystemDpiSetting&) = delete;
  bool set() const { return set_; }

 private:
  static constexpr const char* kValue = "LogPixels";
  HKEY key_ = nullptr;
  bool had_ = false;
  bool set_ = false;
  DWORD oldType_ = REG_DWORD;
  BYTE old_[64] = {};
  DWORD oldSize_ = 0;
};

int At144(int units) {
  return MulDiv(units, 144, 96);
}

// A child window's place in pixels, relative to its top-level window's client area.
RECT PixelsIn(HWND top, HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, top, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// A place of the layout counted from the main window's client area, scaled to 144 DPI: the
// pixels a control of that place gets.
RECT Expected144(const LayoutRow& entry) {
  int x = entry.place.x, y = entry.place.y;
  for (const LayoutRow* parent = FindLayoutRow(entry.parent); parent;
       parent = FindLayoutRow(parent->parent)) {
    x += parent->place.x;
    y += parent->place.y;
  }
  return {At144(x), At144(y), At144(x) + At144(entry.place.width),
          At144(y) + At144(entry.place.height)};
}

void ExpectRect(const RECT& real, const RECT& expected) {
  EXPECT_EQ(real.left, expected.left);
  EXPECT_EQ(real.top, expected.top);
  EXPECT_EQ(real.right - real.left, expected.right - expected.left);
  EXPECT_EQ(real.bottom - real.top, expected.bottom - expected.top);
}

}  // namespace

// The built program, started at 144 DPI: its manifest makes it DPI aware, and the window, every
// control of the layout, the list's column and the thanks window are 1.5 times their size.
TEST(HighDpi, TheProgramLaysItsWindowsOutScaledAt144Dpi) {
  SetProcessDPIAware();  // on Windows, read the child's pixels as they are
  SystemDpiSetting dpi(144);
  ASSERT_TRUE(dpi.set());
  ProgramProcess program(L"");  // ends before the setting is put back
  ASSERT_TRUE(program.started());
  HWND main = nullptr;
  ASSERT_TRUE(Eventually([&] { return (main = program.Find(L"VorlanRenameMainWindow")); }));

  RECT outer;
  GetWindowRect(main, &outer);
  EXPECT_EQ(outer.right - outer.left, At144(kMainWindowWidth));
  EXPECT_EQ(outer.bottom - outer.top, At144(kMainWindowHeight));
  for (const LayoutRow& entry : MainWindowLayout()) {
    SCOPED_TRACE(entry.layoutName);
    HWND control = GetDlgItem(main, ControlId(entry.name));
    ASSERT_NE(control, nullptr);
    ExpectRect(PixelsIn(main, control), Expected144(entry));
  }
  HWND list = GetDlgItem(main, ControlId(Ctl::NameList));
  EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), At144(kNameListColumnWidth));

  DWORD_PTR unused = 0;
  SendMessageTimeoutW(GetDlgItem(main, ControlId(Ctl::ThanksButton)), BM_CLICK, 0, 0, SMTO_NORMAL,
                      10000, &unused);
  HWND thanks = nullptr;
  ASSERT_TRUE(Eventually([&] { return (thanks = program.Find(L"VorlanRenameThanksWindow")); }));
  GetWindowRect(thanks, &outer);
  EXPECT_EQ(outer.right - outer.left, At144(kThanksWindowWidth));
  EXPECT_EQ(outer.bottom - outer.top, At144(kThanksWindowHeight));
  // The first picture (8, 8, 200 x 200) and the web page's button (168, 232, 136 x 35).
  ExpectRect(PixelsIn(thanks, GetDlgItem(thanks, kThanksFirstPicture)),
             {At144(8), At144(8), At144(8) + At144(200), At144(8) + At144(200)});
  ExpectRect(PixelsIn(thanks, GetDlgItem(thanks, kThanksWebButton)),
             {At144(168), At144(232), At144(168) + At144(136), At144(232) + At144(35)});
}

// The window port over a window drawn at some DPI: what a handler moves, widens or inserts in
// layout units it reads back unchanged, and what it leaves alone keeps its pixels.
TEST_F(WindowTest, ThePortSpeaksLayoutUnitsAtEveryDpi) {
  std::array<HWND, static_cast<size_t>(Ctl::Count)> controls{};
  for (const LayoutRow& entry : MainWindowLayout()) {
    controls[static_cast<size_t>(entry.name)] = Handle(entry.name);
  }
  const auto origin = [](Ctl name) {
    POINT at{0, 0};
    for (const LayoutRow* parent = FindLayoutRow(FindLayoutRow(name)->parent); parent;
         parent = FindLayoutRow(parent->parent)) {
      at.x += parent->place.x;
      at.y += parent->place.y;
    }
    return at;
  };
  for (int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(dpi);
    Win32Form scaled(window->Handle(), controls, origin, nullptr, dpi);
    for (const Rect& place : {Rect{5, 7, 101, 33}, Rect{0, 1, 2, 3}, Rect{333, 445, 77, 27}}) {
      for (Ctl name : {Ctl::UndoButton, Ctl::DeleteRightFirstRadio, Ctl::PadNumberButton}) {
        scaled.Move(name, place);
        EXPECT_EQ(scaled.Place(name), place) << static_cast<int>(name);
        EXPECT_EQ(form().Place(name).width, MulDiv(place.width, dpi, 96));
      }
    }
    // Widening the window as the preview does keeps its place on the screen to the pixel (to a
    // width that fits the test's screen at every DPI: the system keeps a window within it).
    RECT before, after;
    GetWindowRect(window->Handle(), &before);
    Rect wide = scaled.Place(Ctl::MainWindow);
    wide.width = 777;
    scaled.Move(Ctl::MainWindow, wide);
    GetWindowRect(window->Handle(), &after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right - after.left, MulDiv(777, dpi, 96));
    EXPECT_EQ(scaled.Place(Ctl::MainWindow).width, 777);

    scaled.InsertColumn(1, "更名后的效果", kNameListColumnWidth);
    EXPECT_EQ(scaled.ColumnWidth(1), kNameListColumnWidth);
    EXPECT_EQ(form().ColumnWidth(1), MulDiv(kNameListColumnWidth, dpi, 96));
    scaled.DeleteColumn(1);
  }
}
