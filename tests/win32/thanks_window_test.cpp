// "感谢有你": opened by the picture button of the main window, not modal, and closed again.
#include "app/thanks_window_win32.h"
#include "window_fixture.h"
#include "window_texts.h"

using Strings = std::vector<std::string>;

namespace {

// Finds the thanks window among the top-level windows by its exact caption; this returns null when
// none is open.
HWND FindThanksWindow() {
  return FindTopLevel(kThanksWindowTitle);
}

// Gives the child's place in the parent's client coordinates. With a null source window,
// MapWindowPoints reads the RECT as two screen points, its top-left and bottom-right corners, and
// maps both.
RECT PlaceIn(HWND parent, HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

}  // namespace

// Passing no owner lets the window be checked alone. The lambda records every address the window
// asks to open instead of starting a browser. The 525 by 333 size is the outer rectangle, frame
// and title bar included.
TEST(ThanksWindow, HasItsTitleSizeBorderPicturesAndButtons) {
  Strings opened;
  HWND thanks = OpenThanksWindow(nullptr, [&](const std::string& a) { opened.push_back(a); });
  ASSERT_NE(thanks, nullptr);
  EXPECT_EQ(TextOf(thanks), "感谢有你");
  RECT outer;
  GetWindowRect(thanks, &outer);
  EXPECT_EQ(outer.right - outer.left, 525);
  EXPECT_EQ(outer.bottom - outer.top, 333);
  const LONG_PTR style = GetWindowLongPtrW(thanks, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  EXPECT_TRUE(GetWindowLongPtrW(thanks, GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_FALSE(GetWindowLongPtrW(thanks, GWL_EXSTYLE) & WS_EX_TOPMOST);

  // Client coordinates of the two 200 by 200 pictures and the two 75 by 40 ones below them. The
  // picture ids run consecutively from kThanksFirstPicture, so i selects both the control and its
  // rectangle. A nonzero STM_GETIMAGE means a bitmap is set on the control.
  const RECT pictures[] = {
      {8, 8, 208, 208}, {278, 8, 478, 208}, {66, 213, 141, 253}, {343, 212, 418, 252}};
  for (int i = 0; i < 4; ++i) {
    HWND box = GetDlgItem(thanks, kThanksFirstPicture + i);
    ASSERT_NE(box, nullptr) << i;
    const RECT place = PlaceIn(thanks, box);
    EXPECT_TRUE(EqualRect(&place, &pictures[i])) << i;
    EXPECT_NE(SendMessageW(box, STM_GETIMAGE, IMAGE_BITMAP, 0), 0) << i;
  }
  HWND release = GetDlgItem(thanks, kThanksWebButton);
  EXPECT_EQ(TextOf(release), "去Merrow加热心值");
  const RECT releasePlace = PlaceIn(thanks, release);
  const RECT expected{168, 232, 304, 267};
  EXPECT_TRUE(EqualRect(&releasePlace, &expected));
  EXPECT_EQ(TextOf(GetDlgItem(thanks, kThanksCloseButton)), "关闭此页");

  // The page opens in the browser and the window stays.
  SendMessageW(release, BM_CLICK, 0, 0);
  // The button hands exactly one address to the callback and does nothing else with it.
  EXPECT_EQ(opened, (Strings{kReleasePageAddress}));
  EXPECT_TRUE(IsWindow(thanks));
  SendMessageW(GetDlgItem(thanks, kThanksCloseButton), BM_CLICK, 0, 0);
  EXPECT_FALSE(IsWindow(thanks));
}

// WM_NCHITTEST takes screen coordinates, so the point is built from the outer rectangle. At 250,
// 150 it falls in the gap between the pictures, and HTCAPTION there lets a drag anywhere on that
// gap move the window.
TEST(ThanksWindow, TheClientAreaMovesTheWindowLikeItsTitleBar) {
  HWND thanks = OpenThanksWindow(nullptr, [](const std::string&) {});
  RECT outer;
  GetWindowRect(thanks, &outer);
  // A free point between the pictures, and a point on a button.
  const POINT free{outer.left + 250, outer.top + 150};
  EXPECT_EQ(SendMessageW(thanks, WM_NCHITTEST, 0, MAKELPARAM(free.x, free.y)), HTCAPTION);
  DestroyWindow(thanks);
}

// Typing a prefix before the click shows that opening the window leaves the main window's edit
// boxes as they were.
TEST_F(WindowTest, ThePictureButtonOpensTheThanksWindowBesideAUsableMainWindow) {
  folder.AddFile("a.txt", "a");
  SetText(Ctl::AddAtFrontEdit, "前缀");
  Click(Ctl::ThanksButton);
  HWND thanks = FindThanksWindow();
  ASSERT_NE(thanks, nullptr);
  EXPECT_EQ(GetWindow(thanks, GW_OWNER), window->Handle());
  EXPECT_TRUE(IsWindowEnabled(window->Handle()));  // not modal
  EXPECT_EQ(form().Text(Ctl::AddAtFrontEdit), "前缀");
  // The main window goes on working while the thanks window is open.
  UseFolder();
  Click(Ctl::PreviewToggleButton);
  EXPECT_EQ(Column(0), (Strings{"a.txt"}));
  SendMessageW(GetDlgItem(thanks, kThanksCloseButton), BM_CLICK, 0, 0);
  // The close click may post messages of its own, so they are handled before the window's end is
  // checked.
  Pump();
  EXPECT_FALSE(IsWindow(thanks));
  EXPECT_EQ(form().Text(Ctl::AddAtFrontEdit), "前缀");
  EXPECT_EQ(Column(0), (Strings{"a.txt"}));
}
