// What a rule sees of one item, and the rule itself.
#pragma once

#include <functional>
#include <string>

// One listed item as a rule sees it.
struct RenameItem {
  std::string name;       // the whole bare name
  std::string stem;       // a file's name without extension; a folder's whole name
  std::string extension;  // a file's extension with its dot; empty for a folder
  int index = 0;          // 1-based position among the items the run numbers
  int count = 0;          // how many items the run numbers
  bool folder = false;
};

// An item as a rule sees it: a file's name split into stem and extension, a folder's whole.
RenameItem MakeRenameItem(const std::string& name, int index, int count, bool folder);

// The complete new name, or the empty text to leave the item alone.
using RenameRule = std::function<std::string(const RenameItem&)>;
