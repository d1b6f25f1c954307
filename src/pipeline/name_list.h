// The name list on the right of the main window: its rows are the program's (`AppState::rows`),
// made from a folder by filling, and the list shows them.
#pragma once

#include <string>

#include "pipeline/app_state.h"

// Where the two ways of filling the name list differ.
struct NameListFilling {
  // A chosen "跳过扩展名：" entry applies whatever "仅检索扩展名：" holds; otherwise only while
  // that box lists every file.
  bool skipWithAnyPattern = false;
};

// Makes the rows from the items of `folder` of the item kind: the files (in natural order,
// under both extension filters) or the sub-folders, with the times and sizes the listing gives;
// in preview mode also the folder's other names, which the red marks need. The window keeps
// answering while the folder is read. Clears the composed steps.
void ListFolderItems(AppState& app, const std::string& folder, NameListFilling filling);

// The target folder's items, as the list is refilled after the folder or a filter changed.
// Does nothing without a folder; a folder of "\" is emptied. Callers empty the list first.
void FillNameList(AppState& app);

// No rows.
void ClearNameList(AppState& app);

// Shows the rows in the list: their names and, in preview mode, their check boxes, shown
// proposals, red marks with their reasons, the proposal column's title and the count label.
// Only what differs from what the list shows is written.
void ShowRows(AppState& app);

// Marks the rows against the folder as the fill found it, then shows them.
void MarkAndShowRows(AppState& app);
