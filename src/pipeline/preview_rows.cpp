#include "pipeline/preview_rows.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include "listing/names.h"
#include "listing/natural_order.h"
#include "text/name_case.h"

namespace {

RenameItem MakeItem(const std::string& name, bool folder, int index, int count) {
  RenameItem item;
  item.name = name;
  item.stem = folder ? name : FileNameOf(name, false);
  item.extension = folder ? std::string() : ExtensionOf(name);
  item.index = index;
  item.count = count;
  item.folder = folder;
  return item;
}

// The rows in the order of `order` (their present positions).
std::vector<PreviewRow> Reordered(std::vector<PreviewRow>& rows, const std::vector<size_t>& order) {
  std::vector<PreviewRow> sorted;
  sorted.reserve(rows.size());
  for (size_t at : order) sorted.push_back(std::move(rows[at]));
  return sorted;
}

}  // namespace

void PreviewRows::Fill(const std::vector<ListedItem>& listing,
                       std::vector<std::string> otherItems) {
  rows_.clear();
  otherItems_ = std::move(otherItems);
  history_.clear();
  lastSort_ = {};
  listingLength_ = static_cast<int>(listing.size());
  for (size_t i = 0; i < listing.size(); ++i) {
    const ListedItem& item = listing[i];
    if (!item.shown) {
      otherItems_.push_back(item.name);
      continue;
    }
    PreviewRow row;
    row.name = item.name;
    row.folder = item.folder;
    row.modified = item.modified;
    row.size = item.size;
    row.listed = static_cast<int>(i) + 1;
    row.filled = rows_.size();
    rows_.push_back(std::move(row));
  }
}

const std::string& PreviewRows::ShownProposal(size_t row) const {
  static const std::string kNone;
  return rows_[row].checked ? rows_[row].proposal : kNone;
}

bool PreviewRows::AllCheckedInFillOrder() const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (!rows_[i].checked || rows_[i].filled != i) return false;
  }
  return true;
}

std::vector<RenameItem> PreviewRows::StepItems(bool composing) const {
  const bool listingPlaces = AllCheckedInFillOrder();
  const int checked = static_cast<int>(
      std::count_if(rows_.begin(), rows_.end(), [](const PreviewRow& row) { return row.checked; }));
  std::vector<RenameItem> items;
  items.reserve(static_cast<size_t>(checked));
  for (const PreviewRow& row : rows_) {
    if (!row.checked) continue;
    const std::string& start = composing && !row.proposal.empty() ? row.proposal : row.name;
    const int index = listingPlaces ? row.listed : static_cast<int>(items.size()) + 1;
    items.push_back(MakeItem(start, row.folder, index, listingPlaces ? listingLength_ : checked));
  }
  return items;
}

void PreviewRows::ApplyStep(const RenameRule& rule, bool composing) {
  const std::vector<RenameItem> items = StepItems(composing);
  if (composing) {
    std::vector<std::string> before(rows_.size());
    for (const PreviewRow& row : rows_) before[row.filled] = row.proposal;
    history_.push_back(std::move(before));
  } else {
    history_.clear();
  }
  size_t next = 0;
  for (PreviewRow& row : rows_) {
    if (!row.checked) {
      if (!composing) row.proposal.clear();
      continue;
    }
    std::string result = rule(items[next++]);
    if (!result.empty()) {
      row.proposal = std::move(result);
    } else if (!composing) {
      row.proposal.clear();
    }
  }
}

bool PreviewRows::StepBack() {
  if (history_.empty()) return false;
  std::vector<std::string>& before = history_.back();
  for (PreviewRow& row : rows_) row.proposal = std::move(before[row.filled]);
  history_.pop_back();
  return true;
}

std::string PreviewRows::ProposalColumnTitle() const {
  if (history_.empty()) return "更名后的效果";
  return "更名后的效果（第" + std::to_string(history_.size()) + "步）";
}

void PreviewRows::SetChecked(size_t row, bool checked) {
  rows_[row].checked = checked;
}

void PreviewRows::ToggleChecks(const std::vector<size_t>& rows) {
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
  for (size_t i = 1; i < rows_.size(); ++i) {
    if (chosen[i] && !chosen[i - 1]) {
      std::swap(rows_[i], rows_[i - 1]);
      chosen[i - 1] = true;
      chosen[i] = false;
    }
  }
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
  std::vector<std::string> items = otherItems_;
  items.reserve(items.size() + rows_.size());
  for (const PreviewRow& row : rows_) items.push_back(row.name);
  return items;
}

PreviewPlan PreviewRows::Plan(const std::vector<std::string>& folderItems) const {
  PreviewPlan result;
  std::vector<PlanRow> planned;
  for (size_t i = 0; i < rows_.size(); ++i) {
    const PreviewRow& row = rows_[i];
    if (!row.checked || row.proposal.empty()) continue;
    planned.push_back({row.name, row.proposal, i});
    result.rows.push_back(i);
  }
  result.plan = PlanBatch(planned, folderItems);
  return result;
}

MarkCounts PreviewRows::Mark(const std::vector<std::string>& folderItems) {
  const PreviewPlan planned = Plan(folderItems);
  std::unordered_set<std::string> items;
  if (planned.rows.size() < rows_.size()) {  // the rows outside the plan: only whether it is there
    items.reserve(folderItems.size());
    for (const std::string& item : folderItems) items.insert(NameOnDiskKey(item));
  }
  size_t next = 0;
  MarkCounts counts;
  for (size_t i = 0; i < rows_.size(); ++i) {
    PreviewRow& row = rows_[i];
    if (next < planned.rows.size() && planned.rows[next] == i) {
      row.verdict = planned.plan.verdicts[next++];
      if (row.verdict.verdict == Verdict::Goes) ++counts.renamed;
    } else {
      row.verdict = {};
      if (!items.count(NameOnDiskKey(row.name))) row.verdict.verdict = Verdict::ItemGone;
    }
    if (row.verdict.verdict != Verdict::Goes) ++counts.red;
  }
  return counts;
}
