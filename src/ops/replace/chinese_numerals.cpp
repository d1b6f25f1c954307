#include "ops/replace/chinese_numerals.h"

#include "ops/operation_unit.h"
#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"
#include "text/text.h"

namespace {

struct Numeral {
  const char* numeral;
  const char* digits;
};

// Searched in this order: in 第十二课 the 二 wins over the 十 before it.
constexpr Numeral kNumeralTable[] = {
    {"一", "1"}, {"二", "2"}, {"三", "3"}, {"四", "4"}, {"五", "5"},
    {"六", "6"}, {"七", "7"}, {"八", "8"}, {"九", "9"}, {"十", "10"},
};

// A numeral counts when it starts at one of the first eight bytes.
constexpr int kLastStart = 8;

}  // namespace

std::string NumeralToDigits(const std::string& name) {
  for (const Numeral& row : kNumeralTable) {
    const int p = FindText(name, row.numeral);
    if (p != -1 && p <= kLastStart) return ReplaceText(name, row.numeral, row.digits, p, 1);
  }
  return {};
}

RenameOperation ChineseNumeralsOperation() {
  RenameOperation op;
  op.rule = [](const RenameItem& item) { return NumeralToDigits(item.name); };
  op.report = [](int renamed, bool) {
    return std::optional<Message>(
        messages::Plain("总共更改" + std::to_string(renamed) + "个", "更名数量"));
  };
  return op;
}

namespace {

using K = ControlKind;

// clang-format off
constexpr PanelControl kPanel[] = {
    {.row = {Ctl::ChineseNumeralsGroup, "分组框10", K::GroupBox, "", {11, 414, 112, 64}, 0, false, Ctl::PageTabs, 1, false}},
    {.row = {Ctl::ChineseNumeralsButton, "按钮15", K::Button, "第一课改第1课", {8, 16, 96, 32}, 12, false, Ctl::ChineseNumeralsGroup, 1, false}, .click = ClickRole::Run},
};
// clang-format on

RenameOperation Build(const PanelInputs&, const AppState&) {
  return ChineseNumeralsOperation();
}

constexpr Example kExamples[] = {
    {"第一课.txt", {}, "第1课.txt"},
    {"第三章.txt", {}, "第3章.txt"},
};

}  // namespace

const OperationUnit kChineseNumeralsUnit = {"第一课改第1课", kPanel, Build, kExamples};
