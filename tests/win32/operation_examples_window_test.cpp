// Every operation's own examples through the real window, directly and in preview mode: the
// inputs typed, chosen or clicked as the declarations name them, then the operation's button,
// over a real folder holding the example's file alone.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ops/operation_units.h"
#include "ops/window_layout.h"
#include "text/name_case.h"
#include "window_fixture.h"

// Failures name the operation by its button (found by gtest beside the type).
void PrintTo(const OperationExample& c, std::ostream* out) {
  *out << c.unit->name << " #" << c.number;
}

namespace {

using ExampleCase = OperationExample;

Ctl RunButton(const OperationUnit& unit) {
  for (const PanelControl& control : unit.panel) {
    if (control.click == ClickRole::Run) return control.row.name;
  }
  return Ctl::MainWindow;
}

class OperationExamplesWindow : public WindowTest,
                                public ::testing::WithParamInterface<ExampleCase> {
 protected:
  OperationExamplesWindow() {
    const uint32_t ticks = GetParam().unit->exampleTicks;
    window->state().tickCount = [ticks] { return ticks; };
    folder.AddFile(GetParam().example->name, "content");
  }
  void ApplyInputs() {
    for (const ExampleInput& input : GetParam().example->inputs) {
      if (input.control == Ctl::MainWindow) continue;
      const std::string value = input.value;
      switch (FindLayoutRow(input.control)->kind) {
        case ControlKind::CheckBox:
        case ControlKind::Radio:
          if (form().Checked(input.control) != (value == kOn)) Click(input.control);
          break;
        case ControlKind::ComboList: {
          const std::vector<std::string> items = form().Items(input.control);
          const auto it = std::find(items.begin(), items.end(), value);
          ASSERT_NE(it, items.end()) << value;
          Choose(input.control, static_cast<int>(it - items.begin()));
          break;
        }
        case ControlKind::ComboEdit:
          Type(input.control, value);
          break;
        default:
          SetText(input.control, value);
      }
    }
  }
  std::string Expected() const {
    const std::string newName = GetParam().example->newName;
    return newName.empty() ? GetParam().example->name : newName;
  }
};

TEST_P(OperationExamplesWindow, Direct) {
  UseFolder();
  ApplyInputs();
  Click(RunButton(*GetParam().unit));
  const std::string name = GetParam().example->name;
  if (Expected() != name && SameNameOnDisk(Expected(), name)) {
    // A change of letter case only: Wine here reports it done and keeps the old name, so
    // assert what holds on both, nothing lost and the item under one of its two names.
    EXPECT_EQ(folder.LostOrChanged(), "");
    const std::vector<std::string> names = folder.Names();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0] == Expected() || names[0] == name) << names[0];
    return;
  }
  ExpectFolder({Expected()});
}

TEST_P(OperationExamplesWindow, Preview) {
  PreviewOn();
  ApplyInputs();
  const bool previews =
      GetParam().unit->build(ControlInputs(form()), window->state()).confirmation.previews;
  Click(RunButton(*GetParam().unit));
  if (!previews) {  // an operation without preview renames at once
    ExpectFolder({Expected()});
    return;
  }
  ExpectFolder({GetParam().example->name});
  EXPECT_EQ(Column(1), std::vector<std::string>{GetParam().example->newName});
}

std::string CaseName(const ::testing::TestParamInfo<ExampleCase>& info) {
  return "Operation" + std::to_string(info.param.unitNumber) + "Example" +
         std::to_string(info.param.number);
}

INSTANTIATE_TEST_SUITE_P(AllOperations, OperationExamplesWindow,
                         ::testing::ValuesIn(AllOperationExamples()), CaseName);

}  // namespace
