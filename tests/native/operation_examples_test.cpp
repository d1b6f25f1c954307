// Every operation's own examples, run as the user runs them: the inputs set in the window, then
// the operation's button, over a folder holding the example's file alone; once directly and
// once in preview mode. The controls, their kinds and the button come from the declarations.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "handlers/commands.h"
#include "handlers/default_state.h"
#include "ops/delete/delete_occurrences.h"
#include "ops/operation_units.h"
#include "ops/replace/change_extension.h"
#include "ops/window_layout.h"
#include "pipeline_fixture.h"

// Failures name the operation by its button (found by gtest beside the type).
void PrintTo(const OperationExample& c, std::ostream* out) {
  *out << c.unit->name << " #" << c.number;
}

namespace {

using ExampleCase = OperationExample;

std::vector<std::string> SplitItems(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream stream(text);
  for (std::string item; std::getline(stream, item, '|');) items.push_back(item);
  return items;
}

Ctl RunButton(const OperationUnit& unit) {
  for (const PanelControl& control : unit.panel) {
    if (control.click == ClickRole::Run) return control.row.name;
  }
  return Ctl::MainWindow;
}

class OperationExamples : public PipelineTest, public ::testing::WithParamInterface<ExampleCase> {
 protected:
  OperationExamples() {
    ApplyDefaultState(app);
    const uint32_t ticks = GetParam().unit->exampleTicks;
    app.tickCount = [ticks] { return ticks; };
    // The drop-down lists hold their entries, as the window fills them from the layout.
    for (const PanelControl& control : GetParam().unit->panel) {
      if (control.row.kind == ControlKind::ComboList) {
        form.SetItems(control.row.name, SplitItems(control.row.text));
        form.SetSelection(control.row.name, 0);
      }
    }
  }
  // Sets the example's inputs: texts, entries, and clicks on options that are not yet as asked.
  void ApplyInputs() {
    for (const ExampleInput& input : GetParam().example->inputs) {
      if (input.control == Ctl::MainWindow) continue;
      const std::string value = input.value;
      switch (FindLayoutRow(input.control)->kind) {
        case ControlKind::CheckBox:
        case ControlKind::Radio:
          if (form.Checked(input.control) != (value == kOn)) {
            form.SetChecked(input.control, value == kOn);  // as the system toggles it
            Dispatch(app, input.control, Event::Clicked);
          }
          break;
        case ControlKind::ComboList: {
          const std::vector<std::string> items = form.Items(input.control);
          const auto it = std::find(items.begin(), items.end(), value);
          ASSERT_NE(it, items.end()) << value;
          form.SetSelection(input.control, static_cast<int>(it - items.begin()));
          Dispatch(app, input.control, Event::Chosen);
          break;
        }
        default:
          form.SetText(input.control, value);
      }
    }
  }
  std::string Expected() const {
    const std::string newName = GetParam().example->newName;
    return newName.empty() ? GetParam().example->name : newName;
  }
};

TEST_P(OperationExamples, Direct) {
  AddFiles({GetParam().example->name});
  ApplyInputs();
  Dispatch(app, RunButton(*GetParam().unit), Event::Clicked);
  EXPECT_EQ(Names(), std::vector<std::string>{Expected()});
}

TEST_P(OperationExamples, Preview) {
  AddFiles({GetParam().example->name});
  PreviewOn();
  form.SetRows(Names());
  ApplyInputs();
  const bool previews = GetParam().unit->build(ControlInputs(form), app).confirmation.previews;
  Dispatch(app, RunButton(*GetParam().unit), Event::Clicked);
  if (!previews) {  // an operation without preview renames at once
    EXPECT_EQ(Names(), std::vector<std::string>{Expected()});
    return;
  }
  EXPECT_EQ(Names(), std::vector<std::string>{GetParam().example->name});
  ASSERT_EQ(form.RowCount(), 1);
  EXPECT_EQ(form.Cell(0, 1), GetParam().example->newName);
}

std::string CaseName(const ::testing::TestParamInfo<ExampleCase>& info) {
  return "Operation" + std::to_string(info.param.unitNumber) + "Example" +
         std::to_string(info.param.number);
}

INSTANTIATE_TEST_SUITE_P(AllOperations, OperationExamples,
                         ::testing::ValuesIn(AllOperationExamples()), CaseName);

TEST(OperationDeclarations, EveryOperationHasOneButtonAndAnExample) {
  for (const OperationUnit* unit : OperationUnits()) {
    int buttons = 0;
    for (const PanelControl& control : unit->panel) buttons += control.click == ClickRole::Run;
    EXPECT_EQ(buttons, 1) << unit->name;
    EXPECT_FALSE(unit->examples.empty()) << unit->name;
  }
}

}  // namespace

namespace {

RenameItem LoneFile(const std::string& stem, const std::string& extension) {
  return {stem + extension, stem, extension, 1, 1, false};
}

// The rules never call the window: what the window must show or take is part of the record,
// and the flow carries it out (the flow's order and counts are tested with the operations).
TEST(RuleResults, DeletingWithACountOfZeroAsksTheFlowForABoxPerFileOnly) {
  const RenameOperation op = DeleteOccurrencesOperation({"_", 0, false}, true);
  EXPECT_EQ(op.rule(LoneFile("a_b", ".txt")), "");
  ASSERT_TRUE(op.itemNotice);
  const std::optional<Message> box = op.itemNotice(LoneFile("a_b", ".txt"));
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, "输入的不是纯数字");
  RenameItem folder = LoneFile("a_b", "");
  folder.folder = true;
  EXPECT_FALSE(op.itemNotice(folder));
  EXPECT_FALSE(DeleteOccurrencesOperation({"_", 1, false}, true).itemNotice);
}

TEST(RuleResults, ChangingTheExtensionHandsTheDottedTextToTheFlow) {
  FakeForm form;
  FakeFileSystem fs;
  AppState app{form, fs};
  form.SetText(Ctl::NewExtensionCombo, "md");
  const RenameOperation typed = kChangeExtensionUnit.build(ControlInputs(form), app);
  ASSERT_TRUE(typed.firstRuleUpdate);
  EXPECT_EQ(typed.firstRuleUpdate->box, Ctl::NewExtensionCombo);
  EXPECT_EQ(typed.firstRuleUpdate->text, ".md");
  EXPECT_EQ(typed.rule(LoneFile("a", ".txt")), "a.md");
  EXPECT_EQ(form.Text(Ctl::NewExtensionCombo), "md") << "building the record changes nothing";

  form.SetText(Ctl::NewExtensionCombo, ".md");
  EXPECT_FALSE(kChangeExtensionUnit.build(ControlInputs(form), app).firstRuleUpdate);
}

}  // namespace
