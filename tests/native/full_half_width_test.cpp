#include "ops/more/full_half_width.h"

#include <gtest/gtest.h>

#include "four_byte_characters.h"
#include "text/gb18030.h"

namespace {

RenameItem File(const std::string& stem, const std::string& extension) {
  return {stem + extension, stem, extension, 1, 1, false};
}
RenameItem Folder(const std::string& name) {
  return {name, name, "", 1, 1, true};
}

}  // namespace

TEST(HalfWidthRule, MakesFullWidthFormsAsciiExceptTheStandInsForForbiddenCharacters) {
  struct Case {
    std::string name;
    std::string expected;  // empty: declined
  };
  const Case cases[] = {
      {"ＡＢＣ１２３．ＴＸＴ", "ABC123.TXT"},  // the extension too
      {"第１集　庆余年（完）.mp4", "第1集 庆余年(完).mp4"},
      // The forms of "!" and "~", the ends of the range, and ＄ and ～, which code page 936
      // does not keep beside the others (A1E7 and A1AB, not A3A4 and A3FE).
      {"！～＄", "!~$"},
      // The stand-ins for \ / : * ? " < > | stay full-width; what is around them converts.
      {"问题？＼／：＊＂＜＞｜Ａ", "问题？＼／：＊＂＜＞｜A"},
      {"Ｑ：Ａ", "Q：A"},
      // ￥ (A3A4) and ￣ (A3FE) are not forms of ASCII, nor are the ideographic comma and stop.
      {"￥￣、。", ""},
      {"abc.txt", ""},
      {"？：", ""},
      {kEmoji + "ａ" + kHan, kEmoji + "a" + kHan},
      {"\x81", ""},  // not GB18030 text
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToHalfWidth(c.name), c.expected) << c.name;
  }
}

TEST(FullWidthRule, MakesAsciiFullWidthInAFilesNameButNeverInItsExtension) {
  struct Case {
    RenameItem item;
    std::string expected;  // empty: declined
  };
  const Case cases[] = {
      {File("abc 123", ".txt"), "ａｂｃ　１２３.txt"},
      {File("第1集(完)", ".mp4"), "第１集（完）.mp4"},
      {File("!~", ""), "！～"},  // the ends of the range
      {File("a.b", ".c"), "ａ．ｂ.c"},
      {File("庆余年", ".mp4"), ""},  // only the extension has ASCII
      {File("ＡＢ", ".txt"), ""},
      {Folder("v1.0 beta"), "ｖ１．０　ｂｅｔａ"},  // a folder's whole name
      {File(kEmoji + "a" + kGuk, ".png"), kEmoji + "ａ" + kGuk + ".png"},
      {File("a\x81", ".txt"), ""},  // not GB18030 text
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FullWidthName(c.item), c.expected) << c.item.name;
  }
}

// Each of the 94 forms and the blank goes there and back, and only the stand-ins for the
// forbidden characters stay full-width.
TEST(FullAndHalfWidth, EveryAsciiCharacterRoundTripsExceptTheForbiddenOnes) {
  const std::string forbidden = "\\/:*?\"<>|";
  for (char c = ' '; c <= '~'; ++c) {
    const std::string half(1, c);
    const std::string full = ToFullWidth(half);
    ASSERT_EQ(Utf16FromGb18030(full).value().size(), 1u) << half;
    const char16_t unit = Utf16FromGb18030(full).value()[0];
    EXPECT_EQ(unit, c == ' ' ? u'\u3000' : static_cast<char16_t>(c - u'!' + u'\uFF01')) << half;
    const bool stays = forbidden.find(c) != std::string::npos;
    EXPECT_EQ(ToHalfWidth(full), stays ? "" : half) << half;
  }
}
