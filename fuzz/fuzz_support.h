// What the fuzz targets share: a failed property aborts with its description, and typed texts
// are made whole the way the window hands them over (no lead byte without its trail byte).
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/text.h"

#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (0)

// The text without a last character cut short: a lead byte that has lost its trail byte, or
// the start of a four-byte character ([81-FE][30-39], with or without its third byte).
inline std::string Whole(std::string text) {
  for (;;) {
    size_t last = 0;
    for (size_t k = 0; k < text.size(); k += CharLength(text, k)) last = k;
    if (text.empty() || !IsLeadByte(text[last])) return text;
    const size_t length = CharLength(text, last);
    if (length != 1 && !(length == 2 && IsFourByteDigit(text[last + 1]))) return text;
    text.erase(last);
  }
}

// Whether `length` bytes from the boundary `at` end inside a four-byte character.
inline bool EndsInsideFourByteCharacter(const std::string& text, size_t at, size_t length) {
  size_t i = at, step = 0;
  while (i < at + length) {
    step = CharLength(text, i);
    i += step;
  }
  return i > at + length && step == 4;
}

inline std::string TakeText(FuzzedDataProvider& data, size_t maxLength = 40) {
  return Whole(data.ConsumeRandomLengthString(maxLength));
}

// Whether `index` is the first byte of a character of `text`.
inline bool IsBoundary(const std::string& text, size_t index) {
  size_t i = 0;
  while (i < index) i += CharLength(text, i);
  return i == index;
}

// Whether a "\" stands at a character boundary (a path separator, not a trail byte).
inline bool HasSeparator(const std::string& text) {
  return FindText(text, "\\") != -1;
}
