/*
 * Holds the window's fixed controls as a constant table in an anonymous namespace and hands it out
 * through FixedControlRows as a read-only span. Every row here sits directly in the main window
 * (parent MainWindow, page -1), while the operations' panel rows are declared by the operations.
 * Places and font heights are 96-DPI units that the window scales, and a font height of 0 (the
 * thanks button) means the window's default font.
 */
#include "platform/main_window_layout.h"

namespace {

using K = ControlKind;

// clang-format off
constexpr LayoutRow kFixedRows[] = {
    {Ctl::TopMostCheck, "选择框5", K::CheckBox, "窗口置顶", {9, 11, 80, 15}, 13, false, Ctl::MainWindow, -1, false},
    {Ctl::FilesCheck, "选择框1", K::CheckBox, "文件", {97, 11, 54, 15}, 13, false, Ctl::MainWindow, -1, false},
    {Ctl::FoldersCheck, "选择框2", K::CheckBox, "文件夹", {159, 11, 62, 15}, 13, false, Ctl::MainWindow, -1, false},
    {Ctl::IncludeExtensionLabel, "透明标签3", K::TransparentLabel, "仅检索扩展名：", {230, 10, 88, 15}, 13, false, Ctl::MainWindow, -1, false},
    {Ctl::IncludeExtensionCombo, "组合框4", K::ComboEdit, "", {319, 5, 68, 27}, 13, false, Ctl::MainWindow, -1, false},
    {Ctl::SkipExtensionLabel, "透明标签4", K::TransparentLabel, "跳过扩展名：", {394, 10, 75, 15}, 13, false, Ctl::MainWindow, -1, false},
    {Ctl::SkipExtensionCombo, "组合框2", K::ComboEdit, "", {471, 5, 68, 27}, 13, false, Ctl::MainWindow, -1, false},
    {Ctl::PreviewToggleButton, "按钮8", K::Button, "打开预览", {551, 5, 72, 25}, 13, false, Ctl::MainWindow, -1, false},
    {Ctl::ThanksButton, "图形按钮1", K::PictureButton, "", {643, 8, 112, 47}, 0, false, Ctl::MainWindow, -1, false},
    {Ctl::ChooseFolderButton, "按钮1", K::Button, "手动读取", {8, 38, 72, 25}, 13, false, Ctl::MainWindow, -1, false},
    {Ctl::TargetFolderLabel, "标签2", K::Label, "", {101, 39, 483, 25}, 11, false, Ctl::MainWindow, -1, false},
    {Ctl::PageTabs, "高级选择夹1", K::Tab, "", {8, 72, 328, 512}, 12, false, Ctl::MainWindow, -1, false},
    {Ctl::TestItemFolderEdit, "编辑框14", K::Edit, "将在这里创建", {352, 73, 232, 32}, 13, false, Ctl::MainWindow, -1, false},
    {Ctl::TestItemPlusLabel, "透明标签1", K::TransparentLabel, "+", {585, 74, 25, 25}, 24, true, Ctl::MainWindow, -1, false},
    {Ctl::TestItemExtensionEdit, "编辑框15", K::Edit, "扩展名", {609, 73, 72, 32}, 13, false, Ctl::MainWindow, -1, false},
    {Ctl::CreateTestItemsButton, "按钮14", K::Button, "创建文件", {688, 73, 64, 32}, 13, true, Ctl::MainWindow, -1, false},
    {Ctl::NameList, "超级列表框1", K::ListView, "", {352, 120, 400, 464}, 12, false, Ctl::MainWindow, -1, false},
    {Ctl::ExecuteButton, "按钮17", K::Button, "确认无误，执行吧", {568, 432, 160, 28}, 16, false, Ctl::MainWindow, -1, true},
    {Ctl::UndoButton, "按钮18", K::Button, "撤回上一步", {568, 480, 104, 28}, 16, false, Ctl::MainWindow, -1, true},
    {Ctl::ClearInputsButton, "按钮13", K::Button, "清空所有输入框", {8, 590, 328, 28}, 16, false, Ctl::MainWindow, -1, false},
    {Ctl::ClearNameListButton, "按钮9", K::Button, "清空列表框", {360, 590, 176, 28}, 16, false, Ctl::MainWindow, -1, false},
    {Ctl::SaveNamesButton, "按钮16", K::Button, "保存原文件名到txt", {568, 590, 184, 28}, 16, false, Ctl::MainWindow, -1, false},
    {Ctl::ComposeStepsCheck, "选择框_叠加预览", K::CheckBox, "叠加预览", {780, 11, 80, 15}, 13, false, Ctl::MainWindow, -1, true},
    {Ctl::StepBackButton, "按钮_退一步", K::Button, "退一步", {868, 5, 72, 25}, 13, false, Ctl::MainWindow, -1, true},
    {Ctl::MarkCountLabel, "标签_改名计数", K::Label, "", {780, 40, 360, 20}, 13, false, Ctl::MainWindow, -1, true},
};
// clang-format on

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run and callers may
// keep it; the rows come in array order.
std::span<const LayoutRow> FixedControlRows() {
  // The last three rows start at x 780, past the 769-unit window width, so they show only once
  // preview widens the window to 1150; they and the execute and undo buttons start hidden.
  return kFixedRows;
}
