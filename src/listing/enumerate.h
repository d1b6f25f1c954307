// Listing the files or sub-folders of one folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

class FileSystem;

// The files of `folder` matching `pattern`, bare names or full paths, in natural order or in
// the file system's order. `afterEach` runs after each file is found, so that a caller can keep
// its window answering while a large folder is read.
std::vector<std::string> EnumerateFiles(FileSystem& files, const std::string& folder,
                                        const std::string& pattern, bool withPath,
                                        bool naturalOrder, const std::function<void()>& afterEach);
// The sub-folders of `folder` in the file system's order, "." and ".." left out.
std::vector<std::string> EnumerateFolders(FileSystem& files, const std::string& folder,
                                          bool withPath);
// Every name in `folder`, files and sub-folders, in the file system's order.
std::vector<std::string> EnumerateAll(FileSystem& files, const std::string& folder);
