// The red rows of the preview: which rows an execute will not rename, over the folder's names.
#include <gtest/gtest.h>

#include <algorithm>

#include "ends_in_time.h"
#include "handlers/commands.h"
#include "pipeline_fixture.h"

namespace {

struct NameRow {
  std::string name;
  std::string proposal;  // empty: none
};
using Rows = std::vector<NameRow>;
using Strings = std::vector<std::string>;

// The rows of a preview, every one checked, in a folder that holds their names and `others`.
std::vector<bool> Marks(const Rows& rows, Strings others = {}) {
  std::vector<ListedItem> listing;
  for (const NameRow& row : rows) listing.push_back({row.name});
  PreviewRows preview;
  preview.Fill(std::move(listing), std::move(others));
  size_t next = 0;
  preview.ApplyStep([&](const RenameItem&) { return rows[next++].proposal; }, false);
  preview.Mark();
  std::vector<bool> marked;
  for (const PreviewRow& row : preview.rows())
    marked.push_back(row.verdict.verdict != Verdict::Goes);
  return marked;
}

}  // namespace

TEST(PreviewMarks, MarkTheRowsAnExecuteWouldNotRename) {
  struct Case {
    const char* what;
    Rows rows;
    Strings others;  // items of the folder that are not rows
    std::vector<bool> marked;
  } cases[] = {
      {"plain renames", {{"a.txt", "1.txt"}, {"b.txt", "2.txt"}}, {}, {false, false}},
      {"rows without a proposal", {{"a.txt", ""}, {"b.txt", ""}}, {}, {false, false}},
      // Rows proposing the same name all stay: none is chosen over the others.
      {"duplicate proposals", {{"a", "x"}, {"b", "y"}, {"c", "x"}}, {}, {true, false, true}},
      {"duplicates differing in case", {{"a", "X.txt"}, {"b", "x.TXT"}}, {}, {true, true}},
      {"a duplicate of a case-only rename",
       {{"b", "X"}, {"x", "X"}, {"c", "x"}},
       {},
       {true, true, true}},
      {"duplicates of a name that stays", {{"a", "x"}, {"b", "x"}}, {"X"}, {true, true}},
      {"an item that stays", {{"a.txt", "c.txt"}}, {"C.TXT"}, {true}},
      {"a row that is not renamed", {{"a.txt", "b.txt"}, {"b.txt", ""}}, {}, {true, false}},
      {"a chain that goes through",
       {{"a", "b"}, {"b", "c"}, {"c", "d"}},
       {},
       {false, false, false}},
      {"a chain blocked at its end",
       {{"a", "b"}, {"b", "c"}, {"c", "d"}},
       {"d"},
       {true, true, true}},
      {"a swap", {{"a", "b"}, {"b", "a"}}, {}, {false, false}},
      {"a cycle of three", {{"a", "b"}, {"b", "c"}, {"c", "a"}}, {}, {false, false, false}},
      {"a row into a blocked chain",
       {{"c", "a"}, {"a", "b"}, {"b", "a2"}},
       {"a2"},
       {true, true, true}},
      {"the name itself", {{"a.txt", "a.txt"}, {"b.txt", "B.txt"}}, {}, {true, false}},
      {"refused names",
       {{"a", "x\\y"}, {"b", "nul.txt"}, {"c", "a?b"}, {"d", ".."}},
       {},
       {true, true, true, true}},
      {"a name taken by a refused row", {{"a", "b"}, {"b", "c:d"}}, {}, {true, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(Marks(c.rows, c.others), c.marked) << c.what;
}

// Names compare as the file system compares them: every script's letter case, and nothing else.
TEST(PreviewMarks, NamesCompareByLetterCaseInEveryScript) {
  struct Case {
    const char* what;
    Rows rows;
    Strings others;
    std::vector<bool> marked;
  } cases[] = {
      {"an accented item that stays", {{"b.txt", "Ä.txt"}}, {"ä.txt"}, {true}},
      {"a Greek item that stays", {{"a", "ΣΟΦΙΑ"}}, {"σοφια"}, {true}},
      {"final and medial sigma proposed twice", {{"a", "ς"}, {"b", "σ"}}, {}, {true, true}},
      {"a Cyrillic chain", {{"файл", "ФАЙЛ2"}, {"файл2", "x"}}, {}, {false, false}},
      {"a full-width chain", {{"c", "Ａ"}, {"ａ", "b"}}, {}, {false, false}},
      {"a full-width item is not its ASCII letter", {{"c", "A"}}, {"ａ"}, {false}},
      {"ß is not SS", {{"a", "SS"}}, {"ß"}, {false}},
      {"Chinese is compared exactly", {{"a", "髮"}}, {"发"}, {false}},
      {"a case-only rename of its own item", {{"ä.txt", "Ä.txt"}, {"ǆ", "ǅ"}}, {}, {false, false}},
      {"a new name ending in a dot or blank", {{"a", "b."}, {"c", "d "}}, {}, {true, true}},
      {"an existing name ending in a dot or blank", {{"a.", "b"}, {"c ", "d"}}, {}, {false, false}},
      {"255 and 256 units",
       {{"a", std::string(255, 'x')}, {"b", std::string(256, 'y')}},
       {},
       {false, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(Marks(c.rows, c.others), c.marked) << c.what;
}

TEST(PreviewMarks, ALongChainIsDecidedInLinearTime) {
  constexpr size_t kRows = 20000;
  Rows rows;
  for (size_t i = 0; i < kRows; ++i)
    rows.push_back({"n" + std::to_string(i), "n" + std::to_string(i + 1)});
  std::vector<bool> marks;
  EXPECT_TRUE(EndsWithin(10, [&] { marks = Marks(rows); }));
  EXPECT_EQ(std::count(marks.begin(), marks.end(), true), 0);
}

class PreviewMarksRefreshTest : public PipelineTest {};

// Execute and undo mark the rows against the folder as it is then: a name another program
// took after the preview makes its row red, with the reason.
TEST_F(PreviewMarksRefreshTest, ExecuteAndUndoMarkTheRowsAgainstTheDisk) {
  AddFiles({"a.txt", "b.txt", "c.txt"});
  PreviewOn();
  Propose({"x.txt", "y.txt", "a.txt"});  // c.txt takes a.txt once a.txt has moved
  EXPECT_TRUE(form.marked.empty());
  EXPECT_EQ(form.Text(Ctl::MarkCountLabel), "将改名3个，标红0个");
  fs.AddFile(std::string(kFolder) + "y.txt", "another program's");

  Dispatch(app, Ctl::ExecuteButton, Event::Clicked);
  EXPECT_EQ(form.Column(0), (Strings{"x.txt", "b.txt", "a.txt"}));
  EXPECT_EQ(form.Column(1), (Strings{"", "y.txt", ""}));
  EXPECT_EQ(form.marked, (std::set<int>{1}));
  EXPECT_EQ(form.tips[1], "新名字已被占用");
  EXPECT_EQ(form.Text(Ctl::MarkCountLabel), "将改名0个，标红1个");

  Dispatch(app, Ctl::UndoButton, Event::Clicked);
  EXPECT_EQ(form.Column(0), (Strings{"a.txt", "b.txt", "c.txt"}));
  EXPECT_EQ(form.marked, (std::set<int>{1}));
}
