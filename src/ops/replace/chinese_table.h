// The program's own traditional/simplified character table, for systems whose platform mapping
// does nothing. Generated into chinese_table.cpp by tools/generate_chinese_table.py.
#pragma once

#include <cstdint>
#include <span>

// A character and its counterpart, each as its GB18030 bytes read as one big-endian number:
// 0xLLTT for a two-byte character, 0xB1B2B3B4 for a four-byte one.
struct CharPair {
  uint32_t from;
  uint32_t to;
};

// Both sorted by `from`, each `from` once.
std::span<const CharPair> TraditionalToSimplifiedPairs();
std::span<const CharPair> SimplifiedToTraditionalPairs();
