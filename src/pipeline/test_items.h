// The test items of "创建文件": for every listed name an empty folder, or a small file with a
// typed extension, in a folder the user types. A user's own file is never overwritten.
#pragma once

#include <string>

class FileSystem;

// What a test file holds: "测试文件" in code page 936, no line break.
extern const std::string kTestFileContent;

// The test item's name for a listed name: its stem, with `extension` appended for a file
// (an empty `extension` makes a folder). Empty when there is none to create: no stem, or a
// name that could lead out of the folder or into a file's data stream.
std::string TestItemName(const std::string& listedName, const std::string& extension);

// Creates the folder `dir` + `name`, or writes a test file there unless that would destroy
// something: an existing file is replaced only when it holds exactly the test content already.
// True when the item was made.
bool CreateTestItem(FileSystem& files, const std::string& dir, const std::string& name,
                    bool folder);
