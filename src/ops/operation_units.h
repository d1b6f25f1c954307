// Every operation the window offers, in the order of its tab pages, and what is derived from
// their declarations: the controls "清空所有输入框" empties and those checked at start.
#pragma once

#include <span>
#include <vector>

#include "ops/operation_unit.h"

// Every operation, page by page, each in the order of its panel's rows in the layout table.
std::span<const OperationUnit* const> OperationUnits();

// One example of one operation, as the shared table tests run them: which operation, which of
// its examples, and their places, which name the test cases.
struct OperationExample {
  const OperationUnit* unit;
  const Example* example;
  int unitNumber;  // position in OperationUnits()
  int number;      // position among the unit's examples
};
// Every example of every operation, in the order of OperationUnits().
std::vector<OperationExample> AllOperationExamples();

// The operation control `control` and its unit; nothing when no operation declares it.
struct FoundControl {
  const OperationUnit* unit = nullptr;
  const PanelControl* control = nullptr;
};
FoundControl FindOperationControl(Ctl control);

// The operations' boxes that "清空所有输入框" empties.
std::vector<Ctl> OperationInputsToClear();
// The operations' radio buttons and check boxes that are checked at start.
std::vector<Ctl> OperationControlsCheckedAtStart();
