#include "ops/add/add_at_ends.h"

#include "ops/operation_unit.h"
#include "pipeline/messages.h"

namespace {
const Message kEmptyText = messages::Info("加点啥？不能为空");
}

std::string AddAtFront(const RenameItem& item, const std::string& front) {
  return front + item.name;
}

std::string AddAtEnd(const RenameItem& item, const std::string& end) {
  if (item.folder) return item.name + end;
  if (item.stem.empty()) return {};
  return item.stem + end + item.extension;
}

RenameOperation AddAtFrontOperation(const std::string& front) {
  RenameOperation op;
  op.checks = UsualChecks({InputCheck(front.empty(), kEmptyText)});
  op.rule = [front](const RenameItem& item) { return AddAtFront(item, front); };
  return op;
}

RenameOperation AddAtEndOperation(const std::string& end) {
  RenameOperation op;
  op.checks = UsualChecks({InputCheck(end.empty(), kEmptyText)});
  op.rule = [end](const RenameItem& item) { return AddAtEnd(item, end); };
  op.report = ReportRenamedCount(Icon::Information);
  return op;
}

namespace {

using K = ControlKind;

// clang-format off
constexpr PanelControl kFrontPanel[] = {
    {.row = {Ctl::AddAtEndsGroup, "分组框8", K::GroupBox, "不影响扩展名", {11, 165, 256, 96}, 0, false, Ctl::PageTabs, 2, false}},
    {.row = {Ctl::AddAtFrontEdit, "编辑框6", K::Edit, "", {34, 22, 110, 30}, 13, false, Ctl::AddAtEndsGroup, 2, false}, .clearedWithInputs = true},
    {.row = {Ctl::AddAtFrontButton, "按钮_加前缀", K::Button, "最前面加", {151, 22, 67, 30}, 13, false, Ctl::AddAtEndsGroup, 2, false}, .click = ClickRole::Run},
};
constexpr PanelControl kEndPanel[] = {
    {.row = {Ctl::AddAtEndButton, "按钮_加后缀", K::Button, "最尾部加", {34, 59, 67, 30}, 13, false, Ctl::AddAtEndsGroup, 2, false}, .click = ClickRole::Run},
    {.row = {Ctl::AddAtEndEdit, "编辑框7", K::Edit, "", {108, 59, 110, 30}, 13, false, Ctl::AddAtEndsGroup, 2, false}, .clearedWithInputs = true},
};
// clang-format on

RenameOperation BuildFront(const PanelInputs& in, const AppState&) {
  return AddAtFrontOperation(in.Text(Ctl::AddAtFrontEdit));
}

RenameOperation BuildEnd(const PanelInputs& in, const AppState&) {
  return AddAtEndOperation(in.Text(Ctl::AddAtEndEdit));
}

constexpr Example kFrontExamples[] = {
    {"报告.docx", {{{Ctl::AddAtFrontEdit, "旧_"}}}, "旧_报告.docx"},
};

constexpr Example kEndExamples[] = {
    {"报告.docx", {{{Ctl::AddAtEndEdit, "-2024"}}}, "报告-2024.docx"},
    {".gitignore", {{{Ctl::AddAtEndEdit, "-2024"}}}, ""},
};

}  // namespace

const OperationUnit kAddAtFrontUnit = {"最前面加", kFrontPanel, BuildFront, kFrontExamples};
const OperationUnit kAddAtEndUnit = {"最尾部加", kEndPanel, BuildEnd, kEndExamples};
