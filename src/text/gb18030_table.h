// The data of the GB18030 converter, generated into gb18030_table.cpp by
// tools/generate_gb18030_table.py; only gb18030.cpp reads it.
#pragma once

#include <cstdint>

inline constexpr int kGb18030TrailCount = 190;  // 0x40-0x7E and 0x80-0xFE
inline constexpr int kGb18030TwoByteCount = 126 * kGb18030TrailCount;
inline constexpr int kGb18030FourByteRunCount = 221;

// From `firstIndex` on, the four-byte sequences of the plane stand for consecutive code points.
struct Gb18030Run {
  uint16_t firstIndex;
  char16_t firstCodePoint;
};

extern const int16_t kGb18030TwoByteSteps[kGb18030TwoByteCount];
extern const Gb18030Run kGb18030FourByteRuns[kGb18030FourByteRunCount];
