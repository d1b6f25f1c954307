// The skin's window table: keys chosen to share a home slot and to run over the end of the slot
// array, removal in the middle of such runs (every other key stays findable), growth, and a
// failed growth that keeps the table as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <set>
#include <vector>

#include "skin/window_table.h"

namespace {

// malloc with a switch that makes the next allocation fail.
struct TestHeap {
  static inline bool failNext = false;
  static void* Allocate(size_t bytes) {
    if (failNext) {
      failNext = false;
      return nullptr;
    }
    return std::malloc(bytes);
  }
  static void Free(void* block) { std::free(block); }
};

struct Record {
  uintptr_t echo;  // the key again, to see that values travel with their keys
};

using Table = skin::WindowTable<Record, TestHeap>;
using Key = Table::Key;
constexpr size_t kCapacity = Table::kFirstCapacity;

// The next `count` window-like keys (multiples of 4, as handles are) above `after` whose
// probe run starts at `home` in a table of the first capacity.
std::vector<Key> KeysHomingAt(size_t home, size_t count, Key after = 0) {
  std::vector<Key> keys;
  for (Key key = (after / 4 + 1) * 4; keys.size() < count; key += 4) {
    if (Table::HomeSlot(key, kCapacity) == home) keys.push_back(key);
  }
  return keys;
}

class SkinWindowTableTest : public testing::Test {
 protected:
  ~SkinWindowTableTest() override { table.Clear(); }

  void Add(Key key) {
    ASSERT_TRUE(table.Add(key, Record{key}));
    model.insert(key);
  }
  void Remove(Key key) {
    table.Remove(key);
    model.erase(key);
  }
  // Every key of the model is found with its own value, the removed ones are not.
  void ExpectHolds(const std::vector<Key>& removed = {}) {
    EXPECT_EQ(table.Size(), model.size());
    for (Key key : model) {
      const Record* found = table.Find(key);
      ASSERT_NE(found, nullptr) << "key " << key << " lost";
      EXPECT_EQ(found->echo, key);
    }
    for (Key key : removed) EXPECT_EQ(table.Find(key), nullptr) << "key " << key << " remains";
  }

  Table table;
  std::set<Key> model;
};

TEST_F(SkinWindowTableTest, EmptyTableFindsNothingAndRefusesTheFreeKey) {
  EXPECT_EQ(table.Find(0), nullptr);
  EXPECT_EQ(table.Find(4), nullptr);
  table.Remove(4);
  EXPECT_FALSE(table.Add(0, Record{0}));
  EXPECT_EQ(table.Size(), 0u);
  Add(4);
  EXPECT_EQ(table.Find(0), nullptr);
}

TEST_F(SkinWindowTableTest, AddingAKeyAgainReplacesItsValue) {
  Add(4);
  ASSERT_TRUE(table.Add(4, Record{99}));
  EXPECT_EQ(table.Size(), 1u);
  EXPECT_EQ(table.Find(4)->echo, 99u);
  table.Remove(4);
  EXPECT_EQ(table.Find(4), nullptr);
  EXPECT_EQ(table.Size(), 0u);
}

// Each case builds one probe run from keys with the given home slots (in this order) and
// removes the key at `removed`, then every key left.
struct RunCase {
  const char* name;
  std::vector<size_t> homes;
  size_t removed;
};

void PrintTo(const RunCase& c, std::ostream* out) {
  *out << c.name;
}

class SkinWindowTableRunTest : public SkinWindowTableTest,
                               public testing::WithParamInterface<RunCase> {};

TEST_P(SkinWindowTableRunTest, RemovalKeepsEveryOtherKeyFindable) {
  const RunCase& c = GetParam();
  std::vector<Key> keys;
  Key last = 0;
  for (size_t home : c.homes) {
    last = KeysHomingAt(home, 1, last)[0];
    keys.push_back(last);
    Add(last);
  }
  ExpectHolds();
  Remove(keys[c.removed]);
  ExpectHolds({keys[c.removed]});
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i == c.removed) continue;
    Remove(keys[i]);
    ExpectHolds({keys[c.removed], keys[i]});
  }
  EXPECT_EQ(table.Size(), 0u);
}

constexpr size_t kLast = kCapacity - 1;

INSTANTIATE_TEST_SUITE_P(
    Runs, SkinWindowTableRunTest,
    testing::Values(
        RunCase{"SharedHomeFirstRemoved", {10, 10, 10, 10}, 0},
        RunCase{"SharedHomeMiddleRemoved", {10, 10, 10, 10}, 2},
        RunCase{"NeighbourHomesInterleaved", {10, 11, 10, 11, 12}, 1},
        RunCase{"LaterHomeStaysBehindTheHole", {10, 10, 12, 12}, 0},
        RunCase{"RunWrapsHoleBeforeTheEnd", {kLast - 1, kLast - 1, kLast - 1, kLast - 1}, 1},
        RunCase{"RunWrapsHoleAtTheLastSlot", {kLast, kLast, kLast, kLast}, 0},
        RunCase{"WrappedKeyMovesOverTheEnd", {kLast, kLast, 0, kLast, 1}, 0},
        RunCase{"HomeAtZeroStaysAfterTheWrap", {kLast, 0, 0, 1}, 0},
        RunCase{"HoleAfterTheWrap", {kLast - 1, kLast, kLast, 0, kLast, 0}, 3},
        RunCase{"HomesAfterTheHoleStayAcrossTheEnd", {kLast - 1, kLast, kLast, kLast}, 0}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST_F(SkinWindowTableTest, GrowthKeepsEveryKeyAndItsValue) {
  // Many keys sharing few homes, so that long runs wrap and are rebuilt by every growth.
  for (size_t home : {kLast, size_t{0}, size_t{1}, size_t{128}}) {
    for (Key key : KeysHomingAt(home, 150)) Add(key);
  }
  EXPECT_GT(table.Capacity(), kCapacity);
  EXPECT_LE(table.Size() * 2, table.Capacity());
  ExpectHolds();
  std::vector<Key> removed;
  size_t i = 0;
  for (auto it = model.begin(); it != model.end(); ++i) {
    if (i % 3 == 0) {
      removed.push_back(*it);
      table.Remove(*it);
      it = model.erase(it);
    } else {
      ++it;
    }
  }
  ExpectHolds(removed);
}

TEST_F(SkinWindowTableTest, FailedGrowthLeavesTheTableAsItWas) {
  TestHeap::failNext = true;
  EXPECT_FALSE(table.Add(4, Record{4}));
  EXPECT_EQ(table.Capacity(), 0u);
  EXPECT_EQ(table.Find(4), nullptr);

  for (Key key : KeysHomingAt(kLast, kCapacity / 2)) Add(key);
  ASSERT_EQ(table.Capacity(), kCapacity);
  const Key extra = KeysHomingAt(0, 1)[0];
  TestHeap::failNext = true;
  EXPECT_FALSE(table.Add(extra, Record{extra}));
  EXPECT_EQ(table.Capacity(), kCapacity);
  EXPECT_EQ(table.Find(extra), nullptr);
  ExpectHolds();
  Add(extra);
  ExpectHolds();
}

}  // namespace
