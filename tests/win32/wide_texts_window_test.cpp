// The window speaks UTF-16 with the system: its captions, lists and boxes hold the Chinese
// texts themselves, not bytes the system read through its ANSI code page (which on a system
// whose code page is not 936 shows mojibake), and any character typed or shown, "・" or an
// emoji, crosses whole as the program's GB18030 bytes.
#include "window_fixture.h"

// The expected texts are u"" literals: UTF-16 whatever -fexec-charset says, since that option
// turns only the narrow literals into GBK. A literal compiled any other way fails here.
static_assert(u"重"[0] == 0x91CD && u"😀"[0] == 0xD83D && u"😀"[1] == 0xDE00);

namespace {

std::u16string Utf16(const std::wstring& text) {
  return std::u16string(text.begin(), text.end());
}

std::u16string Utf16TextOf(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), int(text.size()))));
  return Utf16(text);
}

std::u16string TabCaption(HWND tab, int page) {
  wchar_t text[64] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = static_cast<int>(std::size(text));
  SendMessageW(tab, TCM_GETITEMW, page, reinterpret_cast<LPARAM>(&item));
  return Utf16(text);
}

std::u16string ComboEntry(HWND combo, int index) {
  wchar_t text[256] = {};
  SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
  return Utf16(text);
}

std::u16string ListCell(HWND list, int row, int column) {
  wchar_t text[256] = {};
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = static_cast<int>(std::size(text));
  SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
  return Utf16(text);
}

std::u16string ColumnTitle(HWND list, int column) {
  wchar_t text[256] = {};
  LVCOLUMNW info{};
  info.mask = LVCF_TEXT;
  info.pszText = text;
  info.cchTextMax = static_cast<int>(std::size(text));
  SendMessageW(list, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&info));
  return Utf16(text);
}

// A text outside code page 936 and its GB18030 bytes, written out independently of the
// program's converter: "・" (U+30FB), an emoji (U+1F600), Hangul, and "€" among Chinese.
struct AnyText {
  const char* name;
  std::u16string utf16;
  std::string gb18030;
};
const AnyText kAnyTexts[] = {
    {"middle dot", u"第1集・前篇",
     "\xB5\xDA"
     "1\xBC\xAF\x81\x39\xA7\x39\xC7\xB0\xC6\xAA"},
    {"emoji", u"a😀b",
     "a\x94\x39\xFC\x36"
     "b"},
    {"hangul", u"한글", "\x83\x36\x84\x33\x82\x38\x84\x37"},
    {"euro", u"价格€", "\xBC\xDB\xB8\xF1\xA2\xE3"},
};

}  // namespace

TEST_F(WindowTest, CaptionsAndListsHoldTheChineseTextsInUtf16) {
  EXPECT_EQ(Utf16TextOf(window->Handle()), u"Vorlan重命名*13.0");
  EXPECT_EQ(Utf16TextOf(Handle(Ctl::PreviewToggleButton)), u"打开预览");
  EXPECT_EQ(Utf16TextOf(Handle(Ctl::ConvertChineseButton)), u"繁转简");
  EXPECT_EQ(Utf16TextOf(Handle(Ctl::TestItemFolderEdit)), u"将在这里创建");
  const std::u16string pages[] = {u" 删 除 ", u" 替 换 ", u" 添 加 "};
  for (int page = 0; page < 3; ++page) {
    EXPECT_EQ(TabCaption(Handle(Ctl::PageTabs), page), pages[page]);
  }
  EXPECT_EQ(ComboEntry(Handle(Ctl::PunctuationStyleCombo), 2), u"B站括号");
  EXPECT_EQ(ColumnTitle(Handle(Ctl::NameList), 0), u"最开始的文件名");
}

TEST_F(WindowTest, ABoxShowsItsChineseTitleAndTextInUtf16) {
  SetText(Ctl::AddAtEndEdit, "x");
  Click(Ctl::AddAtEndButton);  // no folder chosen yet
  ASSERT_EQ(boxes.shownUtf16.size(), 1u);
  EXPECT_EQ(boxes.shownUtf16[0].title, u"信息：");
  EXPECT_EQ(boxes.shownUtf16[0].text, u"路径呢？");
}

// Every place a text crosses between the program and the window, both ways.
TEST_F(WindowTest, AnyCharacterCrossesTheWindowAsGb18030) {
  const HWND list = Handle(Ctl::NameList);
  for (const AnyText& t : kAnyTexts) {
    SCOPED_TRACE(t.name);
    const std::wstring wide(t.utf16.begin(), t.utf16.end());
    // Typed into an edit box and an editable combo box.
    SetWindowTextW(Handle(Ctl::AddAtEndEdit), wide.c_str());
    EXPECT_EQ(form().Text(Ctl::AddAtEndEdit), t.gb18030);
    SetWindowTextW(Handle(Ctl::IncludeExtensionCombo), wide.c_str());
    EXPECT_EQ(form().TypedText(Ctl::IncludeExtensionCombo), t.gb18030);
    // Set by the program: a caption, combo entries, list cells and a column title.
    form().SetText(Ctl::TargetFolderLabel, t.gb18030);
    EXPECT_EQ(Utf16TextOf(Handle(Ctl::TargetFolderLabel)), t.utf16);
    form().SetItems(Ctl::NewExtensionCombo, {t.gb18030});
    EXPECT_EQ(ComboEntry(Handle(Ctl::NewExtensionCombo), 0), t.utf16);
    EXPECT_EQ(form().Items(Ctl::NewExtensionCombo), std::vector<std::string>{t.gb18030});
    form().ClearRows();
    form().AddRow(t.gb18030);
    form().InsertColumn(1, t.gb18030, 100);
    form().SetCell(0, 1, t.gb18030);
    EXPECT_EQ(ListCell(list, 0, 0), t.utf16);
    EXPECT_EQ(ListCell(list, 0, 1), t.utf16);
    EXPECT_EQ(form().Cell(0, 0), t.gb18030);
    EXPECT_EQ(ColumnTitle(list, 1), t.utf16);
    EXPECT_EQ(form().ColumnTitle(1), t.gb18030);
    form().DeleteColumn(1);
    // A box's text and title.
    form().Show(Message{t.gb18030, t.gb18030, Icon::None, Buttons::Ok});
    ASSERT_FALSE(boxes.shownUtf16.empty());
    EXPECT_EQ(boxes.shownUtf16.back().text, t.utf16);
    EXPECT_EQ(boxes.shownUtf16.back().title, t.utf16);
    // The clipboard, as UTF-16 text that every program reads whole.
    form().SetClipboardText(t.gb18030);
    ASSERT_TRUE(OpenClipboard(window->Handle()));
    std::u16string copied;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      copied = static_cast<const char16_t*>(GlobalLock(data));
      GlobalUnlock(data);
    }
    CloseClipboard();
    EXPECT_EQ(copied, t.utf16);
  }
}
