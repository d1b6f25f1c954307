/*
 * Holds the preview rows. Fill builds them from a listing, moving hidden items into the other
 * names, and each row keeps both its listing place and its fill place. An operation's items come
 * from StepItems, and ApplyResults hands the results back to the checked rows in that same order.
 * For each composed step it pushes a snapshot of all proposals, which StepBack restores. Sorting
 * and moving reorder the rows, and the snapshots stay valid because they are indexed by each row's
 * fill place. Plan and Mark pass the rows to the batch planner, Plan for an execute and Mark for
 * the red marks.
 */
#include "pipeline/preview_rows.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "listing/names.h"
#include "listing/natural_order.h"

namespace {

// The rows in the order of `order` (their present positions).
std::vector<PreviewRow> Reordered(std::vector<PreviewRow>& rows, const std::vector<size_t>& order) {
  std::vector<PreviewRow> sorted;
  sorted.reserve(rows.size());
  // Each row is moved out of `rows`, which the caller replaces at once with the result.
  for (size_t at : order) sorted.push_back(std::move(rows[at]));
  return sorted;
}

}  // namespace

void PreviewRows::Fill(std::vector<ListedItem> listing, std::vector<std::string> otherItems) {
  rows_.clear();
  otherItems_ = std::move(otherItems);
  history_.clear();
  lastSort_ = {};
  // The length counts hidden items too, as `listed` does. For a listing of a.txt, b.jpg (skipped)
  // and c.txt, the rows are a.txt (listed 1, filled 0) and c.txt (listed 3, filled 1), and the
  // length is 3.
  listingLength_ = static_cast<int>(listing.size());
  for (size_t i = 0; i < listing.size(); ++i) {
    ListedItem& item = listing[i];
    if (!item.shown) {
      // A hidden item joins the other names, so the marks still find it in the folder.
      otherItems_.push_back(std::move(item.name));
      continue;
    }
    PreviewRow row;
    row.name = std::move(item.name);
    row.folder = item.folder;
    row.modified = item.modified;
    row.size = item.size;
    row.listed = static_cast<int>(i) + 1;
    row.filled = rows_.size();
    rows_.push_back(std::move(row));
  }
}

const std::string& PreviewRows::ShownProposal(size_t row) const {
  // A static empty string lets an unchecked row return a reference, just as a checked row does.
  static const std::string kNone;
  return rows_[row].checked ? rows_[row].proposal : kNone;
}

bool PreviewRows::AllCheckedInFillOrder() const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (!rows_[i].checked || rows_[i].filled != i) return false;
  }
  return true;
}

PreviewRows::Numbering PreviewRows::NumberingNow() const {
  Numbering numbering;
  numbering.listingPlaces = AllCheckedInFillOrder();
  numbering.checked = static_cast<int>(
      std::count_if(rows_.begin(), rows_.end(), [](const PreviewRow& row) { return row.checked; }));
  return numbering;
}

RenameItem PreviewRows::StepItem(const PreviewRow& row, bool composing, int ordinal,
                                 const Numbering& numbering) const {
  const std::string& start = composing && !row.proposal.empty() ? row.proposal : row.name;
  // Using the listing's places, c.txt above gets index 3 of 3. Otherwise the second checked row
  // gets 2 of the checked count.
  return numbering.listingPlaces ? MakeRenameItem(start, row.listed, listingLength_, row.folder)
                                 : MakeRenameItem(start, ordinal, numbering.checked, row.folder);
}

std::vector<RenameItem> PreviewRows::StepItems(bool composing) const {
  const Numbering numbering = NumberingNow();
  std::vector<RenameItem> items;
  items.reserve(static_cast<size_t>(numbering.checked));
  for (const PreviewRow& row : rows_) {
    if (!row.checked) continue;
    const int ordinal = static_cast<int>(items.size()) + 1;
    items.push_back(StepItem(row, composing, ordinal, numbering));
  }
  return items;
}

void PreviewRows::ApplyStep(const RenameRule& rule, bool composing) {
  std::vector<std::string> results;
  for (const RenameItem& item : StepItems(composing)) results.push_back(rule(item));
  ApplyResults(std::move(results), composing);
}

void PreviewRows::ApplyResults(std::vector<std::string> results, bool composing) {
  // Before a composed step: every proposal, moved out of the rows that get a new one.
  std::vector<std::string> before;
  if (composing) {
    before.resize(rows_.size());
  } else {
    // A step that is not composed becomes the new base, so the earlier steps can no longer be
    // taken back.
    history_.clear();
  }
  size_t next = 0;
  for (PreviewRow& row : rows_) {
    std::string result;
    // Results go to the checked rows in row order, the same order StepItems made the items in. A
    // missing result counts as declined.
    if (row.checked && next < results.size()) result = std::move(results[next++]);
    if (!composing) {
      row.proposal = std::move(result);  // none for a declined or unchecked row
    } else if (result.empty()) {
      // The snapshot is indexed by `filled`, not by position, so it stays correct after a sort or
      // a move.
      before[row.filled] = row.proposal;
    } else {
      before[row.filled] = std::exchange(row.proposal, std::move(result));
    }
  }
  if (composing) history_.push_back(std::move(before));
}

void PreviewRows::Renamed(size_t row, std::string name) {
  rows_[row].name = std::move(name);
  rows_[row].proposal.clear();
  history_.clear();
}

bool PreviewRows::StepBack() {
  if (history_.empty()) return false;
  std::vector<std::string>& before = history_.back();
  // Each row takes its proposal back from its own slot in the snapshot. The snapshot is moved out
  // and then dropped.
  for (PreviewRow& row : rows_) row.proposal = std::move(before[row.filled]);
  history_.pop_back();
  return true;
}

std::string PreviewRows::ProposalColumnTitle() const {
  if (history_.empty()) return "更名后的效果";
  // For two composed steps this gives "更名后的效果（第2步）".
  return "更名后的效果（第" + std::to_string(history_.size()) + "步）";
}

void PreviewRows::SetChecked(size_t row, bool checked) {
  rows_[row].checked = checked;
}

void PreviewRows::ToggleChecks(const std::vector<size_t>& rows) {
  // A row listed twice is toggled twice and ends as it was.
  for (size_t row : rows) rows_[row].checked = !rows_[row].checked;
}

void PreviewRows::CheckAll(bool checked) {
  for (PreviewRow& row : rows_) row.checked = checked;
}

void PreviewRows::InvertChecks() {
  for (PreviewRow& row : rows_) row.checked = !row.checked;
}

void PreviewRows::CheckOnlyRowsThatChange() {
  for (PreviewRow& row : rows_) row.checked = !row.proposal.empty() && row.proposal != row.name;
}

void PreviewRows::SortBy(SortKey key) {
  // The order is descending only when the last sort used the same key ascending. A third click on
  // the same key therefore sorts ascending again.
  const bool descending = lastSort_.valid && lastSort_.key == key && !lastSort_.descending;
  const size_t n = rows_.size();
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  // Ties go by the place in the fill, so that descending is the exact reverse of ascending.
  auto byFill = [&](size_t a, size_t b) { return rows_[a].filled < rows_[b].filled; };
  switch (key) {
    case SortKey::Name: {
      std::vector<std::string> keys(n);
      for (size_t i = 0; i < n; ++i) keys[i] = NaturalKey(rows_[i].name, n);
      std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int c = keys[a].compare(keys[b]);
        return c != 0 ? c < 0 : byFill(a, b);
      });
      break;
    }
    case SortKey::Time:
      std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return rows_[a].modified != rows_[b].modified ? rows_[a].modified < rows_[b].modified
                                                      : byFill(a, b);
      });
      break;
    case SortKey::Size:
      std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return rows_[a].size != rows_[b].size ? rows_[a].size < rows_[b].size : byFill(a, b);
      });
      break;
  }
  if (descending) std::reverse(order.begin(), order.end());
  rows_ = Reordered(rows_, order);
  lastSort_ = {true, key, descending};
}

std::vector<size_t> PreviewRows::MoveUp(const std::vector<size_t>& selected) {
  std::vector<bool> chosen(rows_.size());
  for (size_t row : selected) chosen[row] = true;
  // Scanning down, a chosen row trades places with an unchosen row above it, and a chosen row 0
  // blocks the chosen rows under it. For example, selected {0, 1, 3} gives {0, 1, 2}.
  for (size_t i = 1; i < rows_.size(); ++i) {
    if (chosen[i] && !chosen[i - 1]) {
      std::swap(rows_[i], rows_[i - 1]);
      chosen[i - 1] = true;
      chosen[i] = false;
    }
  }
  // A manual move ends the sort, so the next sort on any key is ascending.
  lastSort_ = {};
  std::vector<size_t> moved;
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (chosen[i]) moved.push_back(i);
  }
  return moved;
}

std::vector<size_t> PreviewRows::MoveDown(const std::vector<size_t>& selected) {
  std::vector<bool> chosen(rows_.size());
  for (size_t row : selected) chosen[row] = true;
  // Scanning up from the bottom mirrors MoveUp. For example, selected {1, 3} of four rows gives
  // {2, 3}.
  for (size_t i = rows_.size(); i-- > 1;) {
    if (chosen[i - 1] && !chosen[i]) {
      std::swap(rows_[i], rows_[i - 1]);
      chosen[i] = true;
      chosen[i - 1] = false;
    }
  }
  lastSort_ = {};
  std::vector<size_t> moved;
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (chosen[i]) moved.push_back(i);
  }
  return moved;
}

std::vector<std::string> PreviewRows::FolderItems() const {
  // The other names come first, then the rows' present names, which after an execute or an undo
  // are the new ones.
  std::vector<std::string> items = otherItems_;
  items.reserve(items.size() + rows_.size());
  for (const PreviewRow& row : rows_) items.push_back(row.name);
  return items;
}

std::vector<PlanRow> PreviewRows::PlannedRows(std::vector<size_t>& rows) const {
  std::vector<PlanRow> planned;
  for (size_t i = 0; i < rows_.size(); ++i) {
    const PreviewRow& row = rows_[i];
    if (!row.checked || row.proposal.empty()) continue;
    planned.push_back({row.name, row.proposal, i});
    // `rows` is appended to, not cleared, and Plan passes an empty vector.
    rows.push_back(i);
  }
  return planned;
}

PreviewPlan PreviewRows::Plan(const std::vector<std::string>& folderItems) const {
  PreviewPlan result;
  result.plan = PlanBatch(PlannedRows(result.rows), folderItems);
  return result;
}

MarkCounts PreviewRows::Mark(const std::vector<std::string>& folderItems, bool rowItemsThere) {
  // A row that is not renamed takes part as a row keeping its name: it holds its item's name,
  // and the plan finds its item gone or not.
  std::vector<PlanRow> planned;
  planned.reserve(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i) {
    const PreviewRow& row = rows_[i];
    const bool renames = row.checked && !row.proposal.empty();
    planned.push_back({row.name, renames ? row.proposal : row.name, i});
  }
  const std::vector<RowVerdict> verdicts = BatchVerdicts(planned, folderItems, rowItemsThere);
  MarkCounts counts;
  for (size_t i = 0; i < rows_.size(); ++i) {
    PreviewRow& row = rows_[i];
    row.verdict = verdicts[i];
    const bool renames = row.checked && !row.proposal.empty();
    // A row that renames nothing and comes back Unchanged is reset to RowVerdict's default, so
    // keeping its own name is no reason for red. Another verdict, such as its item being gone,
    // still marks it.
    if (!renames && row.verdict.verdict == Verdict::Unchanged) row.verdict = {};
    if (row.verdict.verdict == Verdict::Goes) {
      // A row counts as renamed only when it goes and actually renames. Every other verdict counts
      // as red, whether the row is checked or not.
      counts.renamed += renames;
    } else {
      ++counts.red;
    }
  }
  return counts;
}
