// A main window and a file system in memory, with a target folder to rename in.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fake_file_system.h"
#include "fake_form.h"
#include "pipeline/app_state.h"
#include "pipeline/name_list.h"
#include "pipeline/window_state.h"

class PipelineTest : public ::testing::Test {
 protected:
  static constexpr const char* kFolder = "D:\\work\\";

  PipelineTest() {
    fs.AddFolder("D:\\work");
    SetTargetFolder(app, kFolder);
  }
  void AddFiles(const std::vector<std::string>& names) {
    for (const auto& name : names) {
      fs.AddFile(kFolder + name, "content of " + name);
      added_.emplace_back(name, "content of " + name);
    }
  }
  void AddFolders(const std::vector<std::string>& names) {
    for (const auto& name : names) {
      fs.AddFolder(kFolder + name);
      added_.emplace_back(name, "");
    }
  }
  // Asserts the folder's full contents against the items that AddFiles and AddFolders put
  // there: exactly those items, each under its own name or the new one `renamed` (old name ->
  // new name) gives it, each file with its own content. Nothing lost, overwritten or swapped.
  void ExpectFolder(const std::map<std::string, std::string>& renamed = {}) const {
    std::vector<std::pair<std::string, std::string>> expected, actual;
    for (const auto& [name, content] : added_) {
      auto it = renamed.find(name);
      expected.emplace_back(it == renamed.end() ? name : it->second, content);
    }
    std::set<std::string> names;
    for (const auto& item : added_) names.insert(item.first);
    for (const auto& [old, now] : renamed)
      EXPECT_TRUE(names.count(old)) << old << " was never added";
    for (const auto& name : Names()) actual.emplace_back(name, fs.Content(kFolder + name));
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, expected);
  }
  // Asserts that the folder still holds exactly the items that AddFiles and AddFolders put
  // there, whatever their names now: the same number, in the same order (the fake keeps an
  // item's place when it is renamed), each file with its own content. Nothing lost,
  // overwritten, swapped or added.
  void ExpectItemsKept() const {
    std::vector<std::string> expected, actual;
    for (bool files : {true, false}) {  // the fake lists files first, then folders
      for (const auto& [name, content] : added_) {
        if (content.empty() != files) expected.push_back(content);
      }
    }
    for (const auto& name : Names()) actual.push_back(fs.Content(kFolder + name));
    EXPECT_EQ(actual, expected) << "the folder's items or their contents changed";
  }
  std::vector<std::string> Names() const { return fs.Names(kFolder); }
  // The renames of the newest batch of the history, the one "撤回上一步" undoes next.
  std::vector<UndoEntry> NewestRecord() const {
    return app.undo.empty() ? std::vector<UndoEntry>{} : app.undo.back().entries;
  }
  // Preview mode over the folder's items of the item kind, as the preview switch fills it.
  void PreviewOn() {
    SetPreviewMode(app, true);
    form.InsertColumn(1, "更名后的效果", 380);
    form.SetRowChoosing(true);
    ClearNameList(app);
    FillNameList(app);
  }
  // Rows for `names` in this order (files of the target folder), as if a fill had listed them
  // so, the folder's other items known to the marks.
  void ShowAsRows(const std::vector<std::string>& names) {
    std::vector<ListedItem> listing;
    for (const auto& name : names) listing.push_back({name, false, 0, 0, true});
    std::vector<std::string> others;
    for (const auto& name : Names()) {
      if (std::find(names.begin(), names.end(), name) == names.end()) others.push_back(name);
    }
    app.rows.Fill(std::move(listing), std::move(others));
    MarkAndShowRows(app);
  }
  // Proposals for the checked rows in row order, as an operation would leave them (empty or
  // missing: none).
  void Propose(const std::vector<std::string>& proposals) {
    size_t next = 0;
    app.rows.ApplyStep(
        [&](const RenameItem&) {
          const size_t at = next++;
          return at < proposals.size() ? proposals[at] : std::string();
        },
        false);
    MarkAndShowRows(app);
  }
  void FoldersKind() { SetItemKind(app, ItemKind::Folders); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : form.shown) texts.push_back(m.text);
    return texts;
  }

  FakeForm form;
  FakeFileSystem fs;
  AppState app{form, fs};

 private:
  std::vector<std::pair<std::string, std::string>> added_;  // (name, content)
};
