// "最前面加" and "最尾部加": a text in front of every name, or at its end before a file's
// extension.
#pragma once

#include <string>

#include "pipeline/rename_pipeline.h"

// `front` followed by the whole name, extension included.
std::string AddAtFront(const RenameItem& item, const std::string& front);
// stem + `end` + extension for a file (declined when the stem is empty); a folder's whole
// name followed by `end`.
std::string AddAtEnd(const RenameItem& item, const std::string& end);

RenameOperation AddAtFrontOperation(const std::string& front);
RenameOperation AddAtEndOperation(const std::string& end);

// The operation as the window offers it (operation_unit.h).
struct OperationUnit;
extern const OperationUnit kAddAtFrontUnit;
extern const OperationUnit kAddAtEndUnit;
