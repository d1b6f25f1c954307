/*
 * Tests PreviewRows on its own, with no handlers or form: rows are filled from a listing, given
 * proposals by rules applied fresh or composed, taken back step by step, checked, sorted, moved
 * and finally marked. Each rule is a function from a RenameItem to a new name, and an empty result
 * declines that row. Shown proposals hide unchecked rows, while each row keeps its proposal and
 * check through sorts and moves. The last test applies random steps and replays the resulting plan
 * on a fake file system, so red marks and actual renames must agree.
 */
#include "pipeline/preview_rows.h"

#include <gtest/gtest.h>

#include <random>

#include "fake_file_system.h"
#include "ops/add/sequence_number.h"

namespace {

using Strings = std::vector<std::string>;

// Only the name is set, so every other ListedItem field keeps its default.
std::vector<ListedItem> Files(const Strings& names) {
  std::vector<ListedItem> listing;
  for (const std::string& name : names) listing.push_back({name});
  return listing;
}

PreviewRows Filled(const Strings& names) {
  PreviewRows rows;
  rows.Fill(Files(names));
  return rows;
}

Strings Names(const PreviewRows& rows) {
  Strings names;
  for (const PreviewRow& row : rows.rows()) names.push_back(row.name);
  return names;
}

// Goes through ShownProposal rather than the stored proposal, so an unchecked row reads as empty
// here.
Strings Shown(const PreviewRows& rows) {
  Strings shown;
  for (size_t i = 0; i < rows.size(); ++i) shown.push_back(rows.ShownProposal(i));
  return shown;
}

std::vector<bool> Checks(const PreviewRows& rows) {
  std::vector<bool> checks;
  for (const PreviewRow& row : rows.rows()) checks.push_back(row.checked);
  return checks;
}

// Appends `tag` before nothing else: the whole name the rule receives, then the tag.
RenameRule Append(const std::string& tag, const std::string& declined = "") {
  return [=](const RenameItem& item) {
    // An empty `declined` never matches, so the rule then renames every row; otherwise it returns
    // an empty string, which is how a rule declines a row.
    if (!declined.empty() && item.name.find(declined) != std::string::npos) return std::string();
    return item.name + tag;
  };
}

// With an empty argument the tests below show two-digit padding starting at 01.
const RenameRule kNumber = AddSequenceNumberOperation("").rule;

}  // namespace

TEST(PreviewRows, NumbersTheCheckedRowsInRowOrder) {
  {  // an unchecked row is skipped by the numbering and shows nothing
    PreviewRows rows = Filled({"a.txt", "b.txt", "c.txt"});
    rows.SetChecked(1, false);
    // Passing false makes this a fresh step from the names, not one composed on earlier proposals.
    rows.ApplyStep(kNumber, false);
    EXPECT_EQ(Shown(rows), (Strings{"01a.txt", "", "02c.txt"}));
  }
  std::vector<ListedItem> skipped = Files({"a.txt", "b.md", "c.txt"});
  // Marking b.md as not shown keeps it out of the rows, as the next block's Names check shows.
  skipped[1].shown = false;
  {  // every row checked in the order of the fill: the listing's places, gap included
    PreviewRows rows;
    rows.Fill(skipped);
    rows.ApplyStep(kNumber, false);
    EXPECT_EQ(Names(rows), (Strings{"a.txt", "c.txt"}));
    EXPECT_EQ(Shown(rows), (Strings{"01a.txt", "03c.txt"}));
  }
  {  // reordered: the rows are counted as they stand
    PreviewRows rows;
    rows.Fill(skipped);
    rows.SortBy(SortKey::Name);
    // The second sort by the same key reverses it, giving c then a; the numbering then counts 01,
    // 02 with no gap for b.md.
    rows.SortBy(SortKey::Name);
    rows.ApplyStep(kNumber, false);
    EXPECT_EQ(Shown(rows), (Strings{"01c.txt", "02a.txt"}));
  }
  {  // the count is of the checked rows: 99 of 100 pad to two digits
    Strings names;
    for (int i = 0; i < 100; ++i) names.push_back("n" + std::to_string(1000 + i));
    PreviewRows rows = Filled(names);
    // With all 100 rows checked the count is 100; unchecking row 0 leaves 99, so row 1 becomes 01
    // and row 99 becomes 99, both in two digits.
    EXPECT_EQ(rows.StepItems(false)[0].count, 100);
    rows.SetChecked(0, false);
    rows.ApplyStep(kNumber, false);
    EXPECT_EQ(rows.ShownProposal(1), "01n1001");
    EXPECT_EQ(rows.ShownProposal(99), "99n1099");
  }
}

TEST(PreviewRows, ItemsCarryTheRowsKindAndStartFromTheShownProposalWhenComposing) {
  PreviewRows rows;
  std::vector<ListedItem> listing = Files({"a.txt", "dir.v1"});
  listing[1].folder = true;
  rows.Fill(listing);
  // Each item gets ".md" appended, which gives composed items a new extension.
  rows.ApplyStep(Append(".md"), false);
  const std::vector<RenameItem> fresh = rows.StepItems(false);
  EXPECT_EQ(fresh[0].stem, "a");
  EXPECT_EQ(fresh[0].extension, ".txt");
  // A folder's whole name is its stem, so "dir.v1" is not split at its dot.
  EXPECT_EQ(fresh[1].stem, "dir.v1");
  EXPECT_TRUE(fresh[1].folder);
  // Composing starts from the proposal: "a.txt.md" now has the extension ".md", while the folder's
  // extension stays empty.
  const std::vector<RenameItem> composed = rows.StepItems(true);
  EXPECT_EQ(composed[0].name, "a.txt.md");
  EXPECT_EQ(composed[0].extension, ".md");
  EXPECT_EQ(composed[1].name, "dir.v1.md");
  EXPECT_EQ(composed[1].extension, "");
}

TEST(PreviewRows, ComposedStepsAndStepBack) {
  PreviewRows rows = Filled({"a", "b", "c"});
  struct Step {
    const char* what;
    enum { Compose, Fresh, Back, Refill } action;
    RenameRule rule;
    Strings shown;
    int steps;
    std::string title;
  } steps[] = {
      {"a first composed step",
       Step::Compose,
       Append("-1"),
       {"a-1", "b-1", "c-1"},
       1,
       "更名后的效果（第1步）"},
      {"a declined row keeps its proposal",
       Step::Compose,
       Append("-2", "b"),
       {"a-1-2", "b-1", "c-1-2"},
       2,
       "更名后的效果（第2步）"},
      {"back one step", Step::Back, {}, {"a-1", "b-1", "c-1"}, 1, "更名后的效果（第1步）"},
      {"back to the names", Step::Back, {}, {"", "", ""}, 0, "更名后的效果"},
      {"nothing left to take back", Step::Back, {}, {"", "", ""}, 0, "更名后的效果"},
      {"not composing: a declined row has none",
       Step::Fresh,
       Append("-3", "b"),
       {"a-3", "", "c-3"},
       0,
       "更名后的效果"},
      {"composing on that base",
       Step::Compose,
       Append("-4"),
       {"a-3-4", "b-4", "c-3-4"},
       1,
       "更名后的效果（第1步）"},
      {"back to the base", Step::Back, {}, {"a-3", "", "c-3"}, 0, "更名后的效果"},
      {"composing again",
       Step::Compose,
       Append("-5"),
       {"a-3-5", "b-5", "c-3-5"},
       1,
       "更名后的效果（第1步）"},
      {"a new operation without composing starts again",
       Step::Fresh,
       Append("-6"),
       {"a-6", "b-6", "c-6"},
       0,
       "更名后的效果"},
      {"composing",
       Step::Compose,
       Append("-7"),
       {"a-6-7", "b-6-7", "c-6-7"},
       1,
       "更名后的效果（第1步）"},
      {"filling clears the steps", Step::Refill, {}, {"", "", ""}, 0, "更名后的效果"},
  };
  for (const Step& step : steps) {
    // Records the step count before the action, because StepBack must return true only when there
    // was a step to take back.
    const int before = rows.Steps();
    switch (step.action) {
      case Step::Compose:
        rows.ApplyStep(step.rule, true);
        break;
      case Step::Fresh:
        rows.ApplyStep(step.rule, false);
        break;
      case Step::Back:
        EXPECT_EQ(rows.StepBack(), before > 0) << step.what;
        break;
      case Step::Refill:
        // Refilling with the same names still drops every proposal and step.
        rows.Fill(Files({"a", "b", "c"}));
        break;
    }
    EXPECT_EQ(Shown(rows), step.shown) << step.what;
    EXPECT_EQ(rows.Steps(), step.steps) << step.what;
    EXPECT_EQ(rows.ProposalColumnTitle(), step.title) << step.what;
  }
}

TEST(PreviewRows, StepBackFollowsReorderedRowsAndSparesUncheckedOnes) {
  PreviewRows rows = Filled({"a", "b", "c"});
  rows.ApplyStep(Append("-1"), true);
  rows.SetChecked(1, false);
  // Because b takes no part, its "b-1" from the first step survives this composed step.
  rows.ApplyStep(Append("-2"), true);  // "b" takes no part and keeps its proposal, hidden
  EXPECT_EQ(Shown(rows), (Strings{"a-1-2", "", "c-1-2"}));
  rows.SortBy(SortKey::Name);
  rows.SortBy(SortKey::Name);  // c, b, a
  // Taking a step back finds each row's earlier proposal by row, not by position, so after the
  // reverse sort c and a get their "-1" values back.
  EXPECT_TRUE(rows.StepBack());
  EXPECT_EQ(Names(rows), (Strings{"c", "b", "a"}));
  EXPECT_EQ(Shown(rows), (Strings{"c-1", "", "a-1"}));
  rows.SetChecked(1, true);
  EXPECT_EQ(Shown(rows), (Strings{"c-1", "b-1", "a-1"}));
  rows.SetChecked(1, false);
  // A fresh step gives the unchecked b no proposal, so checking it again shows empty rather than
  // its old "b-1".
  rows.ApplyStep(Append("-3"), false);  // every row starts again from its name
  rows.SetChecked(1, true);
  EXPECT_EQ(Shown(rows), (Strings{"c-3", "", "a-3"}));
}

TEST(PreviewRows, CheckBoxes) {
  PreviewRows rows = Filled({"a", "b", "c", "d"});
  EXPECT_EQ(Checks(rows), (std::vector<bool>{true, true, true, true}));
  // Only rows 1 and 3 flip.
  rows.ToggleChecks({1, 3});
  EXPECT_EQ(Checks(rows), (std::vector<bool>{true, false, true, false}));
  rows.InvertChecks();
  EXPECT_EQ(Checks(rows), (std::vector<bool>{false, true, false, true}));
  rows.CheckAll(false);
  EXPECT_EQ(Checks(rows), (std::vector<bool>{false, false, false, false}));
  rows.CheckAll(true);
  // "a" has none, "b" its own name, "c" a case-only change, "d" a new name.
  rows.ApplyStep(
      [](const RenameItem& item) -> std::string {
        if (item.name == "a") return "";
        return item.name == "b" ? "b" : item.name == "c" ? "C" : "e";
      },
      false);
  rows.SetChecked(3, false);
  // Leaves checked only rows whose proposal differs from their name: "a" (none) and "b" (its own
  // name) are unchecked, "c" (case only) stays, and "d" is checked again even though it was
  // unchecked before.
  rows.CheckOnlyRowsThatChange();
  EXPECT_EQ(Checks(rows), (std::vector<bool>{false, false, true, true}));
}

TEST(PreviewRows, SortsByNameTimeAndSizeKeepingProposalsAndChecks) {
  // The expected orders show that the third number is the time key and the fourth the size, with
  // "b" smallest at 0.
  std::vector<ListedItem> listing = {{"第10集.mp4", false, 300, 5},
                                     {"第2集.mp4", false, 100, 7},
                                     {"第1集.mp4", false, 200, 7},
                                     {"b", true, 100, 0}};
  PreviewRows rows;
  rows.Fill(listing);
  rows.ApplyStep(Append("!"), false);
  rows.SetChecked(1, false);
  struct Case {
    SortKey key;
    Strings names;
  } cases[] = {
      {SortKey::Name, {"b", "第1集.mp4", "第2集.mp4", "第10集.mp4"}},
      {SortKey::Name, {"第10集.mp4", "第2集.mp4", "第1集.mp4", "b"}},
      {SortKey::Name, {"b", "第1集.mp4", "第2集.mp4", "第10集.mp4"}},
      {SortKey::Time, {"第2集.mp4", "b", "第1集.mp4", "第10集.mp4"}},  // ties: order of the fill
      {SortKey::Time, {"第10集.mp4", "第1集.mp4", "b", "第2集.mp4"}},
      {SortKey::Size, {"b", "第10集.mp4", "第2集.mp4", "第1集.mp4"}},
      {SortKey::Size, {"第1集.mp4", "第2集.mp4", "第10集.mp4", "b"}},
      {SortKey::Name, {"b", "第1集.mp4", "第2集.mp4", "第10集.mp4"}},
  };
  // Sorting by the same key twice reverses the whole order, ties included: by time, 第2集 comes
  // before b ascending and after it descending. A new key starts ascending.
  for (const Case& c : cases) {
    rows.SortBy(c.key);
    EXPECT_EQ(Names(rows), c.names);
    for (const PreviewRow& row : rows.rows()) {
      EXPECT_EQ(row.proposal, row.name + "!");
      // Checks follow the rows: only 第2集 stays unchecked wherever it lands.
      EXPECT_EQ(row.checked, row.name != "第2集.mp4") << row.name;
    }
  }
}

TEST(PreviewRows, MovesSelectedRowsByOne) {
  PreviewRows rows = Filled({"a", "b", "c", "d", "e"});
  rows.ApplyStep(Append("!"), false);
  rows.SetChecked(2, false);
  // Row 0 cannot rise, so it stays at 0, while c and e move up one each; the result gives each
  // selected row's new index.
  EXPECT_EQ(rows.MoveUp({0, 2, 4}), (std::vector<size_t>{0, 1, 3}));
  EXPECT_EQ(Names(rows), (Strings{"a", "c", "b", "e", "d"}));
  // e at 3 is blocked by d, which is selected and already last, so only c moves: a,b,c,e,d with
  // indexes {2,3,4}.
  EXPECT_EQ(rows.MoveDown({1, 3, 4}), (std::vector<size_t>{2, 3, 4}));
  EXPECT_EQ(Names(rows), (Strings{"a", "b", "c", "e", "d"}));
  EXPECT_EQ(rows.MoveDown({2}), (std::vector<size_t>{3}));
  EXPECT_EQ(Names(rows), (Strings{"a", "b", "e", "c", "d"}));
  EXPECT_EQ(Shown(rows), (Strings{"a!", "b!", "e!", "", "d!"}));
  rows.SortBy(SortKey::Name);  // after a move the same key sorts ascending again
  EXPECT_EQ(Names(rows), (Strings{"a", "b", "c", "d", "e"}));
}

TEST(PreviewRows, MarksSayWhyAndCountTheRowsRenamed) {
  PreviewRows rows;
  // "taken" is a folder item that is not a row, so d's proposal collides with it.
  rows.Fill(Files({"a", "b", "c", "d", "gone"}), {"taken"});
  rows.ApplyStep(
      [](const RenameItem& item) -> std::string {
        if (item.name == "a") return "x";
        if (item.name == "b") return "c";      // "c" is unchecked: its item stays
        if (item.name == "d") return "taken";  // an item outside the listing
        return "";
      },
      false);
  rows.SetChecked(2, false);
  rows.SortBy(SortKey::Name);
  rows.SortBy(SortKey::Name);  // gone, d, c, b, a
  std::vector<std::string> folder = rows.FolderItems();
  // Dropping "gone" from the folder passed to Mark makes that row red even though it proposes
  // nothing.
  folder.erase(std::find(folder.begin(), folder.end(), "gone"));
  const MarkCounts counts = rows.Mark(folder);
  EXPECT_EQ(counts.renamed, 1u);
  // Only a→x goes, giving 1 renamed; gone, d and b are red, and b is red because the unchecked c
  // keeps its name.
  EXPECT_EQ(counts.red, 3u);
  Strings texts;
  for (const PreviewRow& row : rows.rows()) texts.push_back(VerdictText(row.verdict));
  EXPECT_EQ(texts, (Strings{"原项目已不存在", "新名字已被占用", "", "新名字已被占用", ""}));

  rows.ApplyStep([](const RenameItem& item) { return item.name == "a" ? "x" : "x" + item.name; },
                 false);
  rows.SetChecked(2, true);
  // Composing "x" onto every checked row gives all five the same name.
  rows.ApplyStep([](const RenameItem&) { return std::string("x"); }, true);
  rows.Mark();
  // The texts count rows from 1: row 0 names the second row, and row 1 names the first.
  EXPECT_EQ(VerdictText(rows[0].verdict), "新名字和第2行的相同");
  EXPECT_EQ(VerdictText(rows[1].verdict), "新名字和第1行的相同");
}

// The rows marked red are exactly the rows an execute of the plan leaves unrenamed, after
// composed steps, unchecked rows and reordering.
TEST(PreviewRows, RedRowsAreExactlyTheRowsNotRenamed) {
  // The pool mixes case variants, a Chinese name and "a?b" so that duplicate, case-only and
  // refused names all occur.
  const Strings pool = {"a", "b", "c", "d", "A", "x.txt", "X.TXT", "第1集", "第2集", "a?b"};
  // A fixed seed makes all 500 rounds repeat the same way on every run.
  std::mt19937 random(22);
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  for (int round = 0; round < 500; ++round) {
    Strings names = {"a", "b", "c", "d", "x.txt", "第1集"};
    std::shuffle(names.begin(), names.end(), random);
    // Keeps between 2 and 6 of the names.
    names.resize(2 + pick(5));
    PreviewRows rows;
    rows.Fill(Files(names));
    for (int step = 0; step < 3; ++step) {
      const std::string target = pool[pick(pool.size())];
      const size_t declines = pick(3);
      rows.ApplyStep(
          [&](const RenameItem& item) {
            // One row, chosen by its index, is declined and the rest get `target` prepended, so
            // collisions between rows are likely.
            return item.index == static_cast<int>(declines) ? std::string() : target + item.name;
          },
          pick(2));
      if (pick(2))
        rows.ApplyStep(
            [&](const RenameItem& item) {
              // Even rows propose their own name, so they are not renamed; odd rows take a random
              // pool name.
              return item.index % 2 ? pool[pick(pool.size())] : item.name;
            },
            pick(2));
      rows.SetChecked(pick(rows.size()), pick(2));
      if (pick(2)) rows.SortBy(pick(2) ? SortKey::Name : SortKey::Size);
      if (pick(3) == 0) rows.StepBack();
    }
    rows.Mark();
    const PreviewPlan planned = rows.Plan(rows.FolderItems());
    FakeFileSystem files;
    files.AddFolder("C:\\f");
    // Each file's content is its original name, so after the renames the content shows which item
    // ended up where.
    for (const std::string& name : names) files.AddFile("C:\\f\\" + name, name);
    for (const RenameStep& step : planned.plan.steps) {
      // Every step of the plan must succeed on the fake, including steps through temporary names
      // for swaps and cycles.
      ASSERT_TRUE(files.Rename("C:\\f\\" + step.from, "C:\\f\\" + step.to));
    }
    for (const PreviewRow& row : rows.rows()) {
      const bool red = row.verdict.verdict != Verdict::Goes;
      // A row counts as renamed only if it is checked, has a proposal and is not red.
      const bool renamed = row.checked && !row.proposal.empty() && !red;
      EXPECT_EQ(files.Content("C:\\f\\" + (renamed ? row.proposal : row.name)), row.name)
          << "round " << round;
      // Red must be exactly the checked rows with a proposal that were not renamed, with no row
      // flagged that still goes.
      EXPECT_EQ(red, row.checked && !row.proposal.empty() && !renamed) << "round " << round;
    }
    // Renames neither merge nor create items, so the folder holds as many as were filled.
    EXPECT_EQ(files.Names("C:\\f").size(), names.size());
  }
}
