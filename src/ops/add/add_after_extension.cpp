#include "ops/add/add_after_extension.h"

#include "ops/operation_unit.h"
#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"

std::string AppendAfterExtension(const std::string& name, const std::string& tail) {
  if (name.empty()) return {};
  return name + tail;
}

RenameOperation AddAfterExtensionOperation(const std::string& tail) {
  RenameOperation op;
  op.checks = UsualChecks({
      InputCheck(tail.empty(), messages::Info("加点啥？不能为空")),
      FoldersRefusedCheck(messages::Info("此功能无法对文件夹进行修改")),
  });
  op.rule = [tail](const RenameItem& item) { return AppendAfterExtension(item.name, tail); };
  op.report = ReportRenamedCount(Icon::None);
  return op;
}

namespace {

using K = ControlKind;

// clang-format off
constexpr PanelControl kPanel[] = {
    {.row = {Ctl::AddAfterExtensionGroup, "分组框20", K::GroupBox, "在扩展名后面加", {11, 269, 256, 56}, 0, false, Ctl::PageTabs, 2, false}},
    {.row = {Ctl::AddAfterExtensionEdit, "编辑框18", K::Edit, "", {13, 18, 104, 30}, 13, false, Ctl::AddAfterExtensionGroup, 2, false}},
    {.row = {Ctl::AddAfterExtensionButton, "按钮_加后缀2", K::Button, "扩展名后面加", {132, 18, 97, 30}, 13, false, Ctl::AddAfterExtensionGroup, 2, false}, .click = ClickRole::Run},
};
// clang-format on

RenameOperation Build(const PanelInputs& in, const AppState&) {
  return AddAfterExtensionOperation(in.Text(Ctl::AddAfterExtensionEdit));
}

constexpr Example kExamples[] = {
    {"a.txt", {{{Ctl::AddAfterExtensionEdit, ".bak"}}}, "a.txt.bak"},
};

}  // namespace

const OperationUnit kAddAfterExtensionUnit = {"扩展名后面加", kPanel, Build, kExamples};
