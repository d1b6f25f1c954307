// The rows of the main window's layout table: name, kind, text, place, size, font and parent.
// The controls of the operations are declared by the operations themselves (ops/); the whole
// table, which the window creates its controls from, is in ops/window_layout.h.
// Places, sizes and font heights are pixels at 96 DPI: the window scales them all, and the
// window size, column width and preview places below, by the screen's DPI.
#pragma once

#include <span>

#include "platform/form.h"

enum class ControlKind {
  CheckBox,
  Radio,
  Button,
  PictureButton,
  Label,
  TransparentLabel,
  Edit,
  ComboEdit,  // editable combo box
  ComboList,  // drop-down list: only its items
  GroupBox,
  Tab,
  ListView,
};

struct LayoutRow {
  Ctl name;
  const char* layoutName;  // the control's name in the window's original layout (按钮17)
  ControlKind kind;
  const char* text;  // caption, or the items of a drop-down list separated by "|"
  Rect place;        // relative to the parent (client area, tab control or group box)
  int fontHeight;    // pixels at 96 DPI; 0 for the window's default font
  bool bold;
  Ctl parent;   // Ctl::MainWindow, Ctl::PageTabs or a group box
  int page;     // tab page for controls of a page; -1 elsewhere
  bool hidden;  // hidden at start
};

inline constexpr int kMainWindowWidth = 769;
inline constexpr int kMainWindowHeight = 663;
inline constexpr const char* kMainWindowTitle = "Vorlan重命名*13.0";
inline constexpr const char* kTabPages[] = {" 删 除 ", " 替 换 ", " 添 加 ", " 更 多 "};

// The rows of the controls that belong to no operation: the top of the window, the tab
// control, the name list and the buttons below it.
std::span<const LayoutRow> FixedControlRows();

// Every column of the name list is this wide.
inline constexpr int kNameListColumnWidth = 380;

// Preview mode, where the table above gives the places outside it. The window widens and the
// name list grows by one column; "确认无误，执行吧" and "撤回上一步" move below the widened
// list, right of "保存原文件名到txt".
inline constexpr int kPreviewWindowWidth = 1150;
struct PreviewPlace {
  Ctl name;
  int x, y;
};
inline constexpr PreviewPlace kPreviewPlaces[] = {
    {Ctl::ExecuteButton, 973, 590},
    {Ctl::UndoButton, 850, 590},
};
