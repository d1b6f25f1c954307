// The plan of an execute: which rows of the batch are renamed, why each other row is not, and
// the renames that carry the batch out, in an order in which no rename waits on a name that is
// still taken. Pure: it looks at names only, never at the disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A row of the batch: a checked row with a proposal. It views the caller's texts, which must
// outlive the planning.
struct PlanRow {
  std::string_view name;      // the item's name now
  std::string_view proposal;  // the new name
  size_t listRow = 0;         // the row of the list that shows it (0-based), for the texts
};

// Whether a row is renamed, or why not. Every reason but `Goes` marks the row red.
enum class Verdict {
  Goes,
  SameAsRow,  // another row proposes the same name on disk
  Taken,      // an item that stays, or a row that is not renamed, holds the new name
  Illegal,    // the rename guard refuses the new name
  TooLong,    // the new name is longer than 255 UTF-16 units
  Unchanged,  // the proposal is the name itself
  ItemGone,   // the row's item is not in the folder
};

struct RowVerdict {
  Verdict verdict = Verdict::Goes;
  size_t otherListRow = 0;  // `SameAsRow`: the list row (0-based) of the other row
};

// The texts of the info tip: "新名字和第N行的相同" and so on; empty for `Goes`.
std::string VerdictText(const RowVerdict& verdict);

// One rename of the plan, inside the folder.
struct RenameStep {
  std::string from;
  std::string to;
  size_t row = 0;            // the index (in the plan's rows) of the row it carries out
  bool completesRow = true;  // false for the move of a cycle's row to its temporary name
};

struct BatchPlan {
  std::vector<RowVerdict> verdicts;  // one for each row, in the rows' order
  std::vector<RenameStep> steps;     // carried out in this order, each rename never overwrites
};

// Plans `rows` in a folder that holds `folderItems` (every name there, the rows' items
// included). A row goes when its item is there, its proposal is a new, legal name of at most
// 255 UTF-16 units that no other row proposes, and the name is free or freed first by a row
// that goes. Chains are ordered so that a name is freed before it is taken; a cycle (a swap,
// a->b->c->a) goes through a temporary name that no item has and no row proposes. "The same
// name" is always the file system's rule (`SameNameOnDisk`), so a case-only rename of a row's
// own item goes. Linear in the number of rows and items (hashing).
BatchPlan PlanBatch(const std::vector<PlanRow>& rows, const std::vector<std::string>& folderItems);
// The verdicts of `PlanBatch` alone, for the marks of the preview. With `rowItemsThere`, the
// rows' items are taken to be in the folder and `folderItems` holds only the other names.
std::vector<RowVerdict> BatchVerdicts(const std::vector<PlanRow>& rows,
                                      const std::vector<std::string>& folderItems,
                                      bool rowItemsThere = false);

// Whether `name` may be given to an item: the one place the planner asks.
bool NewNameAllowed(std::string_view name);
