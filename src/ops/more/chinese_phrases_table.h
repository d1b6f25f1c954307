// OpenCC's dictionaries for converting by phrases, generated into chinese_phrases_table.cpp by
// tools/generate_chinese_phrases_table.py. Each table is one text of lines "key<TAB>value<LF>"
// in GB18030, sorted by the key's bytes, each key once; the value is the entry's first
// candidate, in which "=" stands for the key's character at the same place.
#pragma once

#include <string_view>

// The phrase dictionary, searched first, and the character dictionary of one direction.
struct PhraseTables {
  std::string_view phrases;
  std::string_view characters;
};

PhraseTables TraditionalToSimplifiedTables();
PhraseTables SimplifiedToTraditionalTables();
