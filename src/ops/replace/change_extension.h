// "全部修改": every file of the folder gets the extension chosen or typed after "修改成".
#pragma once

#include <string>

#include "pipeline/rename_pipeline.h"

// A typed extension without any dot gets one in front; a chosen entry or a text holding a
// dot anywhere stays as it is.
std::string DottedExtension(const std::string& text, bool chosenFromList);
// The stem followed by the new extension (which replaces the old one with its dot).
std::string ChangeExtension(const std::string& stem, const std::string& newExtension);

// The record of "全部修改" for the extension typed in its box, or chosen from its list.
RenameOperation ChangeExtensionOperation(const std::string& extension, bool chosenFromList);

// The operation as the window offers it (operation_unit.h).
struct OperationUnit;
extern const OperationUnit kChangeExtensionUnit;
