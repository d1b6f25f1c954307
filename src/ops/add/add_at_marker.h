// "前面加" / "后面加": inserts a text right in front of or right after the first or the last
// occurrence of a marker in every name. Files keep their extension, which is never searched.
#pragma once

#include <string>
#include <string_view>

#include "ops/name_part.h"
#include "pipeline/rename_pipeline.h"

struct MarkerInsertion {
  std::string marker, text;
  Occurrence occurrence = Occurrence::First;
  bool afterMarker = false;
};

// The name part with the text inserted; empty when the marker is missing.
std::string AddAtMarker(std::string_view part, const MarkerInsertion& insertion);

// The record of "前面加" / "后面加"; files are confirmed when the first listed one is renamed.
RenameOperation AddAtMarkerOperation(const MarkerInsertion& insertion);

// The operation as the window offers it (operation_unit.h).
struct OperationUnit;
extern const OperationUnit kAddAtMarkerUnit;
