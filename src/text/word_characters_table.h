// The data of "首字母大写"'s words, generated into word_characters_table.cpp by
// tools/generate_word_characters_table.pl; only title_case.cpp reads it.
#pragma once

#include <cstddef>

enum class WordCharacter : unsigned char {
  Letter,  // a letter of a script that has case
  Joiner,  // a digit of any script or a combining mark: inside a word, never its start
};

// The code points first..last are of `kind`. Sorted by `first`, never overlapping; a code
// point in no run is neither.
struct WordCharacterRun {
  char32_t first;
  char32_t last;
  WordCharacter kind;
};

extern const WordCharacterRun kWordCharacterRuns[];
extern const size_t kWordCharacterRunsCount;
