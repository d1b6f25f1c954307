// The rows that the preview marks red are exactly the rows that execute leaves unrenamed, for
// folders and proposals drawn from the input over the native tests' fake file system.
#include <cstdio>
#include <cstdlib>

#include "marks_match_execute.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string mismatch = MarksMatchExecute(data, size);
  if (!mismatch.empty()) {
    std::fprintf(stderr, "%s\n", mismatch.c_str());
    std::abort();
  }
  return 0;
}
