// Filling the name list on the right of the main window from a folder.
#pragma once

#include <string>

#include "pipeline/app_state.h"

// Where the two ways of filling the name list differ.
struct NameListFilling {
  // A chosen "跳过扩展名：" entry applies whatever "仅检索扩展名：" holds; otherwise only while
  // that box lists every file.
  bool skipWithAnyPattern = false;
};

// Appends one row per item of `folder` of the item kind: the files (in natural order, under
// both extension filters) or the sub-folders. The window keeps
// answering while the folder is read; the rows are added without a redraw for each.
void ListFolderItems(AppState& app, const std::string& folder, NameListFilling filling);

// The target folder's items, as the list is refilled after the folder or a filter changed.
// Does nothing without a folder; a folder of "\" is emptied. Callers empty the list first.
void FillNameList(AppState& app);
