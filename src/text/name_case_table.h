// The data of the letter-case rules, generated into name_case_table.cpp by
// tools/generate_name_case_table.pl; only name_case.cpp reads it.
#pragma once

#include <cstddef>
#include <cstdint>

// The code points first, first + stride, ..., last map to code point + delta (modulo 0x10000).
// Runs are sorted by `first` and never overlap.
struct CaseRun {
  char16_t first;
  char16_t last;
  uint16_t delta;
  uint16_t stride;
};

// The simple upper-case and lower-case mappings of the Basic Multilingual Plane.
extern const CaseRun kUpperCaseRuns[];
extern const size_t kUpperCaseRunsCount;
extern const CaseRun kLowerCaseRuns[];
extern const size_t kLowerCaseRunsCount;
