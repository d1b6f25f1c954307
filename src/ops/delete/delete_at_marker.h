// "前面的东西" and "后面的东西": cut every name at a marker, deleting what stands in front of
// it or behind it. Files keep their extension, which is never searched.
#pragma once

#include <string>
#include <string_view>

#include "ops/name_part.h"
#include "pipeline/rename_pipeline.h"

struct MarkerCut {
  std::string marker;
  Occurrence occurrence = Occurrence::First;
  bool includeMarker = false;  // the marker goes with the deleted part
};

// The name part from the marker on (or from just after it); empty when unchanged.
std::string DeleteLeft(std::string_view part, const MarkerCut& cut);
// The name part up to the marker (or up to and including it); empty when unchanged.
std::string DeleteRight(std::string_view part, const MarkerCut& cut);

// The records of "前面的东西" and "后面的东西", which differ in their rule and their report.
RenameOperation DeleteLeftOperation(const MarkerCut& cut);
RenameOperation DeleteRightOperation(const MarkerCut& cut);

// The operation as the window offers it (operation_unit.h).
struct OperationUnit;
extern const OperationUnit kDeleteLeftUnit;
extern const OperationUnit kDeleteRightUnit;
