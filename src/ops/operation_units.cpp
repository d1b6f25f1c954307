/*
 * Expands operation_list.h twice through X-macros: first into extern declarations of every unit,
 * then into kUnits, an array of their addresses in list order. Each function here reads that
 * array. The helper functions walk every unit's panel rows in this order, and AllOperationExamples
 * numbers the examples by position.
 */
#include "ops/operation_units.h"

// Each unit's own file defines it; the list names it.
#define OPERATION(unit) extern const OperationUnit unit;
// CONTROL expands to nothing, because only the operations are wanted here.
#define CONTROL(name)
#include "ops/operation_list.h"
#undef CONTROL
#undef OPERATION

namespace {

const OperationUnit* const kUnits[] = {
#define OPERATION(unit) &unit,
#define CONTROL(name)
#include "ops/operation_list.h"
#undef CONTROL
#undef OPERATION
};

template <typename Wanted>
std::vector<Ctl> ControlsWhere(Wanted wanted) {
  std::vector<Ctl> found;
  for (const OperationUnit* unit : kUnits) {
    for (const PanelControl& control : unit->panel) {
      // Results follow unit order, then panel-row order within each unit.
      if (wanted(control)) found.push_back(control.row.name);
    }
  }
  return found;
}

}  // namespace

std::span<const OperationUnit* const> OperationUnits() {
  return kUnits;
}

FoundControl FindOperationControl(Ctl control) {
  for (const OperationUnit* unit : kUnits) {
    for (const PanelControl& entry : unit->panel) {
      // The first unit that declares the control wins; with no match, both pointers stay null.
      if (entry.row.name == control) return {unit, &entry};
    }
  }
  return {};
}

std::vector<Ctl> OperationInputsToClear() {
  return ControlsWhere([](const PanelControl& control) { return control.clearedWithInputs; });
}

std::vector<Ctl> OperationControlsCheckedAtStart() {
  return ControlsWhere([](const PanelControl& control) { return control.checkedAtStart; });
}

std::vector<OperationExample> AllOperationExamples() {
  std::vector<OperationExample> examples;
  int unitNumber = 0;
  for (const OperationUnit* unit : OperationUnits()) {
    int number = 0;
    for (const Example& example : unit->examples) {
      // The example's number starts again at 0 for each unit; unitNumber counts every unit,
      // including those without examples.
      examples.push_back({unit, &example, unitNumber, number++});
    }
    ++unitNumber;
  }
  return examples;
}
