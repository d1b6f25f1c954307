// Choosing the target folder ("手动读取" or a dropped item) and the item kind check boxes.
#pragma once

#include <string>
#include <vector>

#include "pipeline/app_state.h"

// "手动读取": the folder-browse dialog, then the folder's items into the name list.
void ChooseFolderClicked(AppState& app);
// One dropped item: its containing folder becomes the target folder and fills the list.
void AcceptDroppedPath(AppState& app, const std::string& path);
// The items of one drop: the first decides the folder, as if it had been dropped alone, so a
// drop of many items lists one folder once and shows at most one box. Nothing for none.
void AcceptDroppedPaths(AppState& app, const std::vector<std::string>& paths);
// A folder given by name (on the command line): that folder itself becomes the target folder
// and fills the list, with the same refusal of the desktop as a drop.
void AcceptGivenFolder(AppState& app, const std::string& folder);

// "文件" and "文件夹": checking one unchecks the other; the list is not refreshed.
void FilesKindClicked(AppState& app);
void FoldersKindClicked(AppState& app);
