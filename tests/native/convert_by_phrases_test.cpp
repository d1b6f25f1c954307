#include "ops/more/convert_by_phrases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "four_byte_characters.h"
#include "ops/more/chinese_phrases_table.h"
#include "text/gb18030.h"
#include "text/text.h"

namespace {

constexpr auto kToSimplified = ConversionDirection::ToSimplified;
constexpr auto kToTraditional = ConversionDirection::ToTraditional;

struct Line {
  std::string_view key, value;
};

// The lines "key<TAB>value<LF>" of a generated table, read plainly.
std::vector<Line> LinesOf(std::string_view table) {
  std::vector<Line> lines;
  while (!table.empty()) {
    const size_t tab = table.find('\t');
    const size_t end = table.find('\n');
    lines.push_back({table.substr(0, tab), table.substr(tab + 1, end - tab - 1)});
    table.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string> CharactersOf(std::string_view text) {
  std::vector<std::string> characters;
  for (size_t i = 0; i < text.size(); i += CharLength(text, i))
    characters.emplace_back(text.substr(i, CharLength(text, i)));
  return characters;
}

// A stored value with each "=" replaced by the key's character at its place.
std::string Expanded(const Line& line) {
  const std::vector<std::string> key = CharactersOf(line.key);
  std::vector<std::string> value = CharactersOf(line.value);
  for (size_t k = 0; k < value.size(); ++k) {
    if (value[k] == "=") value[k] = key.at(k);
  }
  std::string expanded;
  for (const std::string& c : value) expanded += c;
  return expanded;
}

// What the rule returns for a whole name converted to `expected`.
std::string Declined(const std::string& name, const std::string& expected) {
  return expected == name ? std::string() : expected;
}

}  // namespace

TEST(ConvertByPhrases, ConvertsWordsAsTheirPhraseNeedsThemAndDeclinesTheRest) {
  struct Case {
    ConversionDirection direction;
    std::string name;
    std::string expected;  // empty: declined
  };
  const Case cases[] = {
      // The phrase decides what a character becomes: 发 alone is 發, in 头发 it is 髮, and
      // 面 alone stays but in 细面 it is 麪.
      {kToTraditional, "发育.txt", "發育.txt"},
      {kToTraditional, "细面", "細麪"},
      {kToTraditional, "头发与理发店.mp4", "頭髮與理髮店.mp4"},
      {kToTraditional, "皇后的后面", "皇后的後面"},
      {kToTraditional, "面条 里面", "麪條 裏面"},
      // A phrase that keeps its characters keeps them from the character dictionary (出 → 齣).
      {kToTraditional, "一出去.txt", ""},
      {kToTraditional, "一出戏", "一齣戲"},
      // The extension converts too, and a name may be nothing but phrases.
      {kToTraditional, "干净.干净", "乾淨.乾淨"},
      {kToTraditional, "诚实", "誠實"},  // 誠 ends with the byte 0x5C
      {kToSimplified, "瞭解.txt", "了解.txt"},
      {kToSimplified, "後面的皇后", "后面的皇后"},
      {kToSimplified, "乾淨", "干净"},
      // Characters outside code page 936: a counterpart of four bytes (𫫇, U+2BAC7), and
      // characters without one kept whole between converted ones.
      {kToSimplified, "二噁英", "二\x98\x39\xFA\x31英"},
      {kToSimplified, kEmoji + "頭髮" + kMiddleDot + kHan + ".mp4",
       kEmoji + "头发" + kMiddleDot + kHan + ".mp4"},
      {kToTraditional, "a" + kGuk + "头发" + kYen, "a" + kGuk + "頭髮" + kYen},
      // Nothing to convert.
      {kToTraditional, "abc 123.txt", ""},
      {kToTraditional, "東方", ""},
      {kToSimplified, "东方.txt", ""},
      {kToSimplified, kEmoji + kHan + kYen, ""},
      {kToSimplified, "", ""},
      // Bytes that are no GB18030 text are declined, whatever they hold.
      {kToTraditional, "头发\x81", ""},
      {kToTraditional, "\x81\x30头发", ""},
      {kToSimplified, "頭髮\x81\x30\x81", ""},
      {kToSimplified, std::string("頭\0髮", 5), "头" + std::string(1, '\0') + "发"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertByPhrases(c.name, c.direction), c.expected)
        << c.name << (c.direction == kToSimplified ? " to simplified" : " to traditional");
  }
}

// The rule searches the tables by bisection, and only at multi-byte characters: each table must
// be whole lines sorted by key, each key once and made of multi-byte characters, and every key
// converts alone to its first candidate.
TEST(ConvertByPhrases, EveryEntryOfTheTablesConvertsToItsFirstCandidate) {
  const std::pair<ConversionDirection, PhraseTables> directions[] = {
      {kToSimplified, TraditionalToSimplifiedTables()},
      {kToTraditional, SimplifiedToTraditionalTables()},
  };
  for (const auto& [direction, tables] : directions) {
    for (std::string_view table : {tables.phrases, tables.characters}) {
      ASSERT_FALSE(table.empty());
      ASSERT_EQ(table.back(), '\n');
      const std::vector<Line> lines = LinesOf(table);
      for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        ASSERT_TRUE(Utf16FromGb18030(line.key)) << line.key;
        if (n > 0) {
          ASSERT_LT(lines[n - 1].key, line.key);
        }
        const std::string key(line.key);
        for (const std::string& c : CharactersOf(key)) ASSERT_GT(c.size(), 1u) << key;
        const std::string expected = Expanded(line);
        ASSERT_EQ(CharactersOf(expected).size(), CharactersOf(line.key).size()) << key;
        EXPECT_EQ(ConvertByPhrases(key, direction), Declined(key, expected)) << key;
      }
    }
  }
}

namespace {

// UTF-8 of the dictionaries to the program's GB18030, through UTF-16.
std::string Gb18030FromUtf8(std::string_view utf8) {
  std::u16string units;
  for (size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    const size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? byte : byte & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) code = code << 6 | (utf8[i + k] & 0x3F);
    if (code > 0xFFFF) {
      units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      units += static_cast<char16_t>(code);
    }
    i += length;
  }
  return Gb18030FromUtf16(units).value();
}

}  // namespace

// Against OpenCC's own text files where they are at hand (beside the repository, as when the
// table is generated): every entry's key converts to its first candidate.
TEST(ConvertByPhrases, EveryEntryOfOpenCCsDictionariesConvertsToItsFirstCandidate) {
  const std::filesystem::path folder =
      std::filesystem::path(__FILE__).parent_path() / "../../../shared/opencc";
  if (!std::filesystem::exists(folder / "STPhrases.txt")) GTEST_SKIP() << folder << " is absent";
  const std::pair<const char*, ConversionDirection> files[] = {
      {"TSPhrases.txt", kToSimplified},
      {"TSCharacters.txt", kToSimplified},
      {"STPhrases.txt", kToTraditional},
      {"STCharacters.txt", kToTraditional},
  };
  for (const auto& [file, direction] : files) {
    std::ifstream in(folder / file);
    size_t entries = 0;
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      const size_t tab = line.find('\t');
      const std::string key = Gb18030FromUtf8(line.substr(0, tab));
      const std::string first =
          Gb18030FromUtf8(line.substr(tab + 1, line.find(' ', tab) - tab - 1));
      EXPECT_EQ(ConvertByPhrases(key, direction), Declined(key, first)) << file << ": " << line;
      ++entries;
    }
    EXPECT_GT(entries, 400u) << file;
  }
}
