/*
 * Tests PlanBatch, which turns rows of current name and proposal into a verdict for each row and
 * an ordered list of rename steps. The helpers build rows that view test-owned strings and a
 * folder listing. They also run the steps on a fake file system that never overwrites and compare
 * the result with the renames the verdicts promise. Cases cover verdicts, their texts, chain and
 * cycle order through temporary names, case folding, random folders and long inputs.
 */
#include "pipeline/batch_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

#include "ends_in_time.h"
#include "fake_file_system.h"
#include "four_byte_characters.h"
#include "text/name_case.h"

namespace {

using Strings = std::vector<std::string>;
using V = Verdict;

const std::string kFolder = "C:\\f\\";

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Rows viewing the texts of `pairs`, which must outlive them.
std::vector<PlanRow> Rows(const Pairs& pairs) {
  // Each row's third field is its position in `pairs`.
  std::vector<PlanRow> rows;
  for (const auto& [name, proposal] : pairs) rows.push_back({name, proposal, rows.size()});
  return rows;
}
// Deleted so that a temporary vector of pairs cannot be passed, since the rows would view its
// strings after it is destroyed.
std::vector<PlanRow> Rows(Pairs&& pairs) = delete;

// The folder's items: the rows' names (but for `gone`) and `others`.
Strings FolderOf(const std::vector<PlanRow>& rows, Strings others, const Strings& gone = {}) {
  // A name listed in `gone` is left out, so its row refers to no item.
  for (const PlanRow& row : rows) {
    if (std::find(gone.begin(), gone.end(), row.name) == gone.end()) others.emplace_back(row.name);
  }
  return others;
}

// Carries the plan out over a fake that never overwrites: every step must succeed. Returns
// the folder's names afterwards, sorted.
Strings Perform(const BatchPlan& plan, const Strings& items) {
  FakeFileSystem files;
  files.AddFolder("C:\\f");
  for (const std::string& item : items) files.AddFile(kFolder + item);
  // Steps run in plan order, and every one must succeed, so an order that would overwrite a name,
  // or a missing temporary step, fails here.
  for (const RenameStep& step : plan.steps) {
    EXPECT_TRUE(NewNameAllowed(step.to)) << step.to;
    EXPECT_TRUE(files.Rename(kFolder + step.from, kFolder + step.to))
        << step.from << " -> " << step.to;
  }
  Strings names = files.Names(kFolder);
  std::sort(names.begin(), names.end());
  return names;
}

// What the folder should hold: each row that goes under its proposal, every other item as is.
Strings Expected(const std::vector<PlanRow>& rows, const BatchPlan& plan, Strings items) {
  // Only rows with the Goes verdict move; an item whose row does not go, or that has no row, keeps
  // its name.
  for (size_t i = 0; i < rows.size(); ++i) {
    if (plan.verdicts[i].verdict != Verdict::Goes) continue;
    auto item = std::find(items.begin(), items.end(), rows[i].name);
    if (item != items.end()) *item = rows[i].proposal;
  }
  std::sort(items.begin(), items.end());
  return items;
}

std::vector<Verdict> VerdictsOf(const BatchPlan& plan) {
  std::vector<Verdict> verdicts;
  for (const RowVerdict& v : plan.verdicts) verdicts.push_back(v.verdict);
  return verdicts;
}

Strings TextsOf(const BatchPlan& plan) {
  Strings texts;
  for (const RowVerdict& v : plan.verdicts) texts.push_back(VerdictText(v));
  return texts;
}

}  // namespace

TEST(BatchPlan, DecidesEachRowAndCarriesOutTheRowsThatGo) {
  const std::string long255(255, 'x'), long256(256, 'x');
  // Over 255 bytes: 128 units of two-byte characters; 128, 255 and 256 units of characters
  // beyond the BMP, two units each.
  std::string han128, emoji64, emoji127, emoji128;
  // The length limit counts UTF-16 units, not bytes. han128 is 256 bytes but 128 units and goes,
  // and emoji64 is 256 bytes and 128 units. emoji127 plus "x" is 255 units and goes, while
  // emoji128, at 256 units, is too long.
  for (int i = 0; i < 128; ++i) han128 += "汉";
  for (int i = 0; i < 64; ++i) emoji64 += kEmoji;
  for (int i = 0; i < 127; ++i) emoji127 += kEmoji;
  emoji128 = emoji127 + kEmoji;
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> rows;
    Strings others;  // items of the folder that are not rows
    Strings gone;    // rows whose item is not in the folder
    // Expected verdicts, one for each row in its order.
    std::vector<Verdict> verdicts;
  } cases[] = {
      {"plain renames", {{"a.txt", "1.txt"}, {"b.txt", "2.txt"}}, {}, {}, {V::Goes, V::Goes}},
      {"the same proposal",
       {{"a", "x"}, {"b", "y"}, {"c", "x"}},
       {},
       {},
       {V::SameAsRow, V::Goes, V::SameAsRow}},
      {"the same proposal in another case",
       {{"a", "X.txt"}, {"b", "x.TXT"}},
       {},
       {},
       {V::SameAsRow, V::SameAsRow}},
      {"an item that stays", {{"a.txt", "c.txt"}}, {"C.TXT"}, {}, {V::Taken}},
      {"the name itself, and a case-only rename",
       {{"a.txt", "a.txt"}, {"b.txt", "B.txt"}},
       {},
       {},
       {V::Unchanged, V::Goes}},
      {"refused names",
       {{"a", "x\\y"}, {"b", "nul.txt"}, {"c", "a?b"}, {"d", ".."}},
       {},
       {},
       {V::Illegal, V::Illegal, V::Illegal, V::Illegal}},
      {"255 UTF-16 units and more",
       {{"a", long255},
        {"b", long256},
        {"c", han128},
        {"d", emoji64},
        {"e", emoji127 + "x"},
        {"f", emoji128}},
       {},
       {},
       {V::Goes, V::TooLong, V::Goes, V::Goes, V::Goes, V::TooLong}},
      {"an item that is gone, whose name another row takes",
       {{"ghost", "x"}, {"a", "ghost"}},
       {},
       {"ghost"},
       {V::ItemGone, V::Goes}},
      {"a proposal shared with a row whose item is gone",
       {{"a", "x"}, {"ghost", "X"}},
       {},
       {"ghost"},
       {V::Goes, V::ItemGone}},
      {"two rows of one item", {{"a", "x"}, {"A", "y"}}, {}, {"A"}, {V::Goes, V::ItemGone}},
      {"a chain in any row order",
       {{"a", "b"}, {"c", "d"}, {"b", "c"}},
       {},
       {},
       {V::Goes, V::Goes, V::Goes}},
      {"a chain blocked at its end",
       {{"a", "b"}, {"b", "c"}, {"c", "d"}},
       {"d"},
       {},
       {V::Taken, V::Taken, V::Taken}},
      {"a chain onto a row that keeps its name",
       {{"a", "b"}, {"b", "b"}},
       {},
       {},
       {V::Taken, V::Unchanged}},
      {"a chain onto a refused row", {{"a", "b"}, {"b", "c:d"}}, {}, {}, {V::Taken, V::Illegal}},
      {"a swap", {{"a", "b"}, {"b", "a"}}, {}, {}, {V::Goes, V::Goes}},
      {"a three-cycle", {{"a", "b"}, {"b", "c"}, {"c", "a"}}, {}, {}, {V::Goes, V::Goes, V::Goes}},
      {"a cycle and a chain into it",
       {{"a", "b"}, {"b", "a"}, {"c", "a"}},
       {},
       {},
       {V::Taken, V::SameAsRow, V::SameAsRow}},
      {"a cycle beside a chain, and one of case-only names",
       {{"a", "b"}, {"b", "a"}, {"c", "d"}, {"d", "e"}, {"x", "Y"}, {"y", "X"}},
       {},
       {},
       {V::Goes, V::Goes, V::Goes, V::Goes, V::Goes, V::Goes}},
      {"temporary names that an item has or a row proposes",
       {{"a", "b"}, {"b", "a"}, {"c", "~vr-2-a"}, {"d", "e"}, {"e", "d"}},
       {"~VR-1-a", "~vr-3-d"},
       {},
       {V::Goes, V::Goes, V::Goes, V::Goes, V::Goes}},
      {"a swap of the longest names", {{long255, "x"}, {"x", long255}}, {}, {}, {V::Goes, V::Goes}},
      {"case-only renames in several scripts",
       {{"ä.txt", "Ä.txt"}, {"α", "Α"}, {"д", "Д"}, {"ａ", "Ａ"}},
       {},
       {},
       {V::Goes, V::Goes, V::Goes, V::Goes}},
  };
  // Each case checks the verdicts, then checks that carrying out the steps on the folder leaves
  // exactly the promised names.
  for (const auto& c : cases) {
    const std::vector<PlanRow> rows = Rows(c.rows);
    const Strings items = FolderOf(rows, c.others, c.gone);
    const BatchPlan plan = PlanBatch(rows, items);
    EXPECT_EQ(VerdictsOf(plan), c.verdicts) << c.what;
    EXPECT_EQ(Perform(plan, items), Expected(rows, plan, items)) << c.what;
  }
}

TEST(BatchPlan, SaysWhyInTheProgramsTexts) {
  const std::string tooLong(300, 'k');
  // The third field is what the texts cite. A row sharing its proposal names the other row's field
  // plus one, so "a" (4) and "b" (9) cite 第10行 and 第5行. "i" is Taken because "j" is an item with
  // no row.
  const std::vector<PlanRow> rows = {{"a", "x", 4},  {"b", "x", 9},     {"c", "c", 10},
                                     {"d", "e", 11}, {"e", "f:g", 12},  {"gone", "h", 13},
                                     {"i", "j", 14}, {"k", tooLong, 15}};
  const BatchPlan plan = PlanBatch(rows, {"a", "b", "c", "d", "e", "i", "j", "k"});
  EXPECT_EQ(TextsOf(plan),
            (Strings{"新名字和第10行的相同", "新名字和第5行的相同", "和原名相同", "新名字已被占用",
                     "新名字不合法", "原项目已不存在", "新名字已被占用", "新名字太长"}));
}

// A chain runs from its free end. A cycle moves its first row aside to "~vr-" plus a counter and
// its name, runs the rest backwards, then moves the temporary name home. When carrying the name
// would make the temporary too long, only "~vr-" and the counter are used: 252 plus the six bytes
// of "~vr-1-" exceeds 255.
TEST(BatchPlan, OrdersChainsAndBreaksCyclesThroughAShortTemporaryName) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> rows;
    std::vector<std::pair<std::string, std::string>> steps;
  } cases[] = {
      {"a chain frees each name first",
       {{"a", "b"}, {"b", "c"}, {"c", "d"}},
       {{"c", "d"}, {"b", "c"}, {"a", "b"}}},
      {"a swap", {{"a", "b"}, {"b", "a"}}, {{"a", "~vr-1-a"}, {"b", "a"}, {"~vr-1-a", "b"}}},
      {"a three-cycle",
       {{"a", "b"}, {"b", "c"}, {"c", "a"}},
       {{"a", "~vr-1-a"}, {"c", "a"}, {"b", "c"}, {"~vr-1-a", "b"}}},
      {"a name too long to carry",
       {{std::string(252, 'n'), "m"}, {"m", std::string(252, 'n')}},
       {{std::string(252, 'n'), "~vr-1"}, {"m", std::string(252, 'n')}, {"~vr-1", "m"}}},
  };
  for (const auto& c : cases) {
    const std::vector<PlanRow> rows = Rows(c.rows);
    const BatchPlan plan = PlanBatch(rows, FolderOf(rows, {}));
    std::vector<std::pair<std::string, std::string>> steps;
    for (const RenameStep& step : plan.steps) steps.emplace_back(step.from, step.to);
    EXPECT_EQ(steps, c.steps) << c.what;
  }
}

// Step 0 is the plain rename of "z". The swap takes three steps, and row 1 is finished only by its
// last step, out of the temporary name.
TEST(BatchPlan, EachStepNamesTheRowItCarriesOut) {
  const Pairs pairs = {{"z", "q"}, {"a", "b"}, {"b", "a"}};
  const BatchPlan plan = PlanBatch(Rows(pairs), {"z", "a", "b"});
  ASSERT_EQ(plan.steps.size(), 4u);
  EXPECT_EQ(plan.steps[0].row, 0u);
  EXPECT_TRUE(plan.steps[0].completesRow);
  EXPECT_EQ(plan.steps[1].row, 1u);  // "a" steps aside
  EXPECT_FALSE(plan.steps[1].completesRow);
  EXPECT_EQ(plan.steps[2].row, 2u);
  EXPECT_EQ(plan.steps[3].row, 1u);
  EXPECT_TRUE(plan.steps[3].completesRow);
}

// Skipped when SameNameOnDisk does not fold "ä" and "Ä". With folding, the item "ä.txt" takes the
// proposal "Ä.txt", and "д" to "b" with "b" to "Д" form a swap. "Σ.txt" to "σ.TXT" is a case-only
// rename in one step.
TEST(BatchPlan, FoldsLetterCaseBeyondAsciiAsTheFileSystemDoes) {
  if (!SameNameOnDisk("ä", "Ä")) GTEST_SKIP() << "the name rule folds ASCII letters only";
  const Pairs stayingPairs = {{"a.txt", "Ä.txt"}};
  const std::vector<PlanRow> staying = Rows(stayingPairs);
  EXPECT_EQ(VerdictsOf(PlanBatch(staying, {"a.txt", "ä.txt"})), (std::vector{V::Taken}));
  const Pairs swapPairs = {{"д", "b"}, {"b", "Д"}, {"Σ.txt", "σ.TXT"}};
  const std::vector<PlanRow> swap = Rows(swapPairs);
  const BatchPlan plan = PlanBatch(swap, {"д", "b", "Σ.txt"});
  EXPECT_EQ(VerdictsOf(plan), (std::vector{V::Goes, V::Goes, V::Goes}));
  EXPECT_EQ(plan.steps.size(), 4u);  // the swap through a temporary name, the case-only rename
}

// Random folders and proposals: carried out in order over a file system that never
// overwrites, the steps rename exactly the rows that go, each to its proposal, and every other
// item keeps its name.
TEST(BatchPlan, StepsRenameExactlyTheRowsThatGo) {
  // The pool mixes letter-case variants and names shaped like temporary names, so collisions with
  // both are common.
  const Strings pool = {"a",     "b",     "c",     "d",     "e",     "A",       "B",    "x.txt",
                        "y.txt", "X.TXT", "第1集", "第2集", "第3集", "~vr-1-a", "~vr-1"};
  const Strings refused = {"a?b", "nul", std::string(256, 'z')};
  // A fixed seed makes every round repeatable, so a failing round number can be rerun.
  std::mt19937 random(2026);
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  for (int round = 0; round < 3000; ++round) {
    // Items: distinct names on disk.
    Strings items;
    for (const std::string& name : pool) {
      // Pool names equal on disk to an item already kept are skipped, keeping the folder's items
      // distinct.
      const bool taken = std::any_of(items.begin(), items.end(), [&](const std::string& item) {
        return SameNameOnDisk(item, name);
      });
      if (!taken && pick(2)) items.push_back(name);
    }
    std::vector<PlanRow> rows;
    // A deque keeps references to its elements valid across emplace_back, so earlier rows still
    // view their proposals.
    std::deque<std::string> proposals;  // the texts the rows view
    for (const std::string& item : items) {
      // About one item in four gets no row, and about one proposal in twenty is a refused name.
      if (pick(4) == 0) continue;
      std::string proposal =
          pick(20) == 0 ? refused[pick(refused.size())] : pool[pick(pool.size())];
      rows.push_back({item, proposals.emplace_back(std::move(proposal)), rows.size()});
    }
    // In about one round in five, a row whose item is not in the folder.
    if (pick(5) == 0) rows.push_back({"gone", pool[pick(pool.size())], rows.size()});
    // Shuffled so the plan cannot rely on row order matching the folder's.
    std::shuffle(rows.begin(), rows.end(), random);
    const BatchPlan plan = PlanBatch(rows, items);
    ASSERT_EQ(Perform(plan, items), Expected(rows, plan, items)) << "round " << round;
  }
}

TEST(BatchPlan, LongChainsAndCyclesArePlannedInLinearTime) {
  constexpr size_t kRows = 100000;
  Strings names;
  // Names run from "0" to "100000"; the items are all but the last, so the chain ends in a free
  // name and the cycle closes on "0".
  for (size_t i = 0; i <= kRows; ++i) names.push_back(std::to_string(i));
  const Strings items(names.begin(), names.end() - 1);
  std::vector<PlanRow> chain, cycle;
  for (size_t i = 0; i < kRows; ++i) {
    chain.push_back({names[i], names[i + 1], i});
    cycle.push_back({names[i], names[(i + 1) % kRows], i});
  }
  BatchPlan chained, cycled;
  EXPECT_TRUE(EndsWithin(10, [&] {
    chained = PlanBatch(chain, items);
    cycled = PlanBatch(cycle, items);
  }));
  ASSERT_EQ(chained.steps.size(), kRows);
  // The chain starts at its free end, "99999" to "100000", and ends with "0" to "1".
  EXPECT_EQ(chained.steps.front().from, std::to_string(kRows - 1));
  EXPECT_EQ(chained.steps.back().to, "1");
  ASSERT_EQ(cycled.steps.size(), kRows + 1);
  // One temporary name breaks the cycle: "0" steps aside, "99999" takes "0", and the temporary
  // becomes "1" last, giving kRows plus one steps.
  EXPECT_EQ(cycled.steps.front().to, "~vr-1-0");
  EXPECT_EQ(cycled.steps[1].from, std::to_string(kRows - 1));
  EXPECT_EQ(cycled.steps.back().to, "1");
}
