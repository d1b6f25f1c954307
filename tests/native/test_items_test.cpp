/*
 * Tests the button that creates, in a typed folder, one test item for each listed row. An item is
 * named by the row's stem plus the typed extension. An empty or hint-only extension makes folders
 * instead of files. The fixture creates "D:\\test" in the fake file system, types it into the
 * folder box, and leaves the extension box showing its hint text. Each test checks the names made
 * on the fake disk and the last box shown.
 */
#include "handlers/test_items.h"

#include <gtest/gtest.h>

#include "handlers/commands.h"
#include "pipeline/messages.h"
#include "pipeline/test_items.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

namespace {
const std::string kTestFolder = "D:\\test";
// The success box. Its count is the number of items made by this click only.
Message Created(int n) {
  return messages::Info("成功创建" + std::to_string(n) + "个文件夹", "创建成果提示");
}
// Shown when a click made nothing: names refused, items already present, no rows or a missing
// folder.
const Message kNothingCreated = messages::Info("什么都没有创建", "没有发生任何变化");
}  // namespace

class TestItemsTest : public PipelineTest {
 protected:
  TestItemsTest() {
    fs.AddFolder(kTestFolder);
    form.SetText(Ctl::TestItemFolderEdit, kTestFolder);
    form.SetText(Ctl::TestItemExtensionEdit, "扩展名");
  }
  void Create() { Dispatch(app, Ctl::CreateTestItemsButton, Event::Clicked); }
};

TEST_F(TestItemsTest, TestFileContentIsTheEightBytesOfTheWord) {
  // Both asserts must hold, so the literal in this source has to be stored as those same eight
  // bytes.
  EXPECT_EQ(kTestFileContent, "\xB2\xE2\xCA\xD4\xCE\xC4\xBC\xFE");
  EXPECT_EQ(kTestFileContent, "测试文件");
}

TEST_F(TestItemsTest, RefusesWithoutTargetOrItemFolder) {
  form.SetRows({"a.mp4"});
  struct Case {
    std::string target, itemFolder;
  } cases[] = {{"", kTestFolder}, {kFolder, ""}, {kFolder, "将在这里创建"}};
  for (const auto& c : cases) {
    form.shown.clear();
    SetTargetFolder(app, c.target);
    form.SetText(Ctl::TestItemFolderEdit, c.itemFolder);
    Create();
    EXPECT_EQ(form.shown, (std::vector<Message>{messages::Info("路径呢？")}));
  }
  EXPECT_EQ(fs.Names(kTestFolder), Strings{});
}

TEST_F(TestItemsTest, CreatesFilesWithTheTypedExtensionAndReplacesOnlyTestFiles) {
  form.SetRows({"a.mp4", "b.mp4"});
  form.SetText(Ctl::TestItemExtensionEdit, ".txt");
  Create();
  EXPECT_EQ(fs.Names(kTestFolder), (Strings{"a.txt", "b.txt"}));
  EXPECT_EQ(fs.Content("D:\\test\\a.txt"), kTestFileContent);
  EXPECT_EQ(form.shown.back(), Created(2));

  fs.AddFile("D:\\test\\c.txt", "the user's own notes");
  form.SetRows({"a.mp4", "c.mp4", "b.mp4"});
  Create();  // the test files again, the user's file left alone and not counted
  EXPECT_EQ(form.shown.back(), Created(2));
  EXPECT_EQ(fs.Content("D:\\test\\c.txt"), "the user's own notes");

  // The test content followed by "\r\n" is not a test file, so it is kept and not counted.
  fs.AddFile("D:\\test\\d.txt", kTestFileContent + "\r\n");
  form.SetRows({"d.mp4"});
  Create();
  EXPECT_EQ(form.shown.back(), kNothingCreated);
  EXPECT_EQ(fs.Content("D:\\test\\d.txt"), kTestFileContent + "\r\n");
}

TEST_F(TestItemsTest, AnExistingFileIsReadNoFurtherThanTheTestContentAndOneByte) {
  // Only an existing file whose content equals the test content exactly is replaced. A longer,
  // shorter or empty file is kept.
  struct Case {
    std::string existing;
    bool replaced;
  } cases[] = {
      {std::string(1 << 20, 'v'), false},  // a video beside the test items
      {kTestFileContent + "x", false},    {kTestFileContent.substr(0, 7), false}, {"", false},
      {kTestFileContent, true},
  };
  for (const auto& c : cases) {
    // A fresh fake for each case resets its files and its largestRead counter.
    fs = FakeFileSystem();
    fs.AddFolder(kTestFolder);
    fs.AddFile("D:\\test\\a.txt", c.existing);
    form.SetRows({"a.mp4"});
    form.SetText(Ctl::TestItemExtensionEdit, ".txt");
    Create();
    // At most the test content plus one byte is read. That is enough to see that a longer file
    // differs, without reading the whole 1048576-byte video.
    EXPECT_LE(fs.largestRead, kTestFileContent.size() + 1) << c.existing.size();
    EXPECT_EQ(fs.Content("D:\\test\\a.txt"), c.replaced ? kTestFileContent : c.existing);
    EXPECT_EQ(form.shown.back(), c.replaced ? Created(1) : kNothingCreated) << c.existing.size();
  }
}

TEST_F(TestItemsTest, NameFollowsTheStemAndTheExtensionAsTyped) {
  struct Case {
    std::string row, extension;
    Strings created;
  } cases[] = {
      {"a.mp4", "txt", {"atxt"}},
      {"album.2023", "", {"album"}},
      {"readme", "扩展名", {"readme"}},
      {".gitignore", ".txt", {}},  // no stem
      {"e.mp4", ".t:x", {}},       // would write into a data stream of "e.t"
      {"f.mp4", "\\..\\x", {}},    // would leave the folder
      {"x .mp4", "", {}},          // Windows would make the folder "x"
      {"x .mp4", ".txt", {"x .txt"}},
      {"y.mp4", ".", {}},
  };
  // The extension is appended as typed, without adding a dot: "a.mp4" with "txt" gives "atxt".
  // Names that are refused make nothing and show the nothing-created box.
  for (const auto& c : cases) {
    fs = FakeFileSystem();
    fs.AddFolder(kTestFolder);
    form.shown.clear();
    form.SetRows({c.row});
    form.SetText(Ctl::TestItemExtensionEdit, c.extension);
    Create();
    EXPECT_EQ(fs.Names(kTestFolder), c.created) << c.row << c.extension;
    EXPECT_EQ(form.shown.back(), c.created.empty() ? kNothingCreated : Created(1));
  }
}

TEST_F(TestItemsTest, FoldersAreCreatedOnceAndNeedAnExistingFolder) {
  form.SetRows({"a.mp4", "b.mp4"});
  Create();
  EXPECT_EQ(fs.Names(kTestFolder), (Strings{"a", "b"}));
  EXPECT_EQ(form.shown.back(), Created(2));
  // The same rows again make nothing, because both folders already exist.
  Create();
  EXPECT_EQ(form.shown.back(), kNothingCreated);

  form.SetText(Ctl::TestItemFolderEdit, "D:\\missing\\");
  Create();
  // A folder that does not exist makes nothing rather than being created.
  EXPECT_EQ(form.shown.back(), kNothingCreated);
  form.SetRows({});
  form.SetText(Ctl::TestItemFolderEdit, kTestFolder);
  Create();
  EXPECT_EQ(form.shown.back(), kNothingCreated);
}

TEST_F(TestItemsTest, NamesDifferingOnlyInLetterCaseMakeOneFolder) {
  // Names are compared without letter case, including "σ" and "ς", so each pair makes one folder
  // under the first row's name.
  form.SetRows({"ä.mp4", "Ä.avi", "σ.mkv", "ς.mkv"});
  Create();
  EXPECT_EQ(fs.Names(kTestFolder), (Strings{"ä", "σ"}));
  EXPECT_EQ(form.shown.back(), Created(2));
}

TEST_F(TestItemsTest, FocusDropsTheHintAndItsGrey) {
  struct Case {
    Ctl box;
    std::string text, after;
  } cases[] = {
      {Ctl::TestItemFolderEdit, "将在这里创建", ""},
      {Ctl::TestItemFolderEdit, "D:\\x", "D:\\x"},
      {Ctl::TestItemExtensionEdit, "扩展名", ""},
      {Ctl::TestItemExtensionEdit, ".txt", ".txt"},
  };
  for (const auto& c : cases) {
    form.SetText(c.box, c.text);
    // Whatever the text, focus resets the colour to -1. Only the hint text itself is cleared;
    // typed text stays.
    form.SetTextColour(c.box, 8421504);
    Dispatch(app, c.box, Event::FocusGained);
    EXPECT_EQ(form.Text(c.box), c.after);
    EXPECT_EQ(form.TextColour(c.box), -1);
  }
}
