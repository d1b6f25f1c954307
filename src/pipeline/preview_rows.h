// The rows of the preview as the program holds them: each listed item with its kind, time and
// size, whether it is checked, its proposal and why execute would not rename it. Operations
// compute proposals for the item of each row, optionally composed step by step ("叠加预览");
// the list view only draws these rows.
//
// Numbering: an operation receives each checked row's position and the count in row order
// (`RenameItem::index`/`count`). While every row is checked and the rows keep the order of the
// fill, the position is the item's place in the listing that filled the rows and the count
// that listing's length, so that an item skipped by its extension leaves its gap as it always
// has; otherwise the checked rows are counted 1, 2, 3, ...
//
// Steps: an operation while composing is one step on top of the shown proposals; "退一步"
// takes back the last one. An operation while not composing starts from the names again: its
// proposals become the base on which later steps compose, and the count of steps starts again
// at 0 (the column shows "更名后的效果" then, and "退一步" does nothing until the next composed
// step). Filling the rows clears the steps.
//
// An unchecked row shows no proposal and takes no part in a step or an execute; a proposal it
// had before a composed step is kept, hidden, and shows again when the row is checked again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pipeline/batch_plan.h"
#include "pipeline/rename_item.h"

// One item of the listing that fills the rows, in the listing's order.
struct ListedItem {
  std::string name;
  bool folder = false;
  int64_t modified = 0;  // last write time, as the listing reports it
  uint64_t size = 0;
  // False for an item the listing counts but the preview does not show (a skipped extension).
  bool shown = true;
};

struct PreviewRow {
  std::string name;
  bool folder = false;
  int64_t modified = 0;
  uint64_t size = 0;
  bool checked = true;
  std::string proposal;  // empty: none
  // Why execute would not rename the row, as the last `Mark` found; `Goes` for a row that is
  // not red.
  RowVerdict verdict;
  int listed = 0;     // 1-based place of the item in the listing that filled the rows
  size_t filled = 0;  // 0-based place of the row when the rows were filled
};

enum class SortKey { Name, Time, Size };

// How many checked rows with a proposal execute would rename, and how many rows are red.
struct MarkCounts {
  size_t renamed = 0;
  size_t red = 0;
};

// The plan of an execute over the checked rows with a proposal, and the row of each of them.
struct PreviewPlan {
  BatchPlan plan;
  std::vector<size_t> rows;  // `plan`'s row i is row rows[i] of the preview
};

class PreviewRows {
 public:
  // Rows for the shown items of `listing`, every one checked, no proposal, no steps.
  // `otherItems`: the folder's items outside the listing, so that the marks know every name
  // in the folder without listing it again.
  void Fill(std::vector<ListedItem> listing, std::vector<std::string> otherItems = {});

  size_t size() const { return rows_.size(); }
  const PreviewRow& operator[](size_t row) const { return rows_[row]; }
  const std::vector<PreviewRow>& rows() const { return rows_; }
  // The proposal the list shows: none for an unchecked row.
  const std::string& ShownProposal(size_t row) const;

  // The items an operation works on: one for each checked row, in row order, starting from
  // the row's name, or when `composing` from its shown proposal (its name when it has none).
  std::vector<RenameItem> StepItems(bool composing) const;
  // Gives each checked row the rule's result for its item (see `StepItems`). A row the rule
  // declines (empty result) keeps its proposal when composing and has none otherwise.
  void ApplyStep(const RenameRule& rule, bool composing);
  // As ApplyStep, with the results already computed: one for each item of `StepItems`.
  void ApplyResults(std::vector<std::string> results, bool composing);
  // The number of composed steps shown.
  int Steps() const { return static_cast<int>(history_.size()); }
  // Takes back the last composed step: every proposal returns to what it was before it.
  // False (and nothing changes) when there is no step.
  bool StepBack();
  // Column 1's title: "更名后的效果（第N步）" while N >= 1 composed steps are shown.
  std::string ProposalColumnTitle() const;

  // An execute renamed the row's item: it shows its new name and no proposal. The composed
  // steps are over (their proposals were for the old names).
  void Renamed(size_t row, std::string name);
  // Undo gave the row's item another name; its proposal stays.
  void Named(size_t row, std::string name) { rows_[row].name = std::move(name); }

  void SetChecked(size_t row, bool checked);
  void ToggleChecks(const std::vector<size_t>& rows);
  void CheckAll(bool checked);
  void InvertChecks();
  // Checks exactly the rows whose proposal differs from their name (an unchecked row's hidden
  // proposal counts).
  void CheckOnlyRowsThatChange();

  // Sorts ascending by `key`; the same key chosen again right after reverses the order. Names
  // sort in natural order; equal keys keep the order of the fill.
  void SortBy(SortKey key);
  // Moves each of the `selected` rows (ascending positions) up or down by one, past the
  // nearest row that is not selected; a block at the edge stays. Returns their new positions.
  std::vector<size_t> MoveUp(const std::vector<size_t>& selected);
  std::vector<size_t> MoveDown(const std::vector<size_t>& selected);

  // The names in the folder as the fill found them: the rows' names and the other items.
  std::vector<std::string> FolderItems() const;
  // The plan of an execute of the checked rows with a proposal, in a folder holding
  // `folderItems`.
  PreviewPlan Plan(const std::vector<std::string>& folderItems) const;
  // Sets every row's verdict from the plan over `folderItems`; a row whose item is not there
  // is red whether it is renamed or not.
  MarkCounts Mark(const std::vector<std::string>& folderItems) { return Mark(folderItems, false); }
  // As the fill found the folder, with no listing.
  MarkCounts Mark() { return Mark(otherItems_, true); }

 private:
  // How the operation's items are numbered now (see the top of this file).
  struct Numbering {
    bool listingPlaces = false;  // the listing's places and length
    int checked = 0;             // else the checked rows' count
  };
  bool AllCheckedInFillOrder() const;
  MarkCounts Mark(const std::vector<std::string>& folderItems, bool rowItemsThere);
  // The checked rows with a proposal, viewing their texts; `rows` gets their positions.
  std::vector<PlanRow> PlannedRows(std::vector<size_t>& rows) const;
  Numbering NumberingNow() const;
  RenameItem StepItem(const PreviewRow& row, bool composing, int ordinal,
                      const Numbering& numbering) const;

  std::vector<PreviewRow> rows_;
  std::vector<std::string> otherItems_;
  int listingLength_ = 0;
  // Before each composed step: every row's proposal, by its place in the fill.
  std::vector<std::vector<std::string>> history_;
  struct LastSort {
    bool valid = false;
    SortKey key = SortKey::Name;
    bool descending = false;
  } lastSort_;
};
