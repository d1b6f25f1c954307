// "繁转简" / "简转繁" through the real radio pair and button on real files, directly and in
// preview mode. Where the system's mapping changes nothing (Wine), the program's own table does
// the work.
#include "expected_boxes.h"
#include "ops/replace/chinese_conversion.h"
#include "platform/win32/chinese_mapping.h"
#include "window_fixture.h"

using expected::kConfirm;
using expected::Plain;

TEST(SystemChineseMapping, KeepsOneByteTextAndReportsWhichMappingIsUsed) {
  EXPECT_EQ(SystemChineseMapping("abc.txt", true), "abc.txt");
  EXPECT_EQ(SystemChineseMapping("", false), "");
  const PlatformChineseMapping system = SystemChineseMapping;
  const bool usesSystem =
      ChineseConverter(ConversionDirection::ToSimplified, system).UsesPlatform();
  RecordProperty("mapping", usesSystem ? "system" : "own table");
  EXPECT_EQ(usesSystem, SystemChineseMapping("電腦", true) == "电脑");
  // Four-byte characters cross whole; bytes that are not whole characters are not mapped.
  const std::string emoji = "\x94\x39\xFC\x36";
  EXPECT_EQ(SystemChineseMapping(emoji + "電腦", true), emoji + (usesSystem ? "电脑" : "電腦"));
  EXPECT_EQ(SystemChineseMapping("\x81\x30\x81", true), std::nullopt);
}

TEST(SystemChineseMapping, CarriesCharactersOutsideCodePage936WholeAndRefusesBrokenText) {
  // An emoji (94 39 FC 36), Hangul 한 (83 36 84 33) and the yen sign (81 30 84 36) around 電腦:
  // whatever the system maps, they come back as they were, and 電腦 either stays (a mapping
  // that does nothing, as Wine's) or becomes 电脑.
  const std::string emoji = "\x94\x39\xFC\x36", han = "\x83\x36\x84\x33";
  const std::string yen = "\x81\x30\x84\x36";
  const std::optional<std::string> mapped = SystemChineseMapping(emoji + "電腦" + han + yen, true);
  ASSERT_TRUE(mapped);
  EXPECT_TRUE(*mapped == emoji + "电脑" + han + yen || *mapped == emoji + "電腦" + han + yen)
      << *mapped;
  EXPECT_EQ(SystemChineseMapping(emoji + han, false), emoji + han);
  // Bytes that are no GB18030 text are never handed over with a substitute character.
  EXPECT_EQ(SystemChineseMapping("\x81", true), std::nullopt);
  EXPECT_EQ(SystemChineseMapping("a\x94\x39", true), std::nullopt);
}

namespace {

Message Report(int count) {
  return Plain("一共有" + std::to_string(count) + "个文件被改名", "修改成果提示");
}

const OperationRow kConversions[] = {
    {"FilesToSimplified",
     Ctl::ConvertChineseButton,
     {},
     {"abc.txt", "东方.txt", "電腦課.txt"},
     {"abc.txt", "东方.txt", "电脑课.txt"},
     {"", "", "电脑课.txt"},
     {kConfirm, Report(1)}},
    {"FilesToTraditional",
     Ctl::ConvertChineseButton,
     {Clicked(Ctl::ToTraditionalRadio)},
     {"abc.txt", "电脑课.txt", "东方.txt", "学习笔记.txt"},
     {"abc.txt", "電腦課.txt", "東方.txt", "學習筆記.txt"},
     {"", "電腦課.txt", "東方.txt", "學習筆記.txt"},
     {kConfirm, Report(3)}},
    {"FoldersToSimplified",
     Ctl::ConvertChineseButton,
     {Clicked(Ctl::FoldersCheck)},
     {SubFolder("東方")},
     {"东方"},
     {"东方"},
     {kConfirm, Report(1)}},
    {"NothingToConvert",
     Ctl::ConvertChineseButton,
     {Clicked(Ctl::FoldersCheck)},
     {SubFolder("东方")},
     {"东方"},
     {""},
     {kConfirm, Plain("没有任何改动", "没有改动")}},
};

}  // namespace

class ChineseConversionTable : public OperationTableTest {};

TEST_P(ChineseConversionTable, Direct) {
  RunDirect();
}
TEST_P(ChineseConversionTable, Preview) {
  RunPreview();
}
INSTANTIATE_TEST_SUITE_P(ChineseConversion, ChineseConversionTable,
                         ::testing::ValuesIn(kConversions), RowName);

TEST_F(WindowTest, TheRadioPairNamesTheConversionButton) {
  EXPECT_EQ(form().Text(Ctl::ConvertChineseButton), "繁转简");
  Click(Ctl::ToTraditionalRadio);
  EXPECT_EQ(form().Text(Ctl::ConvertChineseButton), "简转繁");
  EXPECT_TRUE(form().Checked(Ctl::ToTraditionalRadio));
  EXPECT_FALSE(form().Checked(Ctl::ToSimplifiedRadio));
  Click(Ctl::ToSimplifiedRadio);
  EXPECT_EQ(form().Text(Ctl::ConvertChineseButton), "繁转简");
  EXPECT_TRUE(form().Checked(Ctl::ToSimplifiedRadio));
  EXPECT_FALSE(form().Checked(Ctl::ToTraditionalRadio));
}
