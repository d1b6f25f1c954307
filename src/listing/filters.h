// The two listing filters set by the extension combo boxes.
#pragma once

#include <string>

// The wildcard pattern for an `IncludeExtension` text and its chosen entry (-1 for typed).
std::string PatternFor(const std::string& text, int selection);
// Whether `pattern` lists every file, so no `IncludeExtension` filter is in force.
bool ListsEveryFile(const std::string& pattern);
// The `SkipExtension` test: a listed file is left out when no `IncludeExtension` filter is in
// force, an entry is chosen under "跳过扩展名：" and the file's extension equals it exactly.
struct ExtensionSkip {
  bool active = false;
  std::string extension;
  bool Skips(const std::string& fileName) const;
};
// The test for the include `pattern` and the skip box's text and chosen entry (-1 for typed);
// `anyPattern` drops the `IncludeExtension` condition.
ExtensionSkip SkipFor(const std::string& pattern, const std::string& skipText, int skipSelection,
                      bool anyPattern);
