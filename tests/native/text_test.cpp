#include "text/text.h"

#include <gtest/gtest.h>

#include "four_byte_characters.h"

TEST(CharLength, LeadBytesAreThoseOfWindows) {
  struct Case {
    std::string text;
    bool lead;
    size_t length;
  } cases[] = {
      // 80 ("€") and FF are one byte each; a lead byte at the end of a text stands alone.
      {"a", false, 1},
      {"\x7F.", false, 1},
      {"\x80.", false, 1},
      {"\x81\x40", true, 2},
      {"\xFE\xFE", true, 2},
      {"\xFF.", false, 1},
      {"\x81", true, 1},
      {"開", true, 2},
      // Four bytes [81-FE][30-39][81-FE][30-39]; a sequence cut short reads as before.
      {kEmoji + "a", true, 4},
      {kYen, true, 4},
      {"\xFE\x39\xFE\x39", true, 4},
      {"\x94\x39\xFC", true, 2},
      {"\x94\x39\x41\x36", true, 2},
      {"\x94\x39\xFC\x41", true, 2},
      {"\x94\x39\xFF\x36", true, 2},
      {"\x94\x3A\xFC\x36", true, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsLeadByte(c.text[0]), c.lead) << std::hex << +static_cast<unsigned char>(c.text[0]);
    EXPECT_EQ(CharLength(c.text, 0), c.length)
        << std::hex << +static_cast<unsigned char>(c.text[0]);
  }
}

TEST(FindText, MatchesOnlyAtCharacterBoundariesAndExactCase) {
  struct Case {
    std::string text, sought;
    int first, last;
  } cases[] = {
      {"開_a", "_", 3, 3},  // 開 is E9 5F: its trail byte is not a "_"
      {"xAbc", "abc", -1, -1},
      {"a-b-c", "-", 2, 4},
      {"abc", "", 1, 3},
      {"", "a", -1, -1},
      {"第2集", "2", 3, 3},
      {"\xB1\xED\xB1\xED", "\xED\xB1", -1, -1},  // a search across a character boundary
      // 80 ("€") and FF are one-byte characters: the character after them starts anew.
      {"\x80開_a", "_", 4, 4},
      {"\xFF開_a", "_", 4, 4},
      {"\x80\\x", "\\", 2, 2},
      // Four-byte characters: the bytes 3 to 6 of two of them spell a third; their digit bytes
      // are no digits; a match never ends inside one.
      {kEmoji + kEmoji, "\xFC\x36\x94\x39", -1, -1},
      {kHan + kGuk, "\x84\x33\x82\x37", -1, -1},
      {kEmoji + "9" + kEmoji, "9", 5, 5},
      {kEmoji, "9", -1, -1},
      {kEmoji, "\x94\x39", -1, -1},
      {kEmoji, "\x94", -1, -1},
      {kMiddleDot + "a" + kMiddleDot, kMiddleDot, 1, 6},
      {"a" + kYen + kMiddleDot + "_" + kMiddleDot, kMiddleDot + "_", 6, 6},
      {kYen + "\xB1\xED", "\xB1\xED", 5, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindText(c.text, c.sought), c.first) << c.text << " / " << c.sought;
    EXPECT_EQ(FindTextReverse(c.text, c.sought), c.last) << c.text << " / " << c.sought;
  }
}

TEST(FindText, DesktopIsFoundInAnyLetterCase) {
  EXPECT_TRUE(MentionsDesktop("d:\\DESKTOP\\x\\"));
  EXPECT_TRUE(MentionsDesktop("D:\\MyDesktop\\"));
  EXPECT_FALSE(MentionsDesktop("D:\\Desk top\\"));
}

TEST(ReplaceText, SpendsTheCountLeftToRightWithoutRescanning) {
  struct Case {
    std::string text, sought, replacement;
    int start, count;
    std::string expected;
  } cases[] = {
      {"aaaa", "aa", "b", 1, -1, "bb"},
      {"aaaa", "aa", "b", 1, 1, "baa"},
      {"aaaa", "aa", "b", 2, -1, "aba"},
      {"xa", "a", "aa", 1, -1, "xaa"},
      {"abc", "b", "x", 0, -1, "axc"},  // a start below 1 counts as 1
      {"abc", "b", "x", 4, -1, "abc"},  // a start beyond the text
      {"abc", "b", "x", 1, 0, "abc"},
      {"", "b", "x", 1, -1, ""},
      {"abc", "", "x", 1, -1, "abc"},
      {"開_開_", "_", "-", 1, -1, "開-開-"},  // trail bytes 5F stay
      {"\x80開_", "_", "-", 1, -1, "\x80開-"},
      // Four-byte characters are copied whole and never matched into.
      {kEmoji + kEmoji, "\xFC\x36\x94\x39", "x", 1, -1, kEmoji + kEmoji},
      {kHan + kGuk + kHan, "\x84\x33", "", 1, -1, kHan + kGuk + kHan},
      {kEmoji + "6" + kEmoji, "6", "-", 1, -1, kEmoji + "-" + kEmoji},
      {kMiddleDot + "a" + kMiddleDot, kMiddleDot, " ", 1, -1, " a "},
      {kMiddleDot + kMiddleDot + kMiddleDot, kMiddleDot, "", 5, 1, kMiddleDot + kMiddleDot},
      // A start inside a four-byte character begins at the next character.
      {kEmoji + kEmoji, "\xFC\x36\x94\x39", "x", 3, -1, kEmoji + kEmoji},
      {kEmoji + "a", "a", "b", 2, -1, kEmoji + "b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReplaceText(c.text, c.sought, c.replacement, c.start, c.count), c.expected)
        << c.text << " " << c.sought;
  }
}

TEST(ReadInteger, ReadsALeadingNumberWithFullWidthForms) {
  struct Case {
    std::string text;
    int32_t value;
  } cases[] = {
      {"3次", 3},
      {"３", 3},
      {"abc", 0},
      {"-2", -2},
      {"  12ab", 12},
      {"", 0},
      {"＋１２", 12},
      {"　7", 7},
      {"- 5", 0},
      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadInteger(c.text), c.value) << c.text;
}

TEST(Cuts, CountBytesAndStopAtTheEnds) {
  EXPECT_EQ(FirstBytes("abcdef", 2), "ab");
  EXPECT_EQ(FirstBytes("abc", 0), "");
  EXPECT_EQ(FirstBytes("abc", 9), "abc");
  EXPECT_EQ(BytesAt("abcdef", 2, 3), "bcd");
  EXPECT_EQ(BytesAt("abc", 0, 1), "");
  EXPECT_EQ(BytesAt("abc", 4, 1), "");
  EXPECT_EQ(BytesAt("abc", 2, 9), "bc");
  EXPECT_EQ(LastBytes("abcdef", 2), "ef");
  EXPECT_EQ(LastBytes("abc", -1), "");
  EXPECT_EQ(LastBytes("abc", 9), "abc");
}

TEST(EndsWithBackslash, IgnoresATrailByte5C) {
  EXPECT_TRUE(EndsWithBackslash("D:\\x\\"));
  EXPECT_FALSE(EndsWithBackslash("D:\\x"));
  EXPECT_FALSE(EndsWithBackslash("D:\\\x81\x5C"));  // a two-byte character ending in 5C
  EXPECT_FALSE(EndsWithBackslash(""));
  EXPECT_TRUE(EndsWithBackslash("D:\\\x80\\"));  // "€" is one byte
  EXPECT_TRUE(EndsWithBackslash("D:\\\xFF\\"));
  EXPECT_FALSE(EndsWithBackslash("D:\\" + kEmoji));
  EXPECT_TRUE(EndsWithBackslash("D:\\" + kHan + "\\"));
  EXPECT_TRUE(EndsWithBackslash("D:\\" + kYen + "\x81\x5C\\"));
}

TEST(FoldAsciiLetters, FoldsCapitalsButNotTrailBytes) {
  struct {
    std::string text, folded;
  } cases[] = {
      {"ABC.Txt", "abc.txt"},
      {"\x81\x41Z", "\x81\x41z"},  // 0x41 after a lead byte is part of its character
      {"\xD6\xD0\xCE\xC4", "\xD6\xD0\xCE\xC4"},
      {"A\x81", "a\x81"},  // a lead byte at the end stands alone
      {"A" + kHan + "B" + kEmoji + "C", "a" + kHan + "b" + kEmoji + "c"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldAsciiLetters(c.text), c.folded) << c.text;
}
