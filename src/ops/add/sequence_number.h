// "给文件加序号": the item's position in the listing, padded with zeros, and a chosen
// separator in front of every name.
#pragma once

#include <string>
#include <vector>

#include "pipeline/rename_pipeline.h"

// The position `index` padded to two digits in a listing of fewer than 100 items and to three
// from 100 on (never cut: 1000 stays 1000), then `separator`, then the whole name.
std::string AddSequenceNumber(const std::string& name, int index, int count,
                              const std::string& separator);
// The separator for the entry chosen in the list (-1 for none); "不加" gives none.
std::string SeparatorFor(const std::vector<std::string>& entries, int selection);

RenameOperation AddSequenceNumberOperation(const std::string& separator);

// The operation as the window offers it (operation_unit.h).
struct OperationUnit;
extern const OperationUnit kAddSequenceNumberUnit;
