/*
 * Builds the window's control table on first use: the fixed rows, then each operation unit's panel
 * rows in unit order. FindLayoutRow scans the table and returns the first row with the given name,
 * or null.
 */
#include "ops/window_layout.h"

#include <vector>

#include "ops/operation_units.h"

namespace {

std::vector<LayoutRow> BuildLayout() {
  std::vector<LayoutRow> rows(FixedControlRows().begin(), FixedControlRows().end());
  for (const OperationUnit* unit : OperationUnits()) {
    for (const PanelControl& control : unit->panel) rows.push_back(control.row);
  }
  return rows;
}

}  // namespace

std::span<const LayoutRow> MainWindowLayout() {
  static const std::vector<LayoutRow> rows = BuildLayout();
  return rows;
}

const LayoutRow* FindLayoutRow(Ctl name) {
  for (const LayoutRow& entry : MainWindowLayout()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}
