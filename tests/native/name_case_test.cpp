#include "text/name_case.h"

#include <gtest/gtest.h>

#include <string>

#include "four_byte_characters.h"
#include "text/gb18030.h"

namespace {

const std::string kDeseretSmall = "\U00010428";    // a small letter beyond the plane
const std::string kDeseretCapital = "\U00010400";  // its capital

}  // namespace

// Literals are GB18030 at run time, as the program's names are.
TEST(SameNameOnDisk, UpperCasesEveryUnitAsTheVolumeDoes) {
  struct {
    std::string a, b;
    bool same;
  } cases[] = {
      {"abc.TXT", "ABC.txt", true},
      {"ä.txt", "Ä.TXT", true},  // Latin with accents
      {"Crème Brûlée", "CRÈME BRÛLÉE", true},
      {"ÿ", "Ÿ", true},  // U+00FF and U+0178, far apart
      {"ä", "a", false},
      {"σοφία", "ΣΟΦΊΑ", true},  // Greek
      {"ς", "Σ", true},          // final sigma upper-cases to the same capital
      {"ς", "σ", true},
      {"привет ёж", "ПРИВЕТ ЁЖ", true},  // Cyrillic
      {"ａｂｃ", "ＡＢＣ", true},        // full-width Latin
      {"ａ", "a", false},
      {"ß", "SS", false},      // no simple upper case: ß stays itself
      {"ß", "\u1E9E", false},  // U+1E9E lower-cases to ß, but ß does not upper-case to it
      {"ß", "ß", true},
      {"ǅ", "Ǆ", true},  // title case, capital and small of one digraph
      {"ǆ", "ǅ", true},
      {"ᾀ", "ᾈ", true},  // U+1F80: the simple mapping, not the full "ἈΙ"
      {"ı", "I", true},  // dotless i and long s upper-case to ASCII letters
      {"ſ", "s", true},
      {"İ", "i", false},       // U+0130 has no upper case, and i upper-cases to I
      {"\u212A", "k", false},  // the Kelvin sign is its own upper case
      {"中文名", "中文名", true},
      {"发", "髮", false},  // Chinese characters have no case
      {kEmoji + "a", kEmoji + "A", true},
      {kEmoji, kMiddleDot, false},
      {kDeseretSmall, kDeseretCapital, false},  // surrogates are compared untouched
      {"\x81\x41", "\x81\x61", false},  // trail bytes in the range of letters are no letters
      {"a\x80", "a\x80", true},         // not GB18030: exact bytes only
      {"a\x80", "A\x80", false},
      {"\xD6\xD0\xFF", "\xD6\xD0\xFF", true},
      {"", "", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameNameOnDisk(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(SameNameOnDisk(c.b, c.a), c.same) << c.b << " / " << c.a;
    EXPECT_EQ(NameOnDiskKey(c.a) == NameOnDiskKey(c.b), c.same) << c.a << " / " << c.b;
  }
}

TEST(SameNameOnDisk, KeyOfAnAsciiNameIsItsUpperCase) {
  EXPECT_EQ(NameOnDiskKey("Movie 01.mp4"), "MOVIE 01.MP4");
  EXPECT_EQ(NameOnDiskKey("a\\b\\c.TXT"), "A\\B\\C.TXT");
}

TEST(LetterCase, SimpleMappingsOfEveryScriptWithCase) {
  struct {
    std::string text, upper, lower;
  } cases[] = {
      {"Straße.TXT", "STRAßE.TXT", "straße.txt"},
      {"ǅemal", "ǄEMAL", "ǆemal"},
      {"ΣΟΦΙΑΣ", "ΣΟΦΙΑΣ", "σοφιασ"},  // no final-sigma rule in a simple mapping
      {"Привет", "ПРИВЕТ", "привет"},
      {"Ａｂ１", "ＡＢ１", "ａｂ１"},
      {"İ", "İ", "i"},
      {"ᾀ", "ᾈ", "ᾀ"},
      {"中文abc", "中文ABC", "中文abc"},
      {kEmoji + "x" + kDeseretSmall, kEmoji + "X" + kDeseretSmall, kEmoji + "x" + kDeseretSmall},
      {"a\x80"
       "b\xFF",
       "A\x80"
       "B\xFF",
       "a\x80"
       "b\xFF"},  // invalid bytes keep their place
      {"\x81\x7F"
       "a",
       "\x81\x7F"
       "A",
       "\x81\x7F"
       "a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUpperCase(c.text), c.upper) << c.text;
    EXPECT_EQ(ToLowerCase(c.text), c.lower) << c.text;
  }
}

TEST(LetterCase, UnitsOutsideTheTablesStay) {
  EXPECT_EQ(UpperCaseUnit(u'z'), u'Z');
  EXPECT_EQ(UpperCaseUnit(u'\u0101'), u'\u0100');  // a run of pairs
  EXPECT_EQ(UpperCaseUnit(u'\u0100'), u'\u0100');
  EXPECT_EQ(UpperCaseUnit(u'\u1D79'), u'\uA77D');  // a distance beyond 0x8000
  EXPECT_EQ(LowerCaseUnit(u'\uA77D'), u'\u1D79');
  EXPECT_EQ(UpperCaseUnit(char16_t{0xD801}), char16_t{0xD801});
  EXPECT_EQ(UpperCaseUnit(u'\uFFFF'), u'\uFFFF');
  EXPECT_EQ(LowerCaseUnit(u'\0'), u'\0');
}

TEST(Utf16Length, CountsUnitsNotBytes) {
  EXPECT_EQ(Utf16Length(""), 0u);
  EXPECT_EQ(Utf16Length("abc"), 3u);
  EXPECT_EQ(Utf16Length("中文"), 2u);
  EXPECT_EQ(Utf16Length(kHan + kMiddleDot), 2u);  // four bytes within the plane
  EXPECT_EQ(Utf16Length(kEmoji + "a"), 3u);       // a surrogate pair
}
