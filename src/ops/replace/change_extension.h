// "全部修改": every file of the folder gets the extension chosen or typed after "修改成".
#pragma once

#include <functional>
#include <string>

#include "pipeline/rename_pipeline.h"

// A typed extension without any dot gets one in front; a chosen entry or a text holding a
// dot anywhere stays as it is.
std::string DottedExtension(const std::string& text, bool chosenFromList);
// The stem followed by the new extension (which replaces the old one with its dot).
std::string ChangeExtension(const std::string& stem, const std::string& newExtension);

// The box the new extension comes from, as the rule sees it when the first file is renamed.
struct ExtensionBox {
  std::function<bool()> chosenFromList;          // an entry of its list is chosen
  std::function<void(const std::string&)> show;  // puts the dotted extension into it
};
// The record of "全部修改" for the extension typed or chosen in `box`.
RenameOperation ChangeExtensionOperation(const std::string& extension, const ExtensionBox& box);
