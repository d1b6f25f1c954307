/*
 * Reads a folder into the program's preview rows and draws those rows in the name list.
 * ListFolderItems lists the files or the sub-folders through the file system and applies the
 * extension skip to files. In preview mode it also gathers the folder's other names, then fills
 * `app.rows`, marks them and shows them. ShowRows writes only the cells, checks and tips that
 * differ, and shows the counts that MarkAndShowRows computes, so marking has to come before
 * showing.
 */
#include "pipeline/name_list.h"

#include <unordered_set>

#include "listing/enumerate.h"
#include "listing/filters.h"
#include "listing/names.h"
#include "listing/natural_order.h"
#include "pipeline/window_state.h"
#include "platform/file_system.h"
#include "platform/form.h"

namespace {

bool IsDotEntry(const std::string& name) {
  return name == "." || name == "..";
}

// The items of one kind, in natural order for files and in the file system's order for folders.
std::vector<ListedItem> ListKind(AppState& app, const std::string& folder, bool folders) {
  std::vector<ListedItem> listing;
  app.files.ListWithDetails(
      folder, ExtensionPattern(app.form), folders,
      [&](const std::string& name, const ItemDetails& details) {
        // Folders drop "." and "..". Files pump window messages after each entry, so the window
        // keeps answering during a long listing.
        if (folders && IsDotEntry(name)) return;
        listing.push_back({name, folders, details.modified, details.size, true});
        if (!folders) app.feedback().PumpMessages();
      });
  if (folders) return listing;
  std::vector<std::string> names;
  names.reserve(listing.size());
  for (const ListedItem& item : listing) names.push_back(item.name);
  std::vector<ListedItem> sorted;
  sorted.reserve(listing.size());
  // NaturalOrder gives the listing's positions in sorted order, and each item is moved once into
  // its new place.
  for (size_t at : NaturalOrder(names)) sorted.push_back(std::move(listing[at]));
  return sorted;
}

// Every name of `folder` that `listing` does not hold.
std::vector<std::string> OtherItems(FileSystem& files, const std::string& folder,
                                    const std::vector<ListedItem>& listing) {
  std::unordered_set<std::string> listed;
  for (const ListedItem& item : listing) listed.insert(item.name);
  std::vector<std::string> others;
  for (std::string& name : EnumerateAll(files, folder)) {
    if (!listed.count(name)) others.push_back(std::move(name));
  }
  return others;
}

// For 3 renamed rows and 1 red row this gives "将改名3个，标红1个".
std::string MarkCountText(const MarkCounts& counts) {
  return "将改名" + std::to_string(counts.renamed) + "个，标红" + std::to_string(counts.red) + "个";
}

}  // namespace

void ListFolderItems(AppState& app, const std::string& folder, NameListFilling filling) {
  const std::string dir = WithTrailingSlash(folder);
  std::vector<ListedItem> listing;
  if (app.kind == ItemKind::Files) {
    listing = ListKind(app, dir, false);
    const ExtensionSkip skip = ReadExtensionSkip(app.form, filling.skipWithAnyPattern);
    // A skipped file stays in the listing, hidden, so that its place still counts in the
    // numbering.
    for (ListedItem& item : listing) item.shown = !skip.Skips(item.name);
  } else if (app.kind == ItemKind::Folders) {
    listing = ListKind(app, dir, true);
  }
  std::vector<std::string> others;
  // Other names are read only in preview mode, where the marks need every name in the folder. With
  // neither kind, the listing stays empty.
  if (app.preview && app.kind != ItemKind::Neither) others = OtherItems(app.files, dir, listing);
  app.rows.Fill(std::move(listing), std::move(others));
  MarkAndShowRows(app);
}

void FillNameList(AppState& app) {
  const std::string folder = app.folder;
  if (folder.empty()) return;
  if (folder == "\\") {
    SetTargetFolder(app, "");
    return;
  }
  ListFolderItems(app, folder, {});
}

void ClearNameList(AppState& app) {
  // Filling with nothing also clears the other names and the composed steps. In preview mode,
  // ShowRows then refreshes the column title and the count label.
  app.rows.Fill({});
  app.nameList().ClearRows();
  if (app.preview) ShowRows(app);
}

void ShowRows(AppState& app) {
  FormNameList& list = app.nameList();
  const PreviewRows& rows = app.rows;
  const int count = static_cast<int>(rows.size());
  ListRedrawPause pause(list);
  // The list is rebuilt only when its row count differs. Otherwise the loop below rewrites just
  // the cells that changed.
  if (list.RowCount() != count) {
    list.ClearRows();
    for (const PreviewRow& row : rows.rows()) list.AddRow(row.name);
  }
  const bool preview = app.preview;
  for (int i = 0; i < count; ++i) {
    const PreviewRow& row = rows[static_cast<size_t>(i)];
    if (list.Cell(i, 0) != row.name) list.SetCell(i, 0, row.name);
    const bool red = preview && row.verdict.verdict != Verdict::Goes;
    // Outside preview mode this clears any red mark left over from preview mode.
    list.SetRowMarked(i, red);
    if (!preview) continue;
    const std::string& proposal = rows.ShownProposal(static_cast<size_t>(i));
    if (list.Cell(i, 1) != proposal) list.SetCell(i, 1, proposal);
    list.SetRowChecked(i, row.checked);
    list.SetRowTip(i, red ? VerdictText(row.verdict) : std::string());
  }
  if (!preview) return;
  if (list.ColumnCount() > 1) list.SetColumnTitle(1, rows.ProposalColumnTitle());
  app.controls().SetText(Ctl::MarkCountLabel, MarkCountText(app.markCounts));
}

void MarkAndShowRows(AppState& app) {
  // Outside preview mode nothing is marked and the counts are zero.
  app.markCounts = app.preview ? app.rows.Mark() : MarkCounts{};
  ShowRows(app);
}
