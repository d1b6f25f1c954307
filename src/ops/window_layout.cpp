#include "ops/window_layout.h"

#include <vector>

#include "ops/operation_units.h"

namespace {

std::vector<ControlSpec> BuildLayout() {
  std::vector<ControlSpec> rows(FixedControlRows().begin(), FixedControlRows().end());
  for (const OperationUnit* unit : OperationUnits()) {
    for (const PanelControl& control : unit->panel) rows.push_back(control.row);
  }
  return rows;
}

}  // namespace

std::span<const ControlSpec> MainWindowLayout() {
  static const std::vector<ControlSpec> rows = BuildLayout();
  return rows;
}

const ControlSpec* FindSpec(Ctl name) {
  for (const ControlSpec& entry : MainWindowLayout()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}
