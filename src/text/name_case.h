// Letter case as the file system sees it. Windows compares names without regard to letter case
// over all of Unicode: each UTF-16 unit of both names is upper-cased through the volume's upcase
// table (the simple upper-case mapping of every BMP code point), and the results are compared
// unit by unit. Every decision that asks "is this the same name on disk?" asks here.
#pragma once

#include <string>
#include <string_view>

// Whether `a` and `b` (GB18030 names or paths) name the same item on disk. A text that is not
// wholly valid GB18030 is the same only as its exact bytes.
bool SameNameOnDisk(std::string_view a, std::string_view b);
// A key that is equal for exactly the names that `SameNameOnDisk` holds the same: for hashing
// and sorting names as the file system tells them apart. Cheap for ASCII-only names.
std::string NameOnDiskKey(std::string_view name);

// One UTF-16 unit through the simple upper-case (lower-case) mapping; surrogates and units
// without a mapping stay as they are.
char16_t UpperCaseUnit(char16_t unit);
char16_t LowerCaseUnit(char16_t unit);

// GB18030 text with every letter of every script that has case in upper (lower) case, by the
// simple one-character mappings ("ß" stays "ß"). Characters without case and bytes that begin
// no valid character stay as they are.
std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);
