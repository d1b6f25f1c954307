// The record each operation builds from its inputs: the checks in the order their boxes come,
// when it asks before renaming, and a rule that still works after the inputs are gone (every
// input below is long enough to live on the heap, so a rule that kept a reference to it reads
// freed memory, which the sanitizer reports).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_form.h"
#include "ops/add/add_after_extension.h"
#include "ops/add/add_after_number.h"
#include "ops/add/add_at_ends.h"
#include "ops/add/add_at_marker.h"
#include "ops/add/sequence_number.h"
#include "ops/add/video_number.h"
#include "ops/delete/delete_at_marker.h"
#include "ops/delete/delete_between.h"
#include "ops/delete/delete_occurrences.h"
#include "ops/replace/change_extension.h"
#include "ops/replace/chinese_conversion.h"
#include "ops/replace/chinese_numerals.h"
#include "ops/replace/pad_number.h"
#include "ops/replace/replace_text.h"
#include "pipeline/rename_pipeline.h"

namespace {

using Kind = Check::Kind;
const std::vector<Kind> kUsual = {Kind::FolderChosen, Kind::NotOnDesktop, Kind::NotRoot};
const std::vector<Kind> kInputThenUsual = {Kind::Input, Kind::FolderChosen, Kind::NotOnDesktop,
                                           Kind::NotRoot};
const std::vector<Kind> kInputAmidUsual = {Kind::FolderChosen, Kind::Input, Kind::NotOnDesktop,
                                           Kind::NotRoot};

// The first of two listed files.
RenameItem File(const std::string& stem, const std::string& extension) {
  return {stem + extension, stem, extension, 1, 2, false};
}

// Which confirmation hooks a policy sets: L before listing, A after listing, I at the first
// item, R at the first rename.
std::string Hooks(const ConfirmationPolicy& policy) {
  std::string hooks;
  if (policy.beforeListing) hooks += 'L';
  if (policy.afterListing) hooks += 'A';
  if (policy.beforeFirstItem) hooks += 'I';
  if (policy.beforeFirstRename) hooks += 'R';
  return hooks;
}

std::vector<Kind> Kinds(const std::vector<Check>& checks) {
  std::vector<Kind> kinds;
  for (const Check& check : checks) kinds.push_back(check.kind);
  return kinds;
}

struct RecordCase {
  const char* name;
  std::function<RenameOperation()> build;  // from inputs that are gone when it returns
  std::vector<Kind> checks;
  std::string hooks;
  bool previews, naturalOrder;
  RenameItem item;
  std::string newName;
};

}  // namespace

TEST(OperationRecords, ChecksConfirmationAndRuleOwningItsInputs) {
  const std::string marker = "-a-marker-on-the-heap-";
  const RecordCase cases[] = {
      {"delete between",
       [] {
         const BetweenMarkers markers{"[from-a-long-marker]", "[to-a-long-marker]"};
         return DeleteBetweenOperation(markers);
       },
       {Kind::FolderChosen, Kind::Input, Kind::Input, Kind::NotOnDesktop, Kind::NotRoot},
       "A",
       true,
       true,
       File("a[from-a-long-marker]x[to-a-long-marker]b", ".txt"),
       "ab.txt"},
      {"delete left",
       [&] {
         return DeleteLeftOperation({std::string(marker), Occurrence::First, true});
       },
       kInputThenUsual, "I", true, true, File("head" + marker + "tail", ".txt"), "tail.txt"},
      {"delete right",
       [&] {
         return DeleteRightOperation({std::string(marker), Occurrence::First, true});
       },
       kInputThenUsual, "I", true, true, File("head" + marker + "tail", ".txt"), "head.txt"},
      {"delete occurrences",
       [&] {
         return DeleteOccurrencesOperation({std::string(marker), 1, false}, true);
       },
       kInputAmidUsual, "A", true, true, File("a" + marker + "b", ".txt"), "ab.txt"},
      {"delete occurrences, a typed count of 0 and no box to show",
       [&] {
         return DeleteOccurrencesOperation({std::string(marker), 0, false}, true);
       },
       kInputAmidUsual, "A", true, true, File("a" + marker + "b", ".txt"), ""},
      {"replace text",
       [&] {
         TextReplacement replacement{std::string(marker), "-a-replacement-on-the-heap-"};
         replacement.afterNumberOnly = false;
         return ReplaceTextOperation(replacement, false);
       },
       {Kind::FolderChosen, Kind::Input, Kind::NotOnDesktop, Kind::NotRoot, Kind::Input,
        Kind::Input},
       "L",
       true,
       true,
       File("x" + marker, ".txt"),
       "x-a-replacement-on-the-heap-.txt"},
      {"convert Chinese with a mapping that is gone",
       [] {
         const std::string unused(64, 'x');
         const PlatformChineseMapping platform = [unused](const std::string& text, bool) {
           return std::optional<std::string>(
               ConvertWithTable(text, ConversionDirection::ToSimplified));
         };
         return ConvertChineseOperation(ConversionDirection::ToSimplified, platform);
       },
       kUsual, "I", true, true, File("電腦課", ".txt"), "电脑课.txt"},
      {"pad number", [] { return PadNumberOperation(); }, kUsual, "I", true, true,
       File("1 intro", ".txt"), "01 intro.txt"},
      {"Chinese numerals", [] { return ChineseNumeralsOperation(); }, kUsual, "I", true, true,
       File("第一课", ".txt"), "第1课.txt"},
      {"change extension, with no box to ask or show",
       [] { return ChangeExtensionOperation(std::string("an-extension-on-the-heap"), {}); },
       {Kind::Input, Kind::FolderChosen, Kind::NotOnDesktop, Kind::NotRoot, Kind::FoldersRefused},
       "I",
       true,
       true,
       File("a", ".txt"),
       "a.an-extension-on-the-heap"},
      {"add at front", [&] { return AddAtFrontOperation(std::string(marker)); }, kInputThenUsual,
       "I", true, true, File("a", ".txt"), marker + "a.txt"},
      {"add at end", [&] { return AddAtEndOperation(std::string(marker)); }, kInputThenUsual, "I",
       true, true, File("a", ".txt"), "a" + marker + ".txt"},
      {"add after extension",
       [&] { return AddAfterExtensionOperation(std::string(marker)); },
       {Kind::Input, Kind::FoldersRefused, Kind::FolderChosen, Kind::NotOnDesktop, Kind::NotRoot},
       "I",
       true,
       true,
       File("a", ".txt"),
       "a.txt" + marker},
      {"add after number", [&] { return AddAfterNumberOperation(std::string(marker)); },
       kInputAmidUsual, "I", true, true, File("01 Intro", ".txt"), "01" + marker + " Intro.txt"},
      {"add at marker",
       [&] {
         return AddAtMarkerOperation(
             {std::string(marker), "-an-insertion-on-the-heap-", Occurrence::First, false});
       },
       {Kind::Input, Kind::FolderChosen, Kind::NotOnDesktop, Kind::NotRoot, Kind::Input},
       "IR",
       true,
       true,
       File("a" + marker, ".txt"),
       "a-an-insertion-on-the-heap-" + marker + ".txt"},
      {"add sequence number", [&] { return AddSequenceNumberOperation(std::string(marker)); },
       kUsual, "A", true, true, File("a", ".txt"), "01" + marker + "a.txt"},
      {"add video number",
       [] {
         const std::string unused(64, 'x');
         return AddVideoNumberOperation([unused] { return uint32_t{1000}; });
       },
       {Kind::FolderChosen, Kind::FoldersRefused, Kind::NotOnDesktop, Kind::NotRoot},
       "I",
       false,
       false,
       File("a", ".mp4"),
       "a(Av797814677,P1).mp4"},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RenameOperation op = c.build();
    EXPECT_EQ(Kinds(op.checks), c.checks);
    EXPECT_EQ(Hooks(op.confirmation), c.hooks);
    EXPECT_EQ(op.confirmation.previews, c.previews);
    EXPECT_EQ(op.naturalOrder, c.naturalOrder);
    EXPECT_EQ(op.rule(c.item), c.newName);
    if (op.confirmation.afterListing && !c.newName.empty()) {
      // A counting question finds the item that the rule changes, and goes on after OK.
      FakeForm form;
      const std::vector<RenameItem> items = {c.item};
      EXPECT_TRUE(op.confirmation.afterListing({form, false, false, items}));
      EXPECT_EQ(form.shown.size(), 1u);
    }
  }
}
