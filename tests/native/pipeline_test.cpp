/*
 * Runs the rename pipeline against the fixture's fake form and in-memory file system, and checks
 * the result through the boxes the form recorded, the folder's names and contents, and the rename
 * calls the fake logged. The tests cover the refusal checks and their order, each confirmation
 * policy with preview off and on, the item-kind branch, skip filtering, declined, taken and
 * failing renames, and natural versus file-system order. The `SafeRename` tests call the name
 * predicates and the in-folder rename helpers directly, with no pipeline around them.
 */
#include <gtest/gtest.h>

#include "four_byte_characters.h"
#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"
#include "pipeline/safe_rename.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

namespace {

// Appends "_x" to every stem; counts into a plain report.
RenameOperation Suffix() {
  // The baseline operation most tests start from. A test replaces only the field it studies (rule,
  // confirmation, checks or order), so the report stays the same and the final box reads "<count>
  // files" or "<count> folders".
  RenameOperation op;
  op.rule = [](const RenameItem& item) { return item.stem + "_x" + item.extension; };
  // The pipeline passes in the number of items actually renamed and whether folders were the kind.
  // The tests read this box's text as the run's last box, so three renamed files give "3 files".
  op.report = [](int renamed, bool folders) {
    return std::optional<Message>(
        messages::Plain(std::to_string(renamed) + (folders ? " folders" : " files")));
  };
  return op;
}

// The question the default confirmation asks, with the title "提示", as the first test asserts in
// full.
const std::string kConfirm = "确定更名吗？";

// Builds the long names for the length cases below. A count of zero gives an empty string.
std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

}  // namespace

// The fake keeps each item's place when it is renamed, so the listing stays 2, 10, 1. The renames
// still run in natural order 1, 2, 10, which the first logged rename call shows.
TEST_F(PipelineTest, RenamesEveryItemAfterOneConfirmationAndReports) {
  AddFiles({"2.txt", "10.txt", "1.txt"});
  RunRenamePipeline(app, Suffix());
  EXPECT_EQ(Names(), (Strings{"2_x.txt", "10_x.txt", "1_x.txt"}));
  ExpectItemsKept();
  ASSERT_EQ(form.shown.size(), 2u);
  EXPECT_EQ(form.shown[0], messages::Question(kConfirm, "提示"));
  EXPECT_EQ(form.shown[1].text, "3 files");
  // Renamed in natural order.
  EXPECT_EQ(fs.renameCalls.front().first, "D:\\work\\1.txt");
}

// The scripted answer meets the first question. The run must stop there, with the question as its
// only box and no report.
TEST_F(PipelineTest, CancelAtTheFirstItemRenamesNothingAndReportsNothing) {
  AddFiles({"a.txt", "b.txt"});
  form.answers = {Answer::Cancel};
  RunRenamePipeline(app, Suffix());
  EXPECT_EQ(Names(), (Strings{"a.txt", "b.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(Texts(), (Strings{kConfirm}));
}

// An empty path and both desktop spellings clear the target label, while the root keeps "\\". The
// match ignores letter case ("DESKTOP") and also takes "desktop 2". Each case must show exactly
// one box and call no rename.
TEST_F(PipelineTest, FolderChecksRefuseEmptyDesktopAndRoot) {
  AddFiles({"a.txt"});
  form.SetRows({"a.txt"});
  struct Case {
    std::string folder;
    Message box;
    std::string folderAfter;
  } cases[] = {
      {"", messages::Info("路径呢？"), ""},
      {"D:\\desktop 2\\", messages::DesktopRefusal(), ""},
      {"C:\\Users\\me\\DESKTOP\\", messages::DesktopRefusal(), ""},
      {"\\", messages::Info("什么都没有选择", "提示"), "\\"},
  };
  // The boxes are cleared per case, so each case sees only its own refusal. The rows set before
  // the loop must survive every case, which the row count after the loop checks.
  for (const auto& c : cases) {
    form.shown.clear();
    SetTargetFolder(app, c.folder);
    RunRenamePipeline(app, Suffix());
    EXPECT_EQ(form.shown, (std::vector<Message>{c.box})) << c.folder;
    EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), c.folderAfter);
  }
  EXPECT_EQ(form.RowCount(), 1);  // the desktop refusal keeps the list
  EXPECT_TRUE(fs.renameCalls.empty());
}

// In each case the first failing check's message must be the run's only box, with no confirmation
// or report after it. InputCheck(true, …) refuses and InputCheck(false, …) passes, as the last
// case shows. The first case refuses with "input" though no folder is chosen, so the checks given
// to UsualChecks run before its folder checks.
TEST_F(PipelineTest, ChecksRunInTheOperationsOrder) {
  const Message input = messages::Info("input"),
                refusal = messages::Info("folders refused", "提示");
  const Check late = InputCheck(true, messages::Info("late"));
  struct Case {
    std::vector<Check> checks;
    std::string folder;
    bool foldersChecked;
    std::string firstBox;
  } cases[] = {
      {UsualChecks({InputCheck(true, input), late}), "", false, "input"},
      {{FolderChosenCheck(), InputCheck(true, input), NotOnDesktopCheck(), late},
       "",
       false,
       "路径呢？"},
      {UsualChecks({InputCheck(true, input), FoldersRefusedCheck(refusal)}), "", true, "input"},
      {{FolderChosenCheck(), FoldersRefusedCheck(refusal), NotOnDesktopCheck(), late},
       "D:\\Desktop\\",
       true,
       "folders refused"},
      {{FolderChosenCheck(), NotOnDesktopCheck(), NotRootCheck(), FoldersRefusedCheck(refusal)},
       "D:\\Desktop\\",
       true,
       messages::kDesktop},
      {{FolderChosenCheck(), NotOnDesktopCheck(), NotRootCheck(), FoldersRefusedCheck(refusal)},
       "\\",
       true,
       messages::kNothingChosen},
      // Every check passes but the last.
      {{FolderChosenCheck(), InputCheck(false, input), NotOnDesktopCheck(), NotRootCheck(),
        FoldersRefusedCheck(refusal), late},
       kFolder,
       false,
       "late"},
  };
  // The same fixture state carries over between cases, so every case sets folder, item kind and
  // boxes anew.
  for (const auto& c : cases) {
    RenameOperation op = Suffix();
    op.checks = c.checks;
    SetTargetFolder(app, c.folder);
    SetItemKind(app, c.foldersChecked ? ItemKind::Folders : ItemKind::Files);
    form.shown.clear();
    RunRenamePipeline(app, op);
    // Exactly one box: a refusal ends the run before any question or report.
    ASSERT_EQ(form.shown.size(), 1u) << c.firstBox;
    EXPECT_EQ(form.shown[0].text, c.firstBox);
  }
}

// Every confirmation policy with the preview off and on, over files and over folders: the
// boxes of the run and whether it renamed or proposed. The rule declines the first item, so
// the policy that waits for the first rename shows the difference.
TEST_F(PipelineTest, ConfirmationPoliciesAskAtTheirPointsOfTheFlow) {
  // Short names that keep the long table below readable.
  const std::string Q = kConfirm, N = messages::kPreviewNotice;
  const Message question = messages::Question("question", "提示");
  // Counts the items whose stem is "b". With the four items each case builds, only "b.txt" or
  // folder "b" matches, so the count is 1 and the box reads "1 to change".
  auto counted = [&] {
    return confirm::CountedFirst([](const RenameItem& item) { return item.stem == "b"; },
                                 [](bool) { return messages::Info("none"); },
                                 [](int count, bool) {
                                   return messages::Question(std::to_string(count) + " to change",
                                                             "请确认");
                                 });
  };
  // `boxes` lists the texts of every box the run shows, in order.
  struct Case {
    const char* policy;
    ConfirmationPolicy confirmation;
    bool preview, folders;
    Strings boxes;
    bool renamed;  // else proposed in preview
  } cases[] = {
      {"AtFirstItem", confirm::AtFirstItem(), false, false, {Q, "1 files"}, true},
      {"AtFirstItem", confirm::AtFirstItem(), false, true, {Q, "1 folders"}, true},
      {"AtFirstItem", confirm::AtFirstItem(), true, false, {N}, false},
      {"AtFirstItem", confirm::AtFirstItem(), true, true, {N}, false},
      {"AtFirstRename", confirm::AtFirstRename(), false, false, {"1 files"}, true},
      {"AtFirstRename", confirm::AtFirstRename(), false, true, {Q, "1 folders"}, true},
      {"AtFirstRename", confirm::AtFirstRename(), true, false, {}, false},
      {"AtFirstRename", confirm::AtFirstRename(), true, true, {N}, false},
      {"BeforeListing", confirm::BeforeListing(), false, false, {Q, "1 files"}, true},
      {"BeforeListing", confirm::BeforeListing(), false, true, {Q, "1 folders"}, true},
      {"BeforeListing", confirm::BeforeListing(), true, false, {Q}, false},
      {"BeforeListing", confirm::BeforeListing(), true, true, {Q}, false},
      {"AfterListing",
       confirm::AfterListing(question),
       false,
       false,
       {"question", "1 files"},
       true},
      {"AfterListing",
       confirm::AfterListing(question),
       false,
       true,
       {"question", "1 folders"},
       true},
      {"AfterListing", confirm::AfterListing(question), true, false, {N}, false},
      {"AfterListing", confirm::AfterListing(question), true, true, {N}, false},
      {"CountedFirst", counted(), false, false, {"1 to change", "1 files"}, true},
      {"CountedFirst", counted(), false, true, {"1 to change", "1 folders"}, true},
      {"CountedFirst", counted(), true, false, {N}, false},
      {"CountedFirst", counted(), true, true, {N}, false},
      {"DirectOnly", confirm::DirectOnly(question), false, false, {"question", "1 files"}, true},
      {"DirectOnly", confirm::DirectOnly(question), false, true, {"question", "1 folders"}, true},
      {"DirectOnly", confirm::DirectOnly(question), true, false, {"question", "1 files"}, true},
      {"DirectOnly", confirm::DirectOnly(question), true, true, {"question", "1 folders"}, true},
  };
  // Each case rebuilds the file system with files a.txt and b.txt and folders a and b. The rule
  // declines "a", so only b can change: one rename when direct, one proposal in row 1 when
  // previewing.
  for (const auto& c : cases) {
    const std::string what = std::string(c.policy) + (c.preview ? " preview" : " direct") +
                             (c.folders ? " folders" : " files");
    fs = FakeFileSystem();
    fs.AddFolder("D:\\work");
    fs.AddFile("D:\\work\\a.txt", "a");
    fs.AddFile("D:\\work\\b.txt", "b");
    fs.AddFolder("D:\\work\\a");
    fs.AddFolder("D:\\work\\b");
    SetItemKind(app, c.folders ? ItemKind::Folders : ItemKind::Files);
    SetPreviewMode(app, c.preview);
    // The form persists across cases, so the result column is inserted only once.
    if (form.ColumnCount() < 2) form.InsertColumn(1, "更名后的效果", 380);
    ClearNameList(app);
    FillNameList(app);
    form.shown.clear();
    RenameOperation op = Suffix();
    op.confirmation = c.confirmation;
    // Declining the first item in row order shows where each policy asks. In the table,
    // AtFirstRename over files shows no question either direct or in preview, and DirectOnly
    // renames even with the preview on.
    op.rule = [](const RenameItem& item) {
      return item.stem == "a" ? std::string() : item.stem + "_x" + item.extension;
    };
    RunRenamePipeline(app, op);
    EXPECT_EQ(Texts(), c.boxes) << what;
    // A direct run must leave b renamed on disk and the result cell empty. A preview must write
    // the proposal into row 1 (row 0 is a) and leave the disk alone.
    const std::string renamed = c.folders ? "b_x" : "b_x.txt";
    EXPECT_EQ(fs.Exists("D:\\work\\" + renamed), c.renamed) << what;
    EXPECT_EQ(form.Cell(1, 1), c.renamed ? "" : renamed) << what;
  }
}

// A folder named "dir.one" becomes "dir.one_x", while the file next to it is untouched, which
// shows the folder branch worked alone.
TEST_F(PipelineTest, ItemKindChoosesTheBranch) {
  AddFiles({"a.txt"});
  AddFolders({"dir.one"});
  FoldersKind();
  RunRenamePipeline(app, Suffix());
  EXPECT_EQ(Names(), (Strings{"a.txt", "dir.one_x"}));  // a folder's whole name is its stem
  ExpectItemsKept();
  EXPECT_EQ(form.shown.back().text, "1 folders");

  SetItemKind(app, ItemKind::Neither);  // neither kind: nothing, no box, not even a question
  const Message question = messages::Question("将直接更名，确定吗？", "提示");
  // Every policy must stay silent once neither kind is chosen, even those that ask before listing.
  const std::pair<const char*, ConfirmationPolicy> policies[] = {
      {"AtFirstItem", confirm::AtFirstItem()},
      {"AtFirstRename", confirm::AtFirstRename()},
      {"BeforeListing", confirm::BeforeListing()},
      {"AfterListing", confirm::AfterListing(question)},
      {"CountedFirst",
       confirm::CountedFirst([](const RenameItem&) { return true; },
                             [](bool) { return messages::Plain("none"); },
                             [](int, bool) { return messages::Question("counted", "提示"); })},
      {"DirectOnly", confirm::DirectOnly(question)},
  };
  // A fresh operation per policy, so only the confirmation differs between runs.
  for (const auto& [name, policy] : policies) {
    RenameOperation op = Suffix();
    op.confirmation = policy;
    form.shown.clear();
    RunRenamePipeline(app, op);
    EXPECT_TRUE(form.shown.empty()) << name;
  }

  // A folders-refusing check does not refuse here, because the kind is neither. The run then
  // renames the file and leaves the folder as the first step named it.
  RenameOperation filesOnly = Suffix();  // a files-only operation works on files then
  filesOnly.checks = UsualChecks({FoldersRefusedCheck(messages::Info("folders refused"))});
  RunRenamePipeline(app, filesOnly);
  EXPECT_EQ(Names(), (Strings{"a_x.txt", "dir.one_x"}));
  ExpectItemsKept();
}

// With nothing to rename, the default policy never asks, yet the report still shows a count of
// zero.
TEST_F(PipelineTest, EmptyFolderAsksNothingButReports) {
  RunRenamePipeline(app, Suffix());
  EXPECT_EQ(Texts(), (Strings{"0 files"}));
}

// The skip combo's selection 1 picks ".mp4", so c.mp4 is left out. The fake refuses d.txt's
// rename, and the rule declines a.txt. b.txt's target b_x.txt already exists, so b.txt stays,
// while b_x.txt itself becomes b_x_x.txt: one counted rename out of five items.
TEST_F(PipelineTest, FailedDeclinedAndSkippedItemsAreNotCounted) {
  AddFiles({"a.txt", "b.txt", "b_x.txt", "c.mp4", "d.txt"});
  form.SetItems(Ctl::SkipExtensionCombo, {"不跳", ".mp4"});
  form.SetSelection(Ctl::SkipExtensionCombo, 1);
  // Returning true makes the fake fail that rename.
  fs.refuseRename = [](const std::string& from, const std::string&) {
    return from == "D:\\work\\d.txt";
  };
  RenameOperation op = Suffix();
  op.rule = [](const RenameItem& item) {
    return item.stem == "a" ? std::string() : item.stem + "_x" + item.extension;
  };
  RunRenamePipeline(app, op);
  // b.txt's new name is taken; c.mp4 is skipped; d.txt fails; b_x.txt is renamed.
  EXPECT_EQ(Names(), (Strings{"a.txt", "b.txt", "b_x_x.txt", "c.mp4", "d.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown.back().text, "1 files");
  // The renamed file must carry its own content, so b.txt's attempt overwrote nothing.
  EXPECT_EQ(fs.Content("D:\\work\\b_x_x.txt"), "content of b_x.txt");
}

// The rows are set as the skip-filtered fill would show them, without the .mp4. The preview must
// fill column 1 for those rows only, show just the preview notice, and call no rename.
TEST_F(PipelineTest, PreviewWritesProposalsIntoTheRowsOfTheSkipFilteredListing) {
  AddFiles({"1.txt", "2.mp4", "3.txt"});
  form.SetItems(Ctl::SkipExtensionCombo, {"不跳", ".mp4"});
  form.SetSelection(Ctl::SkipExtensionCombo, 1);
  form.SetRows({"1.txt", "3.txt"});
  PreviewOn();
  RunRenamePipeline(app, Suffix());
  EXPECT_EQ(form.Column(1), (Strings{"1_x.txt", "3_x.txt"}));
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::PreviewNotice()}));
  EXPECT_TRUE(fs.renameCalls.empty());
}

// The preview works on the rows the fill made: a file that came later gets no row.
TEST_F(PipelineTest, PreviewProposesForTheFilledRowsOnly) {
  // b.txt arrives after the preview has filled the list, so it gets neither a row nor a proposal.
  AddFiles({"a.txt"});
  PreviewOn();
  AddFiles({"b.txt"});
  RunRenamePipeline(app, Suffix());
  EXPECT_EQ(form.Column(0), (Strings{"a.txt"}));
  EXPECT_EQ(form.Column(1), (Strings{"a_x.txt"}));
}

// BeforeListing asks even for an empty folder, and with the preview on its question replaces the
// preview notice. A Cancel leaves that question as the only box.
TEST_F(PipelineTest, BeforeListingAsksOnceWhateverThePreview) {
  RenameOperation op = Suffix();
  op.confirmation = confirm::BeforeListing();
  RunRenamePipeline(app, op);  // an empty folder is still asked
  EXPECT_EQ(Texts(), (Strings{kConfirm, "0 files"}));
  AddFiles({"a.txt"});
  form.SetRows({"a.txt"});
  PreviewOn();
  form.shown.clear();
  RunRenamePipeline(app, op);
  EXPECT_EQ(Texts(), (Strings{kConfirm}));
  EXPECT_EQ(form.Cell(0, 1), "a_x.txt");
  form.answers = {Answer::Cancel};
  form.shown.clear();
  RunRenamePipeline(app, op);
  EXPECT_EQ(form.shown.size(), 1u);
}

// AfterListing asks its own question before reporting zero. A Cancel keeps a.txt as it was, and in
// preview only the preview notice appears, not the question.
TEST_F(PipelineTest, AfterListingAsksItsOwnQuestionAlsoForAnEmptyListing) {
  RenameOperation op = Suffix();
  op.confirmation = confirm::AfterListing(messages::Question("将直接更名，确定吗？", "提示"));
  RunRenamePipeline(app, op);
  EXPECT_EQ(Texts(), (Strings{"将直接更名，确定吗？", "0 files"}));
  AddFiles({"a.txt"});
  form.answers = {Answer::Cancel};
  form.shown.clear();
  RunRenamePipeline(app, op);
  EXPECT_EQ(Names(), (Strings{"a.txt"}));
  ExpectItemsKept();
  PreviewOn();
  form.SetRows({"a.txt"});
  form.shown.clear();
  RunRenamePipeline(app, op);
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::PreviewNotice()}));
}

// The counter's predicate matches a-1.txt and c-2.mp4, the skipped file included, so the question
// says 2. The rename skips c-2.mp4 and renames a-1.txt and b.txt, so the report also says 2.
TEST_F(PipelineTest, CountedFirstCountsWithoutTheSkipTest) {
  AddFiles({"a-1.txt", "b.txt", "c-2.mp4"});
  form.SetItems(Ctl::SkipExtensionCombo, {"不跳", ".mp4"});
  form.SetSelection(Ctl::SkipExtensionCombo, 1);
  RenameOperation op = Suffix();
  op.confirmation = confirm::CountedFirst(
      [](const RenameItem& item) { return item.stem.find('-') != std::string::npos; },
      [](bool) { return messages::Info("none"); },
      [](int count, bool) {
        return messages::Question("一共有" + std::to_string(count) + "个文件将被更名", "请确认");
      });
  RunRenamePipeline(app, op);
  EXPECT_EQ(Texts(), (Strings{"一共有2个文件将被更名", "2 files"}));  // no first-item box
  // A fresh file system also clears the logged rename calls, so the emptiness check at the end
  // covers only the two runs below.
  fs = FakeFileSystem();
  fs.AddFolder("D:\\work");
  AddFiles({"b.txt"});
  form.shown.clear();
  // With no match the "none" box is the only box: nothing is asked, renamed or reported.
  RunRenamePipeline(app, op);
  EXPECT_EQ(Texts(), (Strings{"none"}));
  AddFiles({"x-y.txt"});
  form.answers = {Answer::Cancel};
  form.shown.clear();
  // A matching file and a Cancel give one box and no rename.
  RunRenamePipeline(app, op);
  EXPECT_EQ(form.shown.size(), 1u);
  EXPECT_TRUE(fs.renameCalls.empty());
}

// The rows list 2.txt first, but with natural order off the rule numbers items in the file
// system's order, 10.txt as 1 and 2.txt as 2. DirectOnly renames on disk and leaves the preview
// column empty, though the preview is on.
TEST_F(PipelineTest, DirectOnlyNeverPreviewsAndUsesTheFileSystemOrder) {
  AddFiles({"10.txt", "2.txt"});
  PreviewOn();
  form.SetRows({"2.txt", "10.txt"});
  RenameOperation op = Suffix();
  op.confirmation =
      confirm::DirectOnly(messages::Question("不提供预览功能，将直接改名，确定吗？", "提示"));
  op.naturalOrder = false;
  op.rule = [](const RenameItem& item) {
    return item.stem + "_P" + std::to_string(item.index) + item.extension;
  };
  RunRenamePipeline(app, op);
  EXPECT_EQ(Names(), (Strings{"10_P1.txt", "2_P2.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.Column(1), (Strings{"", ""}));
  EXPECT_EQ(Texts(), (Strings{"不提供预览功能，将直接改名，确定吗？", "2 files"}));
}

// The rule declines every stem without '-', so a.txt is declined and only b-c.txt is renamed.
TEST_F(PipelineTest, LateConfirmationWaitsForTheFirstFileToReachItsRename) {
  AddFiles({"a.txt", "b-c.txt"});
  RenameOperation op = Suffix();
  op.confirmation = confirm::AtFirstRename();
  op.rule = [](const RenameItem& item) {
    return item.stem.find('-') == std::string::npos ? std::string()
                                                    : item.stem + "_x" + item.extension;
  };
  // The only box is the report: no question is shown for files.
  RunRenamePipeline(app, op);  // a.txt is declined: no box at all
  EXPECT_EQ(Texts(), (Strings{"1 files"}));
  EXPECT_EQ(Names(), (Strings{"a.txt", "b-c_x.txt"}));
  ExpectItemsKept();
  // Over folders the question comes at the first folder even though the rule declines "p", and the
  // report then counts zero.
  FoldersKind();  // folders ask at the first folder
  AddFolders({"p"});
  form.shown.clear();
  RunRenamePipeline(app, op);
  EXPECT_EQ(Texts(), (Strings{kConfirm, "0 folders"}));
}

// Each case pairs a candidate new name with whether IsPlainName accepts it as a name to give
// inside the current folder.
TEST(SafeRename, KeepsEveryRenameInsideItsFolder) {
  struct Case {
    std::string name;
    bool plain;
  } cases[] = {
      {"a.txt", true},
      {"", false},
      {".", false},
      {"..", false},
      {"...", false},
      {"..\\a.txt", false},
      {"sub\\a", false},
      {"a/b", false},
      {"a:b", false},
      {"a*b", false},
      {"a?b", false},
      {"a\tb", false},
      {"\x81\x5C.txt", true},  // 5C as the trail byte of a character
      {".gitignore", true},
      // 80 ("€") and FF are one-byte characters: a "\" after them is a separator.
      {"a\x80\\x.txt", false},
      {"\xFF\\x.txt", false},
      {"\x80\xFF.txt", false},  // not GB18030: no UTF-16 name stands for it
      // Device names: Windows before 11 sends the data of such a file to the device.
      {"nul.txt", false},
      {"NUL", false},
      {"con.mp4", false},
      {"com1.2023.mp4", false},
      {"LPT9.log", false},
      {"aux.", false},
      {"CON .txt", false},
      {"Prn  . .txt", false},
      {"conin$", false},
      {"CONOUT$.log", false},
      {"com\x81\x30\x86\x31.txt", false},  // COM¹
      {"LPT\x81\x30\x85\x35", false},      // LPT²
      {"com\x81\x30\x85\x36.a", false},    // COM³
      {"nul_1.txt", true},
      {"a.nul", true},
      {"console.txt", true},
      {"com10.txt", true},
      {"lpt.txt", true},
      {"com\x81\x30\x86\x32.txt", true},  // "COM" and U+00BA, no digit
      // Four-byte characters are whole characters, whatever their bytes.
      {kEmoji + kMiddleDot + ".mp4", true},
      {kHan + "\\x.txt", false},
      {kYen + "?.txt", false},
      {"nul" + kEmoji, true},
      // Windows drops a new name's trailing dots and blanks: the item would get another name.
      {"abc.", false},
      {"abc ", false},
      {"a. .", false},
      {" a.b", true},
      // At most 255 UTF-16 units, a character beyond the plane counting two.
      {std::string(255, 'a'), true},
      {std::string(256, 'a'), false},
      {Repeated("中", 255), true},
      {Repeated("中", 256), false},
      {Repeated(kEmoji, 127) + "a", true},
      {Repeated(kEmoji, 128), false},
  };
  // The streamed name identifies a failing case.
  for (const auto& c : cases) EXPECT_EQ(IsPlainName(c.name), c.plain) << c.name;
}

// The "sub" folder and the one after the separator exist, so any rename that escaped the folder
// could succeed and show up. Every run must count zero renames and log no call.
TEST_F(PipelineTest, TypedSeparatorsNeverMoveAFileOutOfItsFolder) {
  AddFiles({"a.txt"});
  fs.AddFolder("D:\\work\\sub");
  fs.AddFolder("D:\\work\\\x80");  // "€": a one-byte character, then the separator
  RenameOperation op = Suffix();
  for (std::string typed : {"..\\", "sub\\", "/x", "\x80\\"}) {
    // The rule captures `typed` by reference, and the loop variable lives for the whole run that
    // uses it.
    op.rule = [&](const RenameItem& item) { return typed + item.name; };
    RunRenamePipeline(app, op);
    EXPECT_EQ(form.shown.back().text, "0 files");
  }
  EXPECT_TRUE(fs.Exists("D:\\work\\a.txt"));
  EXPECT_TRUE(fs.renameCalls.empty());
}

// IsExistingName decides whether a listed name can be the source of a rename. It accepts names
// that IsPlainName refuses to give, such as trailing dots or device names.
TEST(SafeRename, AnExistingNameIsTakenAsItIs) {
  struct Case {
    std::string name;
    bool existing;
  } cases[] = {
      // Names that other systems write and Windows lists, though it would not give them.
      {"abc.", true},
      {"x ", true},
      {"...", true},
      {"nul.txt", true},
      {"\x81\x5C", true},
      // Never a name: no item, another folder, a data stream, a character that did not convert.
      {"", false},
      {".", false},
      {"..", false},
      {"a\\b", false},
      {"a/b", false},
      {"a:b", false},
      {"a?b", false},
      {"a*b", false},
      {"a\x80", false},
  };
  // The streamed name identifies a failing case.
  for (const auto& c : cases) EXPECT_EQ(IsExistingName(c.name), c.existing) << c.name;
}

// RenameInFolder takes a source ending in a blank or dot as it is, yet refuses to give such a name
// or one longer than 255 units. RenameBackInFolder restores the recorded odd names but refuses
// "..". The fake keeps each item's place, so the listing returns to its first order.
TEST(SafeRename, ANameEndingInADotOrBlankIsRenamedAsItselfButNeverGiven) {
  FakeFileSystem fs;
  const std::string folder = "D:\\f\\";
  for (const char* name : {"x", "x ", "abc", "abc."}) fs.AddFile(folder + name);
  EXPECT_TRUE(RenameInFolder(fs, folder, "x ", "y"));
  EXPECT_TRUE(RenameInFolder(fs, folder, "abc.", "z"));
  EXPECT_EQ(fs.Names(folder), (Strings{"x", "y", "abc", "z"}));
  EXPECT_FALSE(RenameInFolder(fs, folder, "x", "w."));
  EXPECT_FALSE(RenameInFolder(fs, folder, "x", "w "));
  EXPECT_FALSE(RenameInFolder(fs, folder, "x", std::string(256, 'w')));
  // Undo gives the recorded names back.
  EXPECT_TRUE(RenameBackInFolder(fs, folder, "y", "x "));
  EXPECT_TRUE(RenameBackInFolder(fs, folder, "z", "abc."));
  EXPECT_FALSE(RenameBackInFolder(fs, folder, "x", ".."));
  EXPECT_EQ(fs.Names(folder), (Strings{"x", "x ", "abc", "abc."}));
}
