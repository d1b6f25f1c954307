#include "ops/operation_units.h"

#include "ops/add/add_after_extension.h"
#include "ops/add/add_after_number.h"
#include "ops/add/add_at_ends.h"
#include "ops/add/add_at_marker.h"
#include "ops/add/sequence_number.h"
#include "ops/add/video_number.h"
#include "ops/delete/delete_at_marker.h"
#include "ops/delete/delete_between.h"
#include "ops/delete/delete_occurrences.h"
#include "ops/replace/change_extension.h"
#include "ops/replace/chinese_conversion.h"
#include "ops/replace/chinese_numerals.h"
#include "ops/replace/pad_number.h"
#include "ops/replace/replace_text.h"

namespace {

// One line per operation. The order is the order of the layout table's rows.
const OperationUnit* const kUnits[] = {
    &kDeleteBetweenUnit,     &kDeleteLeftUnit,     &kDeleteRightUnit,    &kDeleteOccurrencesUnit,
    &kReplaceTextUnit,       &kConvertChineseUnit, &kPadNumberUnit,      &kChangeExtensionUnit,
    &kChineseNumeralsUnit,   &kAddAtMarkerUnit,    &kAddAtFrontUnit,     &kAddAtEndUnit,
    &kAddAfterExtensionUnit, &kAddAfterNumberUnit, &kAddVideoNumberUnit, &kAddSequenceNumberUnit,
};

template <typename Wanted>
std::vector<Ctl> ControlsWhere(Wanted wanted) {
  std::vector<Ctl> found;
  for (const OperationUnit* unit : kUnits) {
    for (const PanelControl& control : unit->panel) {
      if (wanted(control)) found.push_back(control.spec.name);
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
      if (entry.spec.name == control) return {unit, &entry};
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
