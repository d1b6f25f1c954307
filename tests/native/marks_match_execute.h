// The promise of the red rows: for a folder and a preview drawn from bytes (one or two composed
// steps, unchecked rows, reordered rows), the checked rows that the preview marks are exactly
// the rows that execute leaves unrenamed, and execute gives every other row its proposal. Shared by a native test
// (bytes from a fixed seed) and a fuzz target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when the promise holds for the case drawn from `bytes`; otherwise what differed.
std::string MarksMatchExecute(const uint8_t* bytes, size_t size);
