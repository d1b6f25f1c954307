/*
 * Replaces each file's extension with one typed or chosen in a combo box. A typed extension
 * without a dot gets a leading dot. The operation refuses an empty box and any selected folders.
 * Build also writes the dotted form back into the box once the first rule runs.
 */
#include "ops/replace/change_extension.h"

#include "ops/operation_unit.h"
#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"

std::string DottedExtension(const std::string& text, bool chosenFromList) {
  // Typed "md" becomes ".md", and ".log" is kept as typed; an entry chosen from the list is used
  // verbatim.
  if (chosenFromList || text.find('.') != std::string::npos) return text;
  return "." + text;
}

std::string ChangeExtension(const std::string& stem, const std::string& newExtension) {
  // The old extension is dropped by using only the stem, so "notes" with ".log" becomes
  // "notes.log".
  return stem + newExtension;
}

RenameOperation ChangeExtensionOperation(const std::string& extension, bool chosenFromList) {
  RenameOperation op;
  op.checks = UsualChecks(
      {InputCheck(extension.empty(), messages::Info("准备改成什么后缀？请先选择或手动输入"))});
  op.checks.push_back(
      FoldersRefusedCheck(messages::Info("文件夹没有改后缀一说，请勾选文件", messages::kHint)));
  // The extension filter does not switch this test off: "全部修改" never touches a skipped
  // extension.
  op.skipExtensionAnyPattern = true;
  // Computed once, outside the rule, so every file gets the same extension.
  const std::string dotted = DottedExtension(extension, chosenFromList);
  op.rule = [dotted](const RenameItem& item) { return ChangeExtension(item.stem, dotted); };
  op.report = ReportRenamedCount(Icon::None, "个文件被改名");
  return op;
}

namespace {

using K = ControlKind;

// clang-format off
constexpr PanelControl kPanel[] = {
    {.row = {Ctl::ChangeExtensionGroup, "分组框4", K::GroupBox, "批量修改扩展名", {11, 343, 248, 64}, 0, false, Ctl::PageTabs, 1, false}},
    {.row = {Ctl::NewExtensionLabel, "透明标签2", K::TransparentLabel, "修改成", {21, 24, 56, 25}, 15, false, Ctl::ChangeExtensionGroup, 1, false}},
    {.row = {Ctl::NewExtensionCombo, "组合框3", K::ComboEdit, "", {80, 24, 69, 27}, 13, false, Ctl::ChangeExtensionGroup, 1, false}},
    {.row = {Ctl::ChangeExtensionButton, "按钮6", K::Button, "全部修改", {160, 23, 64, 27}, 13, false, Ctl::ChangeExtensionGroup, 1, false}, .click = ClickRole::Run},
};
// clang-format on

RenameOperation Build(const PanelInputs& in, const AppState&) {
  const Ctl box = Ctl::NewExtensionCombo;
  const std::string typed = in.Text(box);
  // A selection index of 0 or more means an entry of the list was picked rather than typed.
  const bool chosen = in.Selection(box) >= 0;
  RenameOperation op = ChangeExtensionOperation(typed, chosen);
  // The box shows the extension used, dot and all, from the first file on.
  const std::string dotted = DottedExtension(typed, chosen);
  // The update is set only when a dot was added, e.g. typed "md" makes the box show ".md".
  if (dotted != typed) op.firstRuleUpdate = InputUpdate{box, dotted};
  return op;
}

constexpr Example kExamples[] = {
    {"a.txt", {{{Ctl::NewExtensionCombo, "md"}}}, "a.md"},
    {"notes", {{{Ctl::NewExtensionCombo, ".log"}}}, "notes.log"},
};

}  // namespace

const OperationUnit kChangeExtensionUnit = {"全部修改", kPanel, Build, kExamples};
