// Letter case as the file system sees it. Windows compares names without regard to letter case
// over all of Unicode: each UTF-16 unit of both names is upper-cased through the volume's upcase
// table (the simple upper-case mapping of every BMP code point), and the results are compared
// unit by unit. Every decision that asks "is this the same name on disk?" asks here.
#pragma once

#include <string>
#include <string_view>

// Whether `a` and `b` (GB18030 names or paths) name the same item on disk.
bool SameNameOnDisk(std::string_view a, std::string_view b);
// A key that is equal for exactly the names that `SameNameOnDisk` holds the same: for hashing
// and sorting names as the file system tells them apart.
std::string NameOnDiskKey(std::string_view name);
