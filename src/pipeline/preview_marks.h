// Which rows of a preview an execute will not rename, so that the list can show them before
// the user executes. Names compare as the file system compares them (letter case over all of
// Unicode).
#pragma once

#include <string>
#include <vector>

#include "pipeline/execute_undo.h"

// For each row: true when the row has a name and a proposal and its proposal cannot be carried
// out: it equals the name, the rename guard refuses it, another row that execute takes first
// proposes the same name, or it names an item of the folder (`folderItems`, every name there)
// that is not renamed away first by a row that itself goes through. One pass over the rows and
// the items, linear in their number.
std::vector<bool> UnrenamableRows(const std::vector<NameRow>& rows,
                                  const std::vector<std::string>& folderItems);
