#include "marks_match_execute.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

// The fuzz target marks_match_execute_fuzz draws the same cases from its own inputs.
TEST(MarksMatchExecute, RedRowsAreExactlyTheRowsExecuteLeaves) {
  std::mt19937 random(20261213);
  std::vector<uint8_t> bytes(96);
  for (int round = 0; round < 5000; ++round) {
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
    const std::string mismatch = MarksMatchExecute(bytes.data(), bytes.size());
    ASSERT_EQ(mismatch, "") << "round " << round;
  }
}
