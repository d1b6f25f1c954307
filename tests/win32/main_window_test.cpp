// The main window as created: title, size, border, every control of the layout in its place,
// and the default state of the options.
#include "ops/window_layout.h"
#include "window_fixture.h"

// GetWindowRect gives the outer rectangle in screen coordinates, so 769 by 663 includes the frame.
TEST_F(WindowTest, WindowHasItsTitleSizeBorderAndStartsOnTop) {
  HWND main = window->Handle();
  EXPECT_EQ(TextOf(main), "Vorlan重命名*13.0");
  RECT r;
  GetWindowRect(main, &r);
  EXPECT_EQ(r.right - r.left, 769);
  EXPECT_EQ(r.bottom - r.top, 663);
  // Centred on the screen.
  EXPECT_NEAR(r.left, (GetSystemMetrics(SM_CXSCREEN) - 769) / 2, 1);
  // The tolerance of 1 absorbs rounding: on a 1920-wide screen (1920 - 769) / 2 truncates to 575,
  // while the window may sit at 576.
  EXPECT_NEAR(r.top, (GetSystemMetrics(SM_CYSCREEN) - 663) / 2, 1);
  const LONG style = GetWindowLongW(main, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  // No maximize box and no thick frame: the user cannot change the size checked above.
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_TRUE(GetWindowLongW(main, GWL_EXSTYLE) & WS_EX_TOPMOST);
  // Any free point of the client area drags the window.
  POINT free{760, 300};
  // WM_NCHITTEST takes screen coordinates, so the client point is converted first.
  ClientToScreen(main, &free);
  // HTCAPTION makes the system treat a press there as one on the title bar, which drags the
  // window.
  EXPECT_EQ(SendMessageW(main, WM_NCHITTEST, 0, MAKELPARAM(free.x, free.y)), HTCAPTION);
}

TEST_F(WindowTest, EveryControlStandsInItsPlaceWithItsText) {
  for (const LayoutRow& entry : MainWindowLayout()) {
    SCOPED_TRACE(entry.text);
    SCOPED_TRACE(static_cast<int>(entry.name));
    // Showing the row's page first lets Visible reflect the row's own hidden flag; a row with a
    // negative page is checked with whatever page the previous row left showing.
    if (entry.page >= 0) window->ShowPage(entry.page);
    const Rect place = form().Place(entry.name);
    EXPECT_EQ(place.x, entry.place.x);
    EXPECT_EQ(place.y, entry.place.y);
    EXPECT_EQ(place.width, entry.place.width);
    EXPECT_EQ(place.height, entry.place.height);
    EXPECT_EQ(form().Visible(entry.name), !entry.hidden);
    // Combos and the tab control get no caption check; their entries and page captions are
    // compared below.
    const bool hasCaption = entry.kind != ControlKind::ComboList &&
                            entry.kind != ControlKind::ComboEdit && entry.kind != ControlKind::Tab;
    if (hasCaption) {
      EXPECT_EQ(form().Text(entry.name), entry.text);
    }
  }
  // The tab control's pages, and the page controls shown only with their page.
  HWND tab = Handle(Ctl::PageTabs);
  // ASSERT, because with fewer than four items the loop below would ask for pages that do not
  // exist.
  ASSERT_EQ(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0), 4);
  const char* pages[] = {" 删 除 ", " 替 换 ", " 添 加 ", " 更 多 "};
  for (int page = 0; page < 4; ++page) {
    wchar_t text[32] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    // The capacity counts wchar_t, so a caption longer than 32 is cut off rather than overrunning
    // the buffer.
    item.cchTextMax = static_cast<int>(std::size(text));
    SendMessageW(tab, TCM_GETITEMW, page, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(NarrowText(text), pages[page]);
  }
  window->ShowPage(1);
  EXPECT_TRUE(form().Visible(Ctl::ReplaceButton));
  EXPECT_FALSE(form().Visible(Ctl::DeleteBetweenButton));
  EXPECT_FALSE(form().Visible(Ctl::AddAtMarkerButton));
  EXPECT_FALSE(form().Visible(Ctl::RegexReplaceButton));
  window->ShowPage(3);
  EXPECT_TRUE(form().Visible(Ctl::RegexReplaceButton));
  EXPECT_FALSE(form().Visible(Ctl::ReplaceButton));
  EXPECT_EQ(form().Items(Ctl::SequenceSeparatorCombo),
            (std::vector<std::string>{"不加", "、", ".", "-", "，", "："}));
  EXPECT_EQ(form().Items(Ctl::PunctuationStyleCombo),
            (std::vector<std::string>{"英文符号", "中文符号", "B站括号"}));
}

TEST_F(WindowTest, OptionsStartInTheirDefaultState) {
  // Each radio of a pair is in exactly one of the two lists, for example ToSimplifiedRadio here
  // and ToTraditionalRadio below, so every group starts with one choice made.
  for (Ctl checked :
       {Ctl::TopMostCheck, Ctl::FilesCheck, Ctl::DeleteBetweenInclusiveCheck,
        Ctl::DeleteBetweenFromFirstCheck, Ctl::DeleteBetweenToFirstCheck, Ctl::DeleteLeftFirstRadio,
        Ctl::DeleteRightLastRadio, Ctl::DeleteOccurrencesFromLeftRadio,
        Ctl::ReplaceAfterNumberRadio, Ctl::ReplaceFromLeftRadio, Ctl::ToSimplifiedRadio,
        Ctl::AddAtMarkerFirstRadio, Ctl::AddBeforeMarkerRadio, Ctl::ToHalfWidthRadio,
        Ctl::PhrasesToSimplifiedRadio}) {
    EXPECT_TRUE(form().Checked(checked)) << static_cast<int>(checked);
  }
  for (Ctl unchecked :
       {Ctl::FoldersCheck, Ctl::DeleteLeftInclusiveCheck, Ctl::DeleteRightInclusiveCheck,
        Ctl::DeleteBetweenFromLastCheck, Ctl::DeleteBetweenToLastCheck, Ctl::DeleteLeftLastRadio,
        Ctl::DeleteRightFirstRadio, Ctl::DeleteOccurrencesFromRightRadio, Ctl::ReplaceAnywhereRadio,
        Ctl::ReplaceFromRightRadio, Ctl::ToTraditionalRadio, Ctl::AddAtMarkerLastRadio,
        Ctl::AddAfterMarkerRadio, Ctl::ToFullWidthRadio, Ctl::CaseOfExtensionCheck,
        Ctl::RegexCaseSensitiveCheck, Ctl::RegexFirstOnlyCheck, Ctl::RegexIncludeExtensionCheck,
        Ctl::PhrasesToTraditionalRadio}) {
    EXPECT_FALSE(form().Checked(unchecked)) << static_cast<int>(unchecked);
  }
  EXPECT_EQ(form().Text(Ctl::AddAtMarkerButton), "前面加");
  EXPECT_EQ(form().Text(Ctl::ConvertChineseButton), "繁转简");
  EXPECT_EQ(form().Text(Ctl::ConvertWidthButton), "全角转半角");
  // -1 here means no entry selected, unlike the punctuation combo, which starts on its first
  // entry.
  EXPECT_EQ(form().Selection(Ctl::SkipExtensionCombo), -1);
  EXPECT_EQ(form().Selection(Ctl::SequenceSeparatorCombo), -1);
  EXPECT_EQ(form().Selection(Ctl::PunctuationStyleCombo), 0);
  // Both test-item edits start with hint text, not empty, drawn in the same text colour.
  EXPECT_EQ(form().Text(Ctl::TestItemFolderEdit), "将在这里创建");
  EXPECT_EQ(form().Text(Ctl::TestItemExtensionEdit), "扩展名");
  EXPECT_EQ(form().TextColour(Ctl::TestItemFolderEdit), 8421504);
  EXPECT_EQ(form().TextColour(Ctl::TestItemExtensionEdit), 8421504);
  for (Ctl empty : {Ctl::DeleteOccurrencesTextEdit, Ctl::AddAtFrontEdit, Ctl::AddAtEndEdit,
                    Ctl::AddAfterNumberEdit, Ctl::ReplaceCountEdit, Ctl::AddAfterExtensionEdit,
                    Ctl::TargetFolderLabel, Ctl::IncludeExtensionCombo, Ctl::NewExtensionCombo,
                    Ctl::RegexPatternEdit, Ctl::RegexReplacementEdit}) {
    EXPECT_EQ(form().Text(empty), "") << static_cast<int>(empty);
  }
  EXPECT_EQ(form().Text(Ctl::PreviewToggleButton), "打开预览");
  // Files agrees with FilesCheck checked and FoldersCheck unchecked above.
  EXPECT_EQ(window->state().kind, ItemKind::Files);  // the state the boxes and captions show
  EXPECT_FALSE(window->state().preview);
  EXPECT_EQ(window->state().folder, "");
  EXPECT_FALSE(form().Visible(Ctl::ExecuteButton));
  EXPECT_FALSE(form().Visible(Ctl::UndoButton));
  // Before any preview the list has only the column of original names.
  ASSERT_EQ(form().ColumnCount(), 1);
  EXPECT_EQ(form().ColumnTitle(0), "最开始的文件名");
  EXPECT_EQ(form().ColumnWidth(0), 380);
}

// The listing lets the window breathe after every file, but looks at the queue at most every
// few milliseconds: a message waiting is handled by the first call after that interval.
TEST_F(WindowTest, PumpingHandlesWhatWaitsOnceTheIntervalHasPassed) {
  // PM_NOREMOVE only looks, so checking never takes the message from the pump.
  auto waiting = [] {
    MSG msg;
    return PeekMessageW(&msg, nullptr, WM_APP, WM_APP, PM_NOREMOVE) != 0;
  };
  form().PumpMessages();
  // Posted to this thread's own queue with no window, where the pump finds it.
  ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0));
  // 50 ms outlasts the few milliseconds between looks, so the single call that follows must handle
  // the message.
  Sleep(50);
  form().PumpMessages();
  EXPECT_FALSE(waiting());
  // A burst of calls stays cheap and still leaves nothing behind once time has passed.
  ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0));
  // The bound keeps the loop finite should the message never be handled; it leaves as soon as the
  // message is gone.
  for (int i = 0; i < 100000 && waiting(); ++i) form().PumpMessages();
  EXPECT_FALSE(waiting());
}
