#include "ops/replace/chinese_conversion.h"

#include <gtest/gtest.h>

#include "four_byte_characters.h"
#include "handlers/replace_page.h"
#include "ops/replace/chinese_table.h"
#include "pipeline/messages.h"
#include "pipeline_fixture.h"
#include "text/gb18030.h"
#include "text/text.h"

using Strings = std::vector<std::string>;

namespace {

constexpr auto kToSimplified = ConversionDirection::ToSimplified;
constexpr auto kToTraditional = ConversionDirection::ToTraditional;

// The character of a table code: its GB18030 bytes, big-endian.
std::string Char(uint32_t code) {
  std::string bytes;
  for (int shift = code > 0xFFFF ? 24 : 8; shift >= 0; shift -= 8)
    bytes += static_cast<char>(code >> shift & 0xFF);
  return bytes;
}

RenameItem Item(const std::string& name, bool folder = false) {
  return {name, name, "", 1, 1, folder};
}

// Converts as the button does on a system without a platform mapping.
std::string Convert(const std::string& name, ConversionDirection direction, bool folder = false) {
  const PlatformChineseMapping none;
  return ConvertChineseName(Item(name, folder), ChineseConverter(direction, none));
}

}  // namespace

TEST(ChineseConversionRule, ConvertsTheWholeNameOrDeclinesWhenNothingChanges) {
  struct Case {
    ConversionDirection direction;
    std::string name;
    bool folder;
    std::string expected;  // empty: the item is left alone
  };
  const Case cases[] = {
      {kToSimplified, "電腦課.txt", false, "电脑课.txt"},
      {kToSimplified, "东方.txt", false, ""},
      {kToTraditional, "学习笔记.txt", false, "學習筆記.txt"},
      {kToTraditional, "abc.txt", false, ""},
      {kToSimplified, "東方", true, "东方"},
      {kToSimplified, "東方.電腦", false, "东方.电脑"},  // the extension converts too
      {kToSimplified, "第1課 (復習)", false, "第1课 (复习)"},
      // Trail byte 0x5C ("\") and trail bytes in the 0x40 range belong to their character.
      {kToSimplified, "淺灘\\嘆氣", false, "浅滩\\叹气"},
      {kToTraditional, "诚实", false, "誠實"},  // 誠 ends with 0x5C
      // 80 ("€") and FF are one-byte characters: the character after them starts anew.
      {kToSimplified, "\x80電腦.txt", false, "\x80电脑.txt"},
      {kToTraditional, "\x80电脑.txt", false, "\x80電腦.txt"},
      {kToTraditional, "\xFF电脑", false, "\xFF電腦"},
      // Characters outside code page 936 convert too, and a counterpart may be two bytes
      // longer or shorter: 倲 (82 94) and 㑈 (81 39 F6 30), 俓 (82 5C) and 𠇹 (95 32 B5 31),
      // 㑶 (81 39 FA 35) and 㐹 (81 39 F4 36), 㑮 (81 39 F9 38) and 𫝈 (98 39 A0 36).
      {kToSimplified, "\x82\x94.txt", false, "\x81\x39\xF6\x30.txt"},
      {kToTraditional, "\x81\x39\xF6\x30.txt", false, "\x82\x94.txt"},
      {kToSimplified, "\x82\x5C\\\x82\x5C", false, "\x95\x32\xB5\x31\\\x95\x32\xB5\x31"},
      {kToTraditional, "a\x95\x32\xB5\x31.txt", false, "a\x82\x5C.txt"},
      {kToSimplified, "\x81\x39\xFA\x35電腦", true, "\x81\x39\xF4\x36电脑"},
      {kToSimplified, "\x81\x39\xF9\x38", false, "\x98\x39\xA0\x36"},
      {kToSimplified, kEmoji + "電腦課" + kMiddleDot + kHan + ".mp4", false,
       kEmoji + "电脑课" + kMiddleDot + kHan + ".mp4"},
      {kToTraditional, kEmoji + kHan + kYen + ".txt", false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Convert(c.name, c.direction, c.folder), c.expected) << c.name;
  }
}

TEST(ChineseConversionRule, ATrailByteNeverStartsACharacterOfItsOwn) {
  // 电 is B5 E7 and 侶 is 82 48: the bytes E7 82 in between spell 鐐, which has a simplified
  // form; 腦 is C4 58, whose trail byte is the letter X.
  ASSERT_EQ(Char(0xB5E7) + Char(0x8248), "电侶");
  EXPECT_EQ(ConvertWithTable("电侶", kToSimplified), "电侣");
  EXPECT_EQ(ConvertWithTable("腦X", kToSimplified), "脑X");
  // A lead byte with nothing after it is left as it is.
  EXPECT_EQ(ConvertWithTable("電\xeb", kToSimplified), "电\xeb");
  // Bytes 3 to 6 of two four-byte characters spell 㑶 (81 39 FA 35), which has a simplified
  // form; a four-byte sequence cut short reads as two-byte characters.
  const std::string across = "\x81\x30\x81\x39\xFA\x35\x81\x30";
  EXPECT_EQ(ConvertWithTable(across, kToSimplified), across);
  EXPECT_EQ(ConvertWithTable("\x81\x39\xFA", kToSimplified), "\x81\x39\xFA");
  // After such a broken sequence, 倲 (82 94) keeps its place rather than becoming 㑈
  // (81 39 F6 30), whose first two bytes would complete the sequence; 電 still converts.
  EXPECT_EQ(ConvertWithTable("\x94\x39\x82\x94", kToSimplified), "\x94\x39\x82\x94");
  EXPECT_EQ(ConvertWithTable("\x94\x39電", kToSimplified), "\x94\x39电");
}

TEST(ChineseConversionTable, EveryPairIsOneWholeCharacterForAnother) {
  for (ConversionDirection direction : {kToSimplified, kToTraditional}) {
    const auto pairs = direction == kToSimplified ? TraditionalToSimplifiedPairs()
                                                  : SimplifiedToTraditionalPairs();
    // Every single-character pair of the OpenCC data, also those outside code page 936.
    ASSERT_GT(pairs.size(), 3800u);
    size_t fourByte = 0;
    uint32_t previous = 0;
    for (const CharPair& pair : pairs) {
      ASSERT_GT(pair.from, previous) << "sorted, each character once";
      previous = pair.from;
      EXPECT_NE(pair.from, pair.to);
      for (uint32_t code : {pair.from, pair.to}) {
        // One character that the converter reads and writes back as these very bytes.
        const std::string character = Char(code);
        const std::optional<std::u16string> wide = Utf16FromGb18030(character);
        ASSERT_TRUE(wide) << std::hex << code;
        EXPECT_EQ(Gb18030FromUtf16(*wide), character) << std::hex << code;
        EXPECT_EQ(CharLength(character, 0), character.size()) << std::hex << code;
        EXPECT_TRUE(wide->size() == 1 || (wide->size() == 2 && code > 0xFFFF)) << std::hex << code;
      }
      fourByte += pair.from > 0xFFFF || pair.to > 0xFFFF;
      // Within a name, between one-byte characters.
      EXPECT_EQ(ConvertWithTable("a" + Char(pair.from) + ".b", direction),
                "a" + Char(pair.to) + ".b");
    }
    EXPECT_GT(fourByte, 1000u);
  }
}

TEST(ChineseConversionLayout, SameCharactersInPlaceWhateverTheirLength) {
  struct Case {
    std::string original, converted;
    bool keeps;
  } cases[] = {
      {"電腦.txt", "电脑.txt", true},
      {"\x82\x94.txt", "\x81\x39\xF6\x30.txt", true},  // two bytes become four
      {kEmoji + "a", "電a", true},
      {"", "", true},
      {"電腦.txt", "电脑.tx", false},
      {"電腦.txt", "电脑.txT", false},
      {"電腦.txt", "\xCA\xD4.txt", false},  // a character lost
      {"電", "電電", false},
      {"a電", "a\x81\x30", false},  // no character
      {"a電", "a\x81\x7F", false},
      {"a\x81\x7F", "a\x81\x7F", true},  // not a character, but kept as it was
      {"a電", "aa", false},
      {"ab", "a電", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeepsCharacterLayout(c.original, c.converted), c.keeps)
        << c.original << " / " << c.converted;
  }
}

TEST(ChineseConversionTable, LeavesOneByteCharactersAlone) {
  std::string ascii;
  for (int byte = 1; byte < 0x80; ++byte) ascii += static_cast<char>(byte);
  EXPECT_EQ(ConvertWithTable(ascii, kToSimplified), ascii);
  EXPECT_EQ(ConvertWithTable(ascii, kToTraditional), ascii);
}

TEST(ChineseConversionPlatform, IsUsedOnlyWhenItConvertsAndKeepsTheLayout) {
  // A stand-in for the system's mapping that converts like our table, except that it knows
  // 课 as the variant 講 (to tell its results from the table's), and records its calls.
  Strings calls;
  auto working = [&](const std::string& text, bool toSimplified) -> std::optional<std::string> {
    calls.push_back(text);
    if (!toSimplified) return ConvertWithTable(text, kToTraditional);
    std::string out = ConvertWithTable(text, kToSimplified);
    return out == "电脑课.txt" ? std::optional<std::string>("电脑講.txt") : out;
  };
  const PlatformChineseMapping mapping = working;
  EXPECT_EQ(ConvertChineseName(Item("電腦課.txt"), ChineseConverter(kToSimplified, mapping)),
            "电脑講.txt");
  EXPECT_EQ(calls, (Strings{"電腦", "電腦課.txt"}));

  // A correct result for a name holding the one-byte "€" is the platform's.
  const PlatformChineseMapping euroAware = [](const std::string& text, bool) {
    if (text == "電腦") return std::optional<std::string>("电脑");
    return std::optional<std::string>(text == "\x80電腦課.txt" ? "\x80电脑講.txt" : text);
  };
  EXPECT_EQ(ConvertChineseName(Item("\x80電腦課.txt"), ChineseConverter(kToSimplified, euroAware)),
            "\x80电脑講.txt");

  struct Case {
    const char* what;
    PlatformChineseMapping mapping;
  };
  const Case fallbacks[] = {
      {"a no-op that reports success",
       [](const std::string& text, bool) { return std::optional<std::string>(text); }},
      {"a failing call", [](const std::string&, bool) { return std::optional<std::string>(); }},
      {"a result that loses a byte",
       [](const std::string& text, bool) {
         return text == "電腦" ? std::optional<std::string>("电脑") : text.substr(1);
       }},
      {"a result with a changed one-byte character",
       [](const std::string& text, bool) {
         std::string out = ConvertWithTable(text, kToSimplified);
         if (out.back() == 't') out.back() = '?';
         return std::optional<std::string>(out);
       }},
  };
  for (const Case& c : fallbacks) {
    EXPECT_EQ(ConvertChineseName(Item("電腦課.txt"), ChineseConverter(kToSimplified, c.mapping)),
              "电脑课.txt")
        << c.what;
  }
  EXPECT_FALSE(ChineseConverter(kToSimplified, fallbacks[0].mapping).UsesPlatform());
}

class ChineseConversionTest : public PipelineTest {
 protected:
  ChineseConversionTest() {
    form.SetChecked(Ctl::ToSimplifiedRadio, true);
    form.SetText(Ctl::ConvertChineseButton, "繁转简");
  }
  Message Report(int count) { return messages::RenamedCount(count, Icon::None, "个文件被改名"); }
};

TEST_F(ChineseConversionTest, RadioPairSelectsOneDirectionAndNamesItOnTheButton) {
  ToTraditionalChosen(app);
  EXPECT_TRUE(form.Checked(Ctl::ToTraditionalRadio));
  EXPECT_FALSE(form.Checked(Ctl::ToSimplifiedRadio));
  EXPECT_EQ(form.Text(Ctl::ConvertChineseButton), "简转繁");
  ToSimplifiedChosen(app);
  EXPECT_TRUE(form.Checked(Ctl::ToSimplifiedRadio));
  EXPECT_FALSE(form.Checked(Ctl::ToTraditionalRadio));
  EXPECT_EQ(form.Text(Ctl::ConvertChineseButton), "繁转简");
  EXPECT_TRUE(form.shown.empty());
}

TEST_F(ChineseConversionTest, ConvertsFilesAndReportsTheCountInAPlainBox) {
  AddFiles({"電腦課.txt", "东方.txt", "abc.txt", "東方.txt"});
  ConvertChineseClicked(app);
  // 東方.txt would become the existing 东方.txt: left alone and not counted.
  EXPECT_EQ(Names(), (Strings{"电脑课.txt", "东方.txt", "abc.txt", "東方.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::ConfirmRename(), Report(1)}));
  EXPECT_EQ(form.shown.back(), messages::Plain("一共有1个文件被改名", "修改成果提示"));

  ToTraditionalChosen(app);
  AddFiles({"学习笔记.txt"});
  ConvertChineseClicked(app);
  EXPECT_TRUE(fs.Exists("D:\\work\\學習筆記.txt"));
  EXPECT_TRUE(fs.Exists("D:\\work\\電腦課.txt"));
}

TEST_F(ChineseConversionTest, DirectionComesFromTheRadioPairNotTheCaption) {
  AddFiles({"東方.txt", "学习.txt"});
  form.SetText(Ctl::ConvertChineseButton, "简转繁");
  ConvertChineseClicked(app);
  EXPECT_EQ(Names(), (Strings{"东方.txt", "学习.txt"}));
  ExpectItemsKept();
}

TEST_F(ChineseConversionTest, ConvertsFolders) {
  AddFolders({"東方", "西方"});
  FoldersKind();
  ConvertChineseClicked(app);
  EXPECT_EQ(Names(), (Strings{"东方", "西方"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown.back(), Report(1));
}

TEST_F(ChineseConversionTest, NothingToChangeOrAnEmptyFolderShowsNoChange) {
  ConvertChineseClicked(app);
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::Plain("没有任何改动", "没有改动")}));
  AddFiles({"东方.txt"});
  ConvertChineseClicked(app);
  EXPECT_EQ(form.shown.back(), Report(0));
}

TEST_F(ChineseConversionTest, PreviewProposesWithoutRenamingOrReporting) {
  AddFiles({"abc.txt", "電腦課.txt"});
  form.SetRows({"abc.txt", "電腦課.txt"});
  PreviewOn();
  ConvertChineseClicked(app);
  EXPECT_EQ(form.Cell(0, 1), "");
  EXPECT_EQ(form.Cell(1, 1), "电脑课.txt");
  EXPECT_EQ(Names(), (Strings{"abc.txt", "電腦課.txt"}));
  ExpectItemsKept();
  EXPECT_EQ(form.shown, (std::vector<Message>{messages::PreviewNotice()}));
}
