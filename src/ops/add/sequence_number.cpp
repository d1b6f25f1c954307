/*
 * Builds the "给文件加序号" operation, which puts each item's zero-padded position in the listing, then
 * the separator chosen in the combo box, in front of the whole name. Build reads the combo box,
 * SeparatorFor turns its selection into a separator, and AddSequenceNumberOperation wraps
 * AddSequenceNumber as the rule.
 */
#include "ops/add/sequence_number.h"

#include "ops/operation_unit.h"
#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"

std::string AddSequenceNumber(const std::string& name, int index, int count,
                              const std::string& separator) {
  std::string number = std::to_string(index);
  // The width depends on the listing's size, not on the index: index 7 gives "07" with 12 items
  // and "007" with 150. A number already that wide or wider is left as it is.
  const size_t width = count < 100 ? 2 : 3;
  if (number.size() < width) number.insert(0, width - number.size(), '0');
  return number + separator + name;
}

std::string SeparatorFor(const std::vector<std::string>& entries, int selection) {
  // A selection outside the list, such as -1 for none, gives no separator.
  if (selection < 0 || selection >= static_cast<int>(entries.size())) return {};
  const std::string& entry = entries[static_cast<size_t>(selection)];
  return entry == "不加" ? std::string() : entry;
}

RenameOperation AddSequenceNumberOperation(const std::string& separator) {
  RenameOperation op;
  op.confirmation =
      confirm::AfterListing(messages::Question("将直接更名，确定吗？", messages::kHint));
  op.rule = [separator](const RenameItem& item) {
    return AddSequenceNumber(item.name, item.index, item.count, separator);
  };
  return op;
}

namespace {

using K = ControlKind;

// clang-format off
constexpr PanelControl kPanel[] = {
    {.row = {Ctl::AddSequenceNumberButton, "按钮_加后缀3", K::Button, "给文件加序号", {11, 467, 99, 27}, 13, false, Ctl::PageTabs, 2, false}, .click = ClickRole::Run},
    {.row = {Ctl::SequenceSeparatorCombo, "组合框5", K::ComboList, "不加|、|.|-|，|：", {115, 467, 60, 27}, 13, false, Ctl::PageTabs, 2, false}},
};
// clang-format on

RenameOperation Build(const PanelInputs& in, const AppState&) {
  const Ctl box = Ctl::SequenceSeparatorCombo;
  return AddSequenceNumberOperation(SeparatorFor(in.Items(box), in.Selection(box)));
}

constexpr Example kExamples[] = {
    {"a.txt", {}, "01a.txt"},
    {"a.txt", {{{Ctl::SequenceSeparatorCombo, "、"}}}, "01、a.txt"},
};

}  // namespace

const OperationUnit kAddSequenceNumberUnit = {"给文件加序号", kPanel, Build, kExamples};
