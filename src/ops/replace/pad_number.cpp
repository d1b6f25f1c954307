/*
 * Pads the first number near the start of a name with leading zeros so that names sort by their
 * numbers. The rule picks two or three digits from item.count, and returns the empty text when the
 * name stays as it is. The report's wording depends on whether folders were renamed.
 */
#include "ops/replace/pad_number.h"

#include "ops/operation_unit.h"
#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"
#include "text/text.h"

namespace {

// A digit counts only when it starts before byte 7.
constexpr size_t kDigitWindow = 7;

bool IsDigitAt(const std::string& name, size_t index) {
  return index < name.size() && name[index] >= '0' && name[index] <= '9';
}

}  // namespace

int PadWidthFor(int count) {
  return count < 100 ? 2 : 3;
}

std::string PadLeadingNumber(const std::string& name, int width) {
  // Character by character: the second and fourth bytes of a four-byte character are digit
  // bytes but no digits (trail bytes of two-byte characters are 0x40 or above).
  size_t p = 0;
  while (p < kDigitWindow && p < name.size() && !IsDigitAt(name, p)) p += CharLength(name, p);
  // The scan can step past byte 7 over a multi-byte character, or run off the end of the name. In
  // both cases it finds no digit and the result is the empty text.
  if (p >= kDigitWindow || !IsDigitAt(name, p)) return {};
  // At most three digits are counted, so with width 3 a number like "1234" is left alone.
  const int digits = !IsDigitAt(name, p + 1) ? 1 : !IsDigitAt(name, p + 2) ? 2 : 3;
  if (digits >= width) return {};
  std::string padded = name;
  // With width 3, "7 intro" has one digit at position 0, so two zeros go in front of it, giving
  // "007 intro".
  padded.insert(p, static_cast<size_t>(width - digits), '0');
  return padded;
}

RenameOperation PadNumberOperation() {
  RenameOperation op;
  op.rule = [](const RenameItem& item) {
    return PadLeadingNumber(item.name, PadWidthFor(item.count));
  };
  op.report = [](int renamed, bool folders) {
    const std::string count = std::to_string(renamed);
    return std::optional<Message>(
        messages::Info(folders ? count + "个文件被更名" : "改了" + count + "个", "修改成果如下"));
  };
  return op;
}

namespace {

using K = ControlKind;

// clang-format off
constexpr PanelControl kPanel[] = {
    {.row = {Ctl::PadNumberGroup, "分组框9", K::GroupBox, "强迫症功能", {11, 242, 248, 93}, 0, false, Ctl::PageTabs, 1, false}},
    {.row = {Ctl::PadNumberHintLabel, "标签19", K::Label, "仅用于编号在前面5个字符之内，\r\n仅用于修改编号\r\n", {10, 16, 192, 40}, 13, false, Ctl::PadNumberGroup, 1, false}},
    {.row = {Ctl::PadNumberRangeLabel, "标签17", K::Label, "仅限于编号0-9", {6, 61, 98, 16}, 13, false, Ctl::PadNumberGroup, 1, false}},
    {.row = {Ctl::PadNumberButton, "按钮11", K::Button, "1改01", {109, 59, 72, 27}, 13, false, Ctl::PadNumberGroup, 1, false}, .click = ClickRole::Run},
};
// clang-format on

RenameOperation Build(const PanelInputs&, const AppState&) {
  return PadNumberOperation();
}

// The empty result is expected because "10" already has two digits.
constexpr Example kExamples[] = {
    {"1 intro.txt", {}, "01 intro.txt"},
    {"10 intro.txt", {}, ""},
};

}  // namespace

const OperationUnit kPadNumberUnit = {"1改01", kPanel, Build, kExamples};
