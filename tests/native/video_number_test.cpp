/*
 * Tests the rule that puts a nine-digit number and a position into file names, and the button
 * handler that applies it. The plain tests pin the digits VideoNumber gives for a seed and where
 * AddVideoNumber puts "(Av…,P…)". The fixture tests run AddVideoNumberClicked over the in-memory
 * folder with the tick count held at 1000. Each numbered file gets the seed 1000 plus an offset
 * that grows per file, so the first two names carry VideoNumber(1000) and VideoNumber(1001).
 */
#include "ops/add/video_number.h"

#include <gtest/gtest.h>

#include <set>

#include "handlers/add_page.h"
#include "pipeline/messages.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

TEST(VideoNumberRule, NineDigitsFixedBySeed) {
  // The generator is fixed: the same seed gives the same digits on every platform.
  EXPECT_EQ(VideoNumber(1000), "797814677");
  EXPECT_EQ(VideoNumber(1001), "777061080");
  EXPECT_EQ(VideoNumber(4), "041396962");  // a leading 0 stays
  std::set<std::string> seen;
  // Every seed from 0 to 199 must give exactly nine ASCII digits.
  for (uint32_t seed = 0; seed < 200; ++seed) {
    const std::string digits = VideoNumber(seed);
    ASSERT_EQ(digits.size(), 9u);
    ASSERT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << digits;
    seen.insert(digits);
  }
  // A repeated number would shrink the set, so all 200 seeds give different digits.
  EXPECT_EQ(seen.size(), 200u);
}

TEST(VideoNumberRule, GoesBetweenStemAndExtension) {
  auto file = [](std::string stem, std::string extension, int index) {
    RenameItem item;
    item.stem = std::move(stem);
    item.extension = std::move(extension);
    item.index = index;
    return item;
  };
  // The extension keeps its dot and the item's index becomes the P value.
  EXPECT_EQ(AddVideoNumber(file("lesson", ".mp4", 1), "012345678"), "lesson(Av012345678,P1).mp4");
  EXPECT_EQ(AddVideoNumber(file("readme", "", 12), "1"), "readme(Av1,P12)");
  // The stem is taken as given, so its own dot stays and the number goes before the separate
  // extension.
  EXPECT_EQ(AddVideoNumber(file("a.b", ".txt", 2), "1"), "a.b(Av1,P2).txt");
}

class VideoNumberTest : public PipelineTest {
 protected:
  VideoNumberTest() {
    // With the tick fixed, seeds and digits can be predicted: seed 1000 gives "797814677".
    app.tickCount = [] { return 1000u; };
  }
  const Message question = messages::Question("不提供预览功能，将直接改名，确定吗？", "提示");
};

TEST_F(VideoNumberTest, ChecksTheFolderThenRefusesFolders) {
  const Message refusal = messages::Info("此功能无法对文件夹进行操作，请选择文件");
  struct Case {
    std::string folder;
    Message box;
  } cases[] = {
      {"", messages::Info("路径呢？")},
      {"D:\\Desktop\\", refusal},
      {kFolder, refusal},
  };
  AddFiles({"a.txt"});
  FoldersKind();
  // Only the empty path is caught before the kind check; the desktop path and kFolder both reach
  // the folders refusal, and nothing is renamed.
  for (const auto& c : cases) {
    form.shown.clear();
    SetTargetFolder(app, c.folder);
    AddVideoNumberClicked(app);
    EXPECT_EQ(form.shown, (std::vector<Message>{c.box})) << c.folder;
  }
  EXPECT_TRUE(fs.renameCalls.empty());
}

TEST_F(VideoNumberTest, NumbersFilesInTheFileSystemsOrderWithFreshSeeds) {
  AddFiles({"10.mp4", "2.mp4", "readme"});
  // ItemKind::Neither is still handled as files, not refused.
  SetItemKind(app, ItemKind::Neither);  // neither kind: still files
  AddVideoNumberClicked(app);
  // One tick for the whole run: the growing offset still gives every file its own number.
  EXPECT_EQ(Names(),
            (Strings{"10(Av797814677,P1).mp4", "2(Av777061080,P2).mp4", "readme(Av757640200,P3)"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown, (std::vector<Message>{question}));
}

TEST_F(VideoNumberTest, SkippedFileKeepsItsPosition) {
  AddFiles({"a.mp4", "b.txt"});
  form.SetItems(Ctl::SkipExtensionCombo, {"不跳", ".mp4"});
  form.SetSelection(Ctl::SkipExtensionCombo, 1);
  AddVideoNumberClicked(app);
  // The skipped a.mp4 uses no seed, so b.txt gets seed 1000's digits but keeps its position as P2.
  EXPECT_EQ(Names(), (Strings{"a.mp4", "b(Av797814677,P2).txt"}));
  ExpectItemsKept();
}

// The rows are made anew, so that none shows a name that is no longer on disk.
TEST_F(VideoNumberTest, RenamesAtOnceInPreviewModeAndRefillsTheRows) {
  AddFiles({"a.txt"});
  PreviewOn();
  AddVideoNumberClicked(app);
  EXPECT_EQ(Names(), (Strings{"a(Av797814677,P1).txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.Column(0), (Strings{"a(Av797814677,P1).txt"}));
  // After the refill, the preview column is empty for the renamed row.
  EXPECT_EQ(form.Column(1), (Strings{""}));
  EXPECT_EQ(form.shown, (std::vector<Message>{question}));
}

TEST_F(VideoNumberTest, CancelOrAnEmptyFolderChangesNothing) {
  // With no files, not even the confirmation question is asked.
  AddVideoNumberClicked(app);
  EXPECT_TRUE(form.shown.empty());
  AddFiles({"a.txt"});
  form.answers = {Answer::Cancel};
  AddVideoNumberClicked(app);
  EXPECT_EQ(Names(), (Strings{"a.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown, (std::vector<Message>{question}));
}
