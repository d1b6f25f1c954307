// The main window's layout table: every control of the original layout appears exactly once,
// under the name it has there, so a reader can go from either name to the other; the places of
// preview mode fit the widened window.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ops/window_layout.h"

TEST(MainWindowLayout, EveryLayoutNameAppearsExactlyOnce) {
  const std::vector<std::string> layoutNames = {
      "选择框5",   "选择框1",         "选择框2",      "透明标签3",     "组合框4",
      "透明标签4", "组合框2",         "按钮8",        "图形按钮1",     "按钮1",
      "标签2",     "高级选择夹1",     "编辑框14",     "透明标签1",     "编辑框15",
      "按钮14",    "超级列表框1",     "按钮17",       "按钮18",        "按钮13",
      "按钮9",     "按钮16",          "分组框6",      "标签5",         "组合框1",
      "选择框6",   "选择框_1头",      "选择框_1尾",   "选择框_2头",    "选择框_2尾",
      "标签3",     "编辑框2",         "标签4",        "编辑框3",       "按钮3",
      "标签13",    "分组框1",         "选择框3",      "分组框15",      "单选框11",
      "单选框12",  "标签14",          "编辑框8",      "按钮7",         "分组框2",
      "选择框4",   "分组框3",         "单选框1",      "单选框2",       "标签15",
      "编辑框9",   "按钮_去掉后面的", "分组框5",      "单选框13",      "单选框14",
      "编辑框1",   "按钮2",           "编辑框10",     "标签8",         "分组框7",
      "分组框13",  "单选框7",         "单选框8",      "分组框14",      "单选框9",
      "单选框10",  "编辑框4",         "标签9",        "编辑框5",       "编辑框16",
      "按钮4",     "透明标签5",       "透明标签6",    "透明标签7",     "分组框16",
      "单选框15",  "单选框16",        "按钮5",        "分组框9",       "标签19",
      "标签17",    "按钮11",          "分组框4",      "透明标签2",     "组合框3",
      "按钮6",     "分组框10",        "按钮15",       "分组框21",      "分组框12",
      "单选框5",   "单选框6",         "分组框11",     "单选框3",       "单选框4",
      "标签16",    "编辑框11",        "按钮10",       "编辑框12",      "分组框8",
      "编辑框6",   "按钮_加前缀",     "按钮_加后缀",  "编辑框7",       "分组框20",
      "编辑框18",  "按钮_加后缀2",    "分组框22",     "标签18",        "按钮12",
      "编辑框13",  "按钮_加后缀1",    "按钮_加后缀3", "组合框5",       "分组框23",
      "单选框17",  "单选框18",        "按钮19",       "分组框24",      "按钮20",
      "选择框7",   "按钮21",          "按钮22",       "分组框25",      "标签20",
      "编辑框19",  "标签21",          "编辑框20",     "选择框8",       "选择框9",
      "选择框10",  "按钮23",          "分组框26",     "单选框19",      "单选框20",
      "按钮24",    "选择框_叠加预览", "按钮_退一步",  "标签_改名计数",
  };
  std::map<std::string, int> seen;
  for (const LayoutRow& entry : MainWindowLayout()) ++seen[entry.layoutName];
  for (const std::string& name : layoutNames) EXPECT_EQ(seen[name], 1) << name;
  // An operation added later brings names of its own, each used once.
  for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
  EXPECT_EQ(MainWindowLayout().size(), static_cast<size_t>(Ctl::Count) - 1)
      << "every control but the window itself has one row";
}

TEST(MainWindowLayout, ParentsComeBeforeTheirChildren) {
  std::vector<Ctl> made = {Ctl::MainWindow};
  for (const LayoutRow& entry : MainWindowLayout()) {
    EXPECT_NE(std::find(made.begin(), made.end(), entry.parent), made.end()) << entry.layoutName;
    made.push_back(entry.name);
  }
}

// Preview mode widens the window and the name list by one column and moves the execute and
// undo buttons below the list, right of "保存原文件名到txt": nothing may leave the window or
// cover another button.
TEST(MainWindowLayout, PreviewPlacesFitTheWideWindow) {
  const Rect list = FindLayoutRow(Ctl::NameList)->place;
  EXPECT_LE(list.x + list.width, kMainWindowWidth);
  EXPECT_LE(list.x + list.width + kNameListColumnWidth, kPreviewWindowWidth);
  std::vector<PreviewPlace> places(std::begin(kPreviewPlaces), std::end(kPreviewPlaces));
  std::sort(places.begin(), places.end(), [](auto& a, auto& b) { return a.x < b.x; });
  const Rect save = FindLayoutRow(Ctl::SaveNamesButton)->place;
  int freeFrom = save.x + save.width;
  for (const PreviewPlace& place : places) {
    const Rect narrow = FindLayoutRow(place.name)->place;
    SCOPED_TRACE(FindLayoutRow(place.name)->layoutName);
    EXPECT_GE(place.x, freeFrom);
    EXPECT_GE(place.y, list.y + list.height);
    EXPECT_LE(place.x + narrow.width, kPreviewWindowWidth);
    freeFrom = place.x + narrow.width;
  }
}

// The controls of a tab page lie inside their parent (a group box, or the tab control below
// its row of tabs), and those of the page " 更 多 " never cover one another (the older pages
// keep the places of the original layout, where a label's box runs under its neighbour). At
// 144 DPI every place scales by the same factor, so what holds here holds there.
TEST(MainWindowLayout, PageControlsFitTheirBoxAndDoNotOverlap) {
  constexpr int kTabRowHeight = 26;
  const auto overlap = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  };
  for (int page = 0; page < static_cast<int>(std::size(kTabPages)); ++page) {
    std::vector<const LayoutRow*> controls;
    for (const LayoutRow& entry : MainWindowLayout()) {
      if (entry.page == page) controls.push_back(&entry);
    }
    EXPECT_FALSE(controls.empty()) << kTabPages[page];
    for (const LayoutRow* control : controls) {
      SCOPED_TRACE(control->layoutName);
      const Rect box = FindLayoutRow(control->parent)->place;
      const int top = control->parent == Ctl::PageTabs ? kTabRowHeight : 0;
      EXPECT_GE(control->place.x, 0);
      EXPECT_GE(control->place.y, top);
      EXPECT_LE(control->place.x + control->place.width, box.width);
      EXPECT_LE(control->place.y + control->place.height, box.height);
      for (const LayoutRow* other : controls) {
        if (page == 3 && other != control && other->parent == control->parent) {
          EXPECT_FALSE(overlap(control->place, other->place)) << other->layoutName;
        }
      }
    }
  }
}
