// "全角转半角" and "半角转全角": the full-width forms of ASCII (U+FF01-U+FF5E, and U+3000 for
// the blank) and the ASCII they stand for. Download tools write full-width forms into names,
// some of them as stand-ins for characters that Windows forbids.
#pragma once

#include <string>
#include <string_view>

#include "pipeline/rename_pipeline.h"

// The whole name (extension included) with full-width forms made ASCII, except those whose
// ASCII a name cannot hold (\ / : * ? " < > |), which stay as they are. Empty when nothing
// changes or when `name` is not valid GB18030.
std::string ToHalfWidth(std::string_view name);

// `text` with ASCII from "!" to "~" and the blank made full-width. Empty when nothing changes
// or when `text` is not valid GB18030.
std::string ToFullWidth(std::string_view text);

// "半角转全角" for an item: a file's name without its extension, so that its type never
// changes; a folder's whole name. Empty when nothing changes or when the name is not valid
// GB18030.
std::string FullWidthName(const RenameItem& item);

// "全角转半角" (`toHalf`) or "半角转全角" as a run over the listed items.
RenameOperation WidthOperation(bool toHalf);

// The operation as the window offers it (operation_unit.h).
struct OperationUnit;
extern const OperationUnit kConvertWidthUnit;
