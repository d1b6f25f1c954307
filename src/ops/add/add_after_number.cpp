#include "ops/add/add_after_number.h"

#include "ops/operation_unit.h"
#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"
#include "text/text.h"

namespace {
constexpr int kNumberBytes = 5;
}

std::string AddAfterNumber(const std::string& name, const std::string& suffix) {
  const std::string number = std::to_string(ReadInteger(FirstBytes(name, kNumberBytes)));
  const int p = FindText(name, number);
  if (p == -1 || p > kNumberBytes) return {};
  return ReplaceText(name, number, number + suffix, 1, 1);
}

RenameOperation AddAfterNumberOperation(const std::string& suffix) {
  RenameOperation op;
  op.checks = {FolderChosenCheck(), InputCheck(suffix.empty(), messages::Info("加什么？")),
               NotOnDesktopCheck(), NotRootCheck()};
  op.rule = [suffix](const RenameItem& item) { return AddAfterNumber(item.name, suffix); };
  return op;
}

namespace {

using K = ControlKind;

// clang-format off
constexpr PanelControl kPanel[] = {
    {.row = {Ctl::AddAfterNumberGroup, "分组框22", K::GroupBox, "", {11, 333, 256, 96}, 0, false, Ctl::PageTabs, 2, false}},
    {.row = {Ctl::AddAfterNumberHintLabel, "标签18", K::Label, "仅用于编号在前面5个字符之内，\r\n用于在数字编号后面补一些符号\r\n", {26, 14, 192, 37}, 13, false, Ctl::AddAfterNumberGroup, 2, false}},
    {.row = {Ctl::AddAfterNumberButton, "按钮12", K::Button, "编号后面加", {16, 58, 88, 27}, 13, false, Ctl::AddAfterNumberGroup, 2, false}, .click = ClickRole::Run},
    {.row = {Ctl::AddAfterNumberEdit, "编辑框13", K::Edit, "", {120, 58, 101, 27}, 13, false, Ctl::AddAfterNumberGroup, 2, false}, .clearedWithInputs = true},
};
// clang-format on

RenameOperation Build(const PanelInputs& in, const AppState&) {
  return AddAfterNumberOperation(in.Text(Ctl::AddAfterNumberEdit));
}

constexpr Example kExamples[] = {
    {"01intro.txt", {{{Ctl::AddAfterNumberEdit, "、"}}}, "01、intro.txt"},
    {"intro.txt", {{{Ctl::AddAfterNumberEdit, "、"}}}, ""},
};

}  // namespace

const OperationUnit kAddAfterNumberUnit = {"编号后面加", kPanel, Build, kExamples};
