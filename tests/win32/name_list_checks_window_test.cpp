// Choosing and ordering the name list's rows through the real list view: check boxes read and
// set as in any list view with check boxes, toggled by a click and by Space; Ctrl+A; info tips;
// the header click, both right-click menus and Alt+Up/Down reaching the command table. And
// none of it while the program has not switched it on.
#include "window_fixture.h"
// After the fixture, which brings windows.h.
#include <commctrl.h>

#include "handlers/commands.h"
#include "pipeline/name_list.h"
#include "platform/win32/wide_text_win32.h"

using Strings = std::vector<std::string>;
using Events = std::vector<Event>;

class NameListChecksWindowTest : public WindowTest {
 protected:
  NameListChecksWindowTest() {
    SetRowsEventHook([this](AppState&, Event event) { events.push_back(event); });
    // The menus record their entries and choose the one the test names.
    window->form().nameList().SetMenuChooser([this](HMENU menu, POINT) {
      menuShown = Strings{};
      int chosen = 0;
      for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, i, text, static_cast<int>(std::size(text)), MF_BYPOSITION);
        menuShown->push_back(NarrowText(text));
        if (menuShown->back() == menuChoice) chosen = static_cast<int>(GetMenuItemID(menu, i));
      }
      return chosen;
    });
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) folder.AddFile(name, name);
  }
  ~NameListChecksWindowTest() override { SetRowsEventHook(nullptr); }

  HWND List() { return Handle(Ctl::NameList); }
  HWND Header() { return reinterpret_cast<HWND>(SendMessageW(List(), LVM_GETHEADER, 0, 0)); }
  // The state image as another program reads it: 1 unchecked, 2 checked, 0 none.
  int Image(int row) {
    return static_cast<int>(SendMessageW(List(), LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK) >> 12);
  }
  Strings Images() {
    Strings images;
    for (int row = 0; row < form().RowCount(); ++row) images.push_back(std::to_string(Image(row)));
    return images;
  }
  // Sets a state image as another program or an accessibility tool does; row -1 is every row.
  void SetImage(int row, int image) {
    LVITEMW item{};
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(image);
    SendMessageW(List(), LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
    Pump();
  }
  std::vector<bool> Checks() {
    std::vector<bool> checks;
    for (int row = 0; row < form().RowCount(); ++row) checks.push_back(form().RowChecked(row));
    return checks;
  }
  // A point of the row's check box, found as the list view itself tests a click.
  POINT CheckBoxOf(int row) {
    RECT bounds{};
    bounds.left = LVIR_BOUNDS;
    SendMessageW(List(), LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
    for (int x = bounds.left; x < bounds.left + 60; ++x) {
      LVHITTESTINFO hit{};
      hit.pt = {x, (bounds.top + bounds.bottom) / 2};
      SendMessageW(List(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
      if (hit.iItem == row && (hit.flags & LVHT_ONITEM) == LVHT_ONITEMSTATEICON) return hit.pt;
    }
    ADD_FAILURE() << "row " << row << " shows no check box";
    return {-1, -1};
  }
  void LeftClick(HWND target, POINT at) {
    SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    SendMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    Pump();
  }
  void PressSpace() {
    SendMessageW(List(), WM_KEYDOWN, VK_SPACE, 1);
    SendMessageW(List(), WM_CHAR, L' ', 1);
    SendMessageW(List(), WM_KEYUP, VK_SPACE, 1 | (3u << 30));
    Pump();
  }
  void PressCtrlA() {
    SendMessageW(List(), WM_CHAR, 1, 1);  // what Ctrl+A types
    Pump();
  }
  // A key held with Alt, as the system sends it (bit 29: Alt is down).
  void PressAlt(WPARAM key) {
    SendMessageW(List(), WM_SYSKEYDOWN, key, 1 | (1 << 29));
    SendMessageW(List(), WM_SYSKEYUP, key, 1 | (1 << 29) | (3u << 30));
    Pump();
  }
  void ClickHeader(int column) {
    RECT r{};
    SendMessageW(Header(), HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(&r));
    LeftClick(Header(), {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }
  // A right click on the header: the header tells the list with NM_RCLICK on the button's
  // release.
  void RightClickHeader() {
    SendMessageW(Header(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    SendMessageW(Header(), WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    Pump();
  }
  // What the list view sends itself after a right click on its rows.
  void RightClickList() {
    POINT at{20, 40};
    ClientToScreen(List(), &at);
    SendMessageW(List(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(List()), MAKELPARAM(at.x, at.y));
    Pump();
  }
  // The tip the list view would show for a row; it offers the row's name, as the system does.
  std::string TipOf(int row) {
    std::wstring offered = WideText(form().Cell(row, 0));
    wchar_t text[INFOTIPSIZE] = {};
    std::copy(offered.begin(), offered.end(), text);
    NMLVGETINFOTIPW tip{};
    tip.hdr = {List(), static_cast<UINT_PTR>(GetDlgCtrlID(List())), LVN_GETINFOTIPW};
    tip.pszText = text;
    tip.cchTextMax = INFOTIPSIZE;
    tip.iItem = row;
    SendMessageW(window->Handle(), WM_NOTIFY, tip.hdr.idFrom, reinterpret_cast<LPARAM>(&tip));
    return NarrowText(text);
  }
  // Preview mode switches it on.
  void ChoosingOn() {
    PreviewOn();
    Pump();
    ASSERT_TRUE(form().RowChoosing());
    ASSERT_EQ(form().RowCount(), 3);
  }

  Events events;
  std::optional<Strings> menuShown;  // the entries of the last menu shown
  std::string menuChoice;            // the entry the next menu chooses; none when empty
};

// Outside preview mode.
TEST_F(NameListChecksWindowTest, OffTheListIsAsItWasAndAsksNothingOfTheProgram) {
  UseFolder();
  FillNameList(window->state());
  EXPECT_FALSE(form().RowChoosing());
  EXPECT_TRUE(GetWindowLongW(List(), GWL_STYLE) & LVS_SINGLESEL);
  const auto extras = SendMessageW(List(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
  EXPECT_FALSE(extras & (LVS_EX_CHECKBOXES | LVS_EX_INFOTIP));
  EXPECT_EQ(SendMessageW(List(), LVM_GETCALLBACKMASK, 0, 0), 0);
  EXPECT_EQ(Images(), (Strings{"0", "0", "0"}));

  ClickHeader(0);
  RightClickHeader();
  RightClickList();
  PressAlt(VK_UP);
  SetImage(0, 1);
  form().SetSelectedRows({0});
  PressSpace();
  PressCtrlA();
  EXPECT_EQ(events, Events{});
  EXPECT_FALSE(menuShown.has_value());
  EXPECT_EQ(form().SelectedRows(), (std::vector<int>{0}));
  EXPECT_EQ(Checks(), (std::vector<bool>{true, true, true}));  // kept for when it is switched on
}

TEST_F(NameListChecksWindowTest, CheckBoxesAreTheRowsOwnReadAndSetAsInAnyListView) {
  ChoosingOn();
  EXPECT_TRUE(SendMessageW(List(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_CHECKBOXES);
  EXPECT_EQ(Images(), (Strings{"2", "2", "2"}));  // a filled row is checked

  form().SetRowChecked(1, false);  // the program's own change: no event
  EXPECT_EQ(Images(), (Strings{"2", "1", "2"}));
  EXPECT_EQ(events, Events{});

  SetImage(2, 1);  // another program unchecks row 2
  EXPECT_EQ(Checks(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(events, Events{Event::RowsChecked});
  SetImage(-1, 2);  // and checks every row
  EXPECT_EQ(Checks(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Images(), (Strings{"2", "2", "2"}));
  EXPECT_EQ(events, (Events{Event::RowsChecked, Event::RowsChecked}));
  SetImage(0, 2);  // no change, no event
  EXPECT_EQ(events.size(), 2u);

  form().ClearRows();
  form().AddRow("new.txt");
  EXPECT_EQ(Images(), (Strings{"2"}));
}

TEST_F(NameListChecksWindowTest, AClickOnACheckBoxAndSpaceOnTheSelectionToggleRows) {
  ChoosingOn();
  form().SetSelectedRows({1});
  LeftClick(List(), CheckBoxOf(0));
  EXPECT_EQ(Checks(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(Images(), (Strings{"1", "2", "2"}));
  EXPECT_EQ(form().SelectedRows(), (std::vector<int>{1}));  // the click chose no row
  EXPECT_EQ(events, Events{Event::RowsChecked});
  LeftClick(List(), CheckBoxOf(0));
  EXPECT_EQ(Checks(), (std::vector<bool>{true, true, true}));

  form().SetSelectedRows({0, 2});
  EXPECT_EQ(form().SelectedRows(), (std::vector<int>{0, 2}));
  PressSpace();
  EXPECT_EQ(Checks(), (std::vector<bool>{false, true, false}));
  PressSpace();
  EXPECT_EQ(Checks(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(events.size(), 4u);
  EXPECT_EQ(form().Cell(0, 0), "a.txt");  // Space typed no search for a name

  PressCtrlA();
  EXPECT_EQ(form().SelectedRows(), (std::vector<int>{0, 1, 2}));

  // Off again: one row selected at most, and no check boxes.
  form().SetRowChoosing(false);
  EXPECT_TRUE(GetWindowLongW(List(), GWL_STYLE) & LVS_SINGLESEL);
  EXPECT_EQ(form().SelectedRows(), (std::vector<int>{0}));
  EXPECT_EQ(Images(), (Strings{"0", "0", "0"}));
}

TEST_F(NameListChecksWindowTest, ARowShowsItsOwnTipAndARowWithoutOneShowsNone) {
  ChoosingOn();
  EXPECT_TRUE(SendMessageW(List(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_INFOTIP);
  form().SetRowTip(1, "新名字已被占用");
  EXPECT_EQ(TipOf(1), "新名字已被占用");
  EXPECT_EQ(TipOf(0), "");
  form().SetRowTip(1, "");
  EXPECT_EQ(TipOf(1), "");
  form().SetRowTip(7, "和原名相同");  // no such row
  EXPECT_EQ(TipOf(7), "");
}

TEST_F(NameListChecksWindowTest, HeaderClicksMenusAndAltArrowsReachTheCommandTable) {
  ChoosingOn();
  ClickHeader(0);
  ClickHeader(1);  // only column 0 sorts
  EXPECT_EQ(events, Events{Event::HeaderClicked});

  struct Entry {
    bool header;
    const char* text;
    Event event;
  };
  const Entry entries[] = {
      {true, "按名称排序", Event::SortByName},
      {true, "按修改时间排序", Event::SortByTime},
      {true, "按大小排序", Event::SortBySize},
      {false, "全部勾选", Event::CheckAll},
      {false, "全部不勾选", Event::UncheckAll},
      {false, "反向勾选", Event::InvertChecks},
      {false, "只勾选会改名的行", Event::CheckRenamedOnly},
  };
  const Strings headerMenu{"按名称排序", "按修改时间排序", "按大小排序"};
  const Strings listMenu{"全部勾选", "全部不勾选", "反向勾选", "只勾选会改名的行"};
  for (const Entry& entry : entries) {
    events.clear();
    menuShown.reset();
    menuChoice = entry.text;
    entry.header ? RightClickHeader() : RightClickList();
    EXPECT_EQ(menuShown, entry.header ? headerMenu : listMenu) << entry.text;
    EXPECT_EQ(events, Events{entry.event}) << entry.text;
  }
  events.clear();
  menuChoice.clear();  // the menu closed without a choice
  RightClickList();
  RightClickHeader();
  EXPECT_EQ(events, Events{});

  PressAlt(VK_UP);
  PressAlt(VK_DOWN);
  SendMessageW(List(), WM_KEYDOWN, VK_UP, 1);  // without Alt: the list view's own move
  Pump();
  EXPECT_EQ(events, (Events{Event::MoveRowsUp, Event::MoveRowsDown}));
}

// What the rows' choices do in the preview: steps composed with "叠加预览" and taken back with
// "退一步", check boxes and the list's menu deciding which rows get proposals and are renamed,
// the header's sorts and Alt+Up/Down ordering the rows that numbering follows, and a swap
// built by composed steps executed and undone.
class PreviewBatchWindowTest : public NameListChecksWindowTest {
 protected:
  void AddAtFront(const std::string& text) {
    SetText(Ctl::AddAtFrontEdit, text);
    Click(Ctl::AddAtFrontButton);
  }
  void AddAtEnd(const std::string& text) {
    SetText(Ctl::AddAtEndEdit, text);
    Click(Ctl::AddAtEndButton);
  }
  void Regex(const std::string& pattern, const std::string& replacement) {
    SetText(Ctl::RegexPatternEdit, pattern);
    SetText(Ctl::RegexReplacementEdit, replacement);
    Click(Ctl::RegexReplaceButton);
  }
  void Choose(const char* entry, bool header) {
    menuChoice = entry;
    header ? RightClickHeader() : RightClickList();
  }
  // Gives a file a size and a last write time a number of days after 2020-01-01.
  void SetSizeAndDay(const std::string& name, LONG size, int day) {
    const std::wstring path = WideText(folder.path() + name);
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    SetFilePointer(file, size, nullptr, FILE_BEGIN);
    SetEndOfFile(file);
    ULARGE_INTEGER time;
    time.QuadPart = 132223104000000000ull + static_cast<ULONGLONG>(day) * 864000000000ull;
    FILETIME written{time.LowPart, time.HighPart};
    SetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);
  }
  std::string Title() { return form().ColumnTitle(1); }
};

TEST_F(PreviewBatchWindowTest, ComposedStepsShowTheirCountAndStepBackTakesTheLastOne) {
  UseFolder();
  EXPECT_FALSE(form().Visible(Ctl::ComposeStepsCheck));
  EXPECT_FALSE(form().Visible(Ctl::StepBackButton));
  ChoosingOn();
  EXPECT_TRUE(form().Visible(Ctl::ComposeStepsCheck));
  EXPECT_TRUE(form().Visible(Ctl::StepBackButton));
  EXPECT_FALSE(form().Checked(Ctl::ComposeStepsCheck));
  Click(Ctl::ComposeStepsCheck);
  ASSERT_TRUE(form().Checked(Ctl::ComposeStepsCheck));
  AddAtFront("x_");
  EXPECT_EQ(Title(), "更名后的效果（第1步）");
  AddAtEnd("_y");
  EXPECT_EQ(Column(1), (Strings{"x_a_y.txt", "x_b_y.txt", "x_c_y.txt"}));
  EXPECT_EQ(Title(), "更名后的效果（第2步）");
  EXPECT_EQ(form().Text(Ctl::MarkCountLabel), "将改名3个，标红0个");
  Click(Ctl::StepBackButton);
  EXPECT_EQ(Column(1), (Strings{"x_a.txt", "x_b.txt", "x_c.txt"}));
  EXPECT_EQ(Title(), "更名后的效果（第1步）");

  // A new operation of the fourth page composes like any other; execute is one batch.
  Click(Ctl::UpperCaseButton);
  EXPECT_EQ(Column(1), (Strings{"X_A.txt", "X_B.txt", "X_C.txt"}));
  EXPECT_EQ(Title(), "更名后的效果（第2步）");
  Click(Ctl::ExecuteButton);
  ExpectFolder({"X_A.txt", "X_B.txt", "X_C.txt"});
  EXPECT_EQ(Title(), "更名后的效果");
  Click(Ctl::UndoButton);
  ExpectFolder({"a.txt", "b.txt", "c.txt"});
  EXPECT_EQ(Column(0), (Strings{"a.txt", "b.txt", "c.txt"}));
  EXPECT_EQ(boxes.shown.size(), 3u);  // the preview notices only
}

TEST_F(PreviewBatchWindowTest, CheckBoxesAndTheMenuChooseTheRowsThatAreRenamed) {
  ChoosingOn();
  LeftClick(List(), CheckBoxOf(1));
  Click(Ctl::AddSequenceNumberButton);
  EXPECT_EQ(Column(1), (Strings{"01a.txt", "", "02c.txt"}));
  EXPECT_EQ(form().Text(Ctl::MarkCountLabel), "将改名2个，标红0个");
  form().SetSelectedRows({0});
  PressSpace();
  EXPECT_EQ(Column(1), (Strings{"", "", "02c.txt"}));
  Choose("全部勾选", false);
  EXPECT_EQ(Column(1), (Strings{"01a.txt", "", "02c.txt"}));
  EXPECT_EQ(Images(), (Strings{"2", "2", "2"}));
  Choose("反向勾选", false);
  EXPECT_EQ(Images(), (Strings{"1", "1", "1"}));
  EXPECT_EQ(Column(1), (Strings{"", "", ""}));
  Choose("全部勾选", false);
  Choose("全部不勾选", false);
  EXPECT_EQ(Checks(), (std::vector<bool>{false, false, false}));
  Choose("只勾选会改名的行", false);
  EXPECT_EQ(Checks(), (std::vector<bool>{true, false, true}));
  Click(Ctl::ExecuteButton);
  ExpectFolder({"01a.txt", "02c.txt", "b.txt"});
  EXPECT_EQ(Column(0), (Strings{"01a.txt", "b.txt", "02c.txt"}));
}

TEST_F(PreviewBatchWindowTest, TheHeaderSortsAndAltArrowsMoveRowsWithTheirProposals) {
  SetSizeAndDay("a.txt", 30, 2);
  SetSizeAndDay("b.txt", 10, 3);
  SetSizeAndDay("c.txt", 20, 1);
  ChoosingOn();
  AddAtEnd("_1");
  ClickHeader(0);  // by name, ascending: as filled
  EXPECT_EQ(Column(0), (Strings{"a.txt", "b.txt", "c.txt"}));
  ClickHeader(0);
  EXPECT_EQ(Column(0), (Strings{"c.txt", "b.txt", "a.txt"}));
  EXPECT_EQ(Column(1), (Strings{"c_1.txt", "b_1.txt", "a_1.txt"}));
  Choose("按大小排序", true);
  EXPECT_EQ(Column(0), (Strings{"b.txt", "c.txt", "a.txt"}));
  Choose("按修改时间排序", true);
  EXPECT_EQ(Column(0), (Strings{"c.txt", "a.txt", "b.txt"}));
  Choose("按修改时间排序", true);  // again: descending
  EXPECT_EQ(Column(0), (Strings{"b.txt", "a.txt", "c.txt"}));
  EXPECT_EQ(Column(1), (Strings{"b_1.txt", "a_1.txt", "c_1.txt"}));

  form().SetSelectedRows({2});
  PressAlt(VK_UP);
  EXPECT_EQ(Column(0), (Strings{"b.txt", "c.txt", "a.txt"}));
  EXPECT_EQ(form().SelectedRows(), (std::vector<int>{1}));
  PressAlt(VK_UP);
  PressAlt(VK_DOWN);
  EXPECT_EQ(Column(0), (Strings{"b.txt", "c.txt", "a.txt"}));
  Click(Ctl::AddSequenceNumberButton);  // numbers follow the rows
  EXPECT_EQ(Column(1), (Strings{"01b.txt", "02c.txt", "03a.txt"}));
}

// Three composed regular expressions make a swap, which goes through a temporary name and
// comes back whole.
TEST_F(PreviewBatchWindowTest, ASwapMadeByComposedStepsIsExecutedAndUndone) {
  ChoosingOn();
  LeftClick(List(), CheckBoxOf(2));  // c.txt takes no part
  Click(Ctl::ComposeStepsCheck);
  Regex("^a$", "#");
  Regex("^b$", "a");
  Regex("^#$", "b");
  EXPECT_EQ(Column(1), (Strings{"b.txt", "a.txt", ""}));
  EXPECT_EQ(Title(), "更名后的效果（第3步）");
  EXPECT_FALSE(form().RowMarked(0));
  EXPECT_FALSE(form().RowMarked(1));
  Click(Ctl::ExecuteButton);
  ExpectFolder({"a.txt", "b.txt", "c.txt"});
  EXPECT_EQ(folder.Content("a.txt"), "b.txt");
  EXPECT_EQ(folder.Content("b.txt"), "a.txt");
  EXPECT_EQ(Column(0), (Strings{"b.txt", "a.txt", "c.txt"}));
  Click(Ctl::UndoButton);
  EXPECT_EQ(folder.Content("a.txt"), "a.txt");
  EXPECT_EQ(folder.Content("b.txt"), "b.txt");
  EXPECT_EQ(Column(0), (Strings{"a.txt", "b.txt", "c.txt"}));
  EXPECT_EQ(boxes.shown.size(), 3u);  // the preview notices only
}

// A red row says why in its tip, as the list view asks for it; the label counts.
TEST_F(PreviewBatchWindowTest, RedRowsSayWhyInTheirTips) {
  ChoosingOn();
  Propose({"x.txt", "x.txt", "c.txt"});
  EXPECT_EQ(TipOf(0), "新名字和第2行的相同");
  EXPECT_EQ(TipOf(1), "新名字和第1行的相同");
  EXPECT_EQ(TipOf(2), "和原名相同");
  EXPECT_EQ(form().Text(Ctl::MarkCountLabel), "将改名0个，标红3个");
  Propose({"b.txt", "d?.txt", "c"});
  EXPECT_EQ(TipOf(0), "新名字已被占用");
  EXPECT_EQ(TipOf(1), "新名字不合法");
  EXPECT_EQ(TipOf(2), "");
  folder.AddFile("d.txt", "");
  Propose({"d.txt", "", ""});
  Choose("只勾选会改名的行", false);
  Click(Ctl::ExecuteButton);  // another program took d.txt after the fill
  EXPECT_EQ(TipOf(0), "新名字已被占用");
  EXPECT_EQ(form().Text(Ctl::MarkCountLabel), "将改名0个，标红1个");
}

// Each operation of the fourth page composes on a step before it: it starts from the proposal.
TEST_F(PreviewBatchWindowTest, TheFourthPagesOperationsComposeOnAnEarlierStep) {
  struct Row {
    const char* name;
    std::vector<Input> inputs;
    Ctl button;
    Strings proposals;
  } rows[] = {
      {"全角转半角", {}, Ctl::ConvertWidthButton, {"a_a.txt", "a_b.txt", "a_c.txt"}},
      {"半角转全角",
       {Clicked(Ctl::ToFullWidthRadio)},
       Ctl::ConvertWidthButton,
       {"ａ＿ａ.txt", "ａ＿ｂ.txt", "ａ＿ｃ.txt"}},
      {"全部大写", {}, Ctl::UpperCaseButton, {"Ａ_A.txt", "Ａ_B.txt", "Ａ_C.txt"}},
      {"首字母大写", {}, Ctl::TitleCaseButton, {"Ａ_A.txt", "Ａ_B.txt", "Ａ_C.txt"}},
      {"正则替换",
       {Text(Ctl::RegexPatternEdit, "_"), Text(Ctl::RegexReplacementEdit, "发")},
       Ctl::RegexReplaceButton,
       {"ａ发a.txt", "ａ发b.txt", "ａ发c.txt"}},
      {"按词组转换",
       {Clicked(Ctl::PhrasesToTraditionalRadio)},
       Ctl::ConvertByPhrasesButton,
       {"ａ_a.txt", "ａ_b.txt", "ａ_c.txt"}},
  };
  ChoosingOn();
  Click(Ctl::ComposeStepsCheck);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FillNameList(window->state());  // no steps
    AddAtFront("ａ_");
    for (const Input& input : row.inputs) {
      if (input.kind == Input::Kind::Text) SetText(input.control, input.text);
      if (input.kind == Input::Kind::Clicked) Click(input.control);
    }
    Click(row.button);
    EXPECT_EQ(Column(1), row.proposals);
    EXPECT_EQ(Title(), "更名后的效果（第2步）");
    for (Ctl radio : {Ctl::ToHalfWidthRadio, Ctl::PhrasesToSimplifiedRadio}) Click(radio);
  }
}
