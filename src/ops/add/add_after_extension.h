// "扩展名后面加": a text at the very end of every file name, after the extension.
#pragma once

#include <string>

#include "pipeline/rename_pipeline.h"

// The whole name followed by `tail`; the empty text for an empty name.
std::string AppendAfterExtension(const std::string& name, const std::string& tail);

RenameOperation AddAfterExtensionOperation(const std::string& tail);

// The operation as the window offers it (operation_unit.h).
struct OperationUnit;
extern const OperationUnit kAddAfterExtensionUnit;
