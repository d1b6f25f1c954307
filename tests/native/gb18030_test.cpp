#include "text/gb18030.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

std::string Hex(const std::string& bytes) {
  std::string out;
  char cell[4];
  for (unsigned char b : bytes) {
    std::snprintf(cell, sizeof cell, "%02X ", b);
    out += cell;
  }
  return out;
}

// The one character glibc's CP936 reads from two bytes, or 0 when it refuses them.
char16_t Cp936Character(iconv_t cd, unsigned lead, unsigned trail) {
  char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  char16_t out[4] = {};
  char* inPtr = in;
  char* outPtr = reinterpret_cast<char*>(out);
  size_t inLeft = 2;
  size_t outLeft = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return 0;
  return sizeof out - outLeft == 2 ? out[0] : 0;
}

}  // namespace

TEST(Gb18030, KnownCharactersHaveTheirBytesBothWays) {
  struct Case {
    std::u16string text;
    std::string bytes;
  } cases[] = {
      {u"Ab1.~ ", "Ab1.~ "},
      {u"\u4E2D", "\xD6\xD0"},          // 中, a code page 936 character
      {u"\u20AC", "\xA2\xE3"},          // € has two bytes, not 936's one-byte 0x80
      {u"\u00A5", "\x81\x30\x84\x36"},  // ¥ is not in code page 936
      {u"\u0080", "\x81\x30\x81\x30"},  // the first four-byte sequence
      {u"\uFFFE", "\x84\x31\xA4\x38"},
      {u"\uFFFF", "\x84\x31\xA4\x39"},      // the last one of the plane
      {u"\U00010000", "\x90\x30\x81\x30"},  // the supplementary planes begin
      {u"\U0010FFFF", "\xE3\x32\x9A\x35"},  // and end
      {u"\U00020087", "\x95\x32\x90\x31"},  // arithmetic, though glibc reads FE 51 as it
      {u"\U0001F600", "\x94\x39\xFC\x36"},  // an emoji
      {u"\u3000", "\xA1\xA1"},              // the ideographic space
      {u"\uE5E5", "\xA3\xA0"},              // glibc keeps A3 A0 as this private-use point
      {u"\uE000", "\xAA\xA1"},              // the user-defined areas of code page 936
      {u"\uE4C5", "\xFE\xFE"},
      {u"\u1E3F", "\xA8\xBC"},  // ḿ took A8 BC from the private-use U+E7C7
      {u"\uE7C7", "\x81\x35\xF4\x37"},
      {u"\uFE10", "\xA6\xD9"},          // in glibc, vertical forms and eight
      {u"\u9FB4", "\xFE\x59"},          // hanzi took two bytes from private-use points,
      {u"\uE78D", "\x84\x31\x82\x36"},  // which take the four bytes they left
      {u"\uE78E", "\x84\x31\x82\x38"},  // (FE12's slot: A6 DA is FE12, A6 DB FE11)
      {u"\uE81E", "\x82\x35\x90\x37"},
      {u"\uE816", "\xFE\x51"},  // keeps its code page 936 bytes
      {u"a\u4E2D\u20AC\U0001F600z",
       "a\xD6\xD0\xA2\xE3\x94\x39\xFC\x36"
       "z"},
      {u"", ""},
  };
  for (const auto& c : cases) {
    auto bytes = Gb18030FromUtf16(c.text);
    ASSERT_TRUE(bytes) << Hex(c.bytes);
    EXPECT_EQ(*bytes, c.bytes) << Hex(*bytes) << "instead of " << Hex(c.bytes);
    EXPECT_EQ(Utf16FromGb18030(c.bytes), c.text) << Hex(c.bytes);
  }
}

TEST(Gb18030, EveryCodePointOfThePlaneRoundTripsThroughItsOwnSequence) {
  std::set<std::string> seen;
  std::u16string plane;
  for (uint32_t u = 0; u <= 0xFFFF; ++u) {
    if (u >= 0xD800 && u <= 0xDFFF) continue;
    std::u16string one(1, static_cast<char16_t>(u));
    auto bytes = Gb18030FromUtf16(one);
    ASSERT_TRUE(bytes) << std::hex << u;
    const auto& b = *bytes;
    auto in = [&](size_t k, int low, int high) {
      return static_cast<unsigned char>(b[k]) >= low && static_cast<unsigned char>(b[k]) <= high;
    };
    bool shaped = u < 0x80        ? b.size() == 1
                  : b.size() == 2 ? in(0, 0x81, 0xFE) && in(1, 0x40, 0xFE) && b[1] != '\x7F'
                                  : b.size() == 4 && in(0, 0x81, 0x84) && in(1, 0x30, 0x39) &&
                                        in(2, 0x81, 0xFE) && in(3, 0x30, 0x39);
    EXPECT_TRUE(shaped) << std::hex << u << ": " << Hex(b);
    EXPECT_TRUE(seen.insert(b).second) << std::hex << u << " shares " << Hex(b);
    ASSERT_EQ(Utf16FromGb18030(b), one) << std::hex << u << ": " << Hex(b);
    plane += one;
  }
  auto all = Gb18030FromUtf16(plane);
  ASSERT_TRUE(all);
  EXPECT_EQ(Utf16FromGb18030(*all), plane);
}

TEST(Gb18030, SupplementaryCharactersRoundTrip) {
  for (uint32_t u : {0x10000u, 0x103FFu, 0x10400u, 0x1F600u, 0x20000u, 0x2A6D6u, 0xFFFFFu,
                     0x100000u, 0x10FFFEu, 0x10FFFFu}) {
    std::u16string pair = {static_cast<char16_t>(0xD800 + ((u - 0x10000) >> 10)),
                           static_cast<char16_t>(0xDC00 + ((u - 0x10000) & 0x3FF))};
    auto bytes = Gb18030FromUtf16(pair);
    ASSERT_TRUE(bytes) << std::hex << u;
    EXPECT_EQ(bytes->size(), 4u) << std::hex << u;
    EXPECT_EQ(Utf16FromGb18030(*bytes), pair) << std::hex << u;
  }
}

TEST(Gb18030, EveryCodePage936TwoByteCharacterKeepsItsBytes) {
  iconv_t cd = iconv_open("UTF-16LE", "CP936");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  int checked = 0;
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
      char16_t c = Cp936Character(cd, lead, trail);
      if (c == 0) continue;
      std::string bytes = {static_cast<char>(lead), static_cast<char>(trail)};
      EXPECT_EQ(Gb18030FromUtf16(std::u16string(1, c)), bytes) << Hex(bytes);
      EXPECT_EQ(Utf16FromGb18030(bytes), std::u16string(1, c)) << Hex(bytes);
      ++checked;
    }
  }
  iconv_close(cd);
  EXPECT_GT(checked, 21000);  // glibc's CP936 is really there
}

TEST(Gb18030, UnpairedSurrogatesAreRefused) {
  for (std::u16string text : {
           std::u16string{0xD800},                  // a lead alone
           std::u16string{0xDC00},                  // a trail alone
           std::u16string{u'a', 0xD83D},            // a lead at the end
           std::u16string{0xD83D, u'a'},            // a lead before a plain character
           std::u16string{0xD83D, 0xD83D, 0xDE00},  // two leads
           std::u16string{0xDE00, 0xD83D},          // a pair the wrong way round
           std::u16string{u'x', 0xDFFF, u'y'},
       }) {
    EXPECT_EQ(Gb18030FromUtf16(text), std::nullopt) << text.size();
  }
  // Shown, each stands as "?" and the rest of the name is kept.
  EXPECT_EQ(Gb18030FromUtf16ForDisplay(std::u16string{u'x', 0xDFFF, u'\u4E2D', 0xD83D}),
            "x?\xD6\xD0?");
  EXPECT_EQ(Gb18030FromUtf16ForDisplay(u"\U0001F600"), "\x94\x39\xFC\x36");
}

TEST(Gb18030, InvalidBytesAreRefused) {
  for (std::string bytes : {
           std::string("\x81"),  // a lead byte alone at the end
           std::string("a\xD6"),
           std::string("\x81\x30"),  // a four-byte sequence cut short
           std::string("\x81\x30\x81"),
           std::string("\x81\x7F"),  // bad second bytes
           std::string("\x81\xFF"),
           std::string("\x81\x20"),
           std::string("\x81\x3A\x81\x30"),
           std::string("\x80"),  // code page 936's one-byte €
           std::string("\xFF"),
           std::string("\x81\x30\x7F\x30"),  // bad third byte
           std::string("\x81\x30\xFF\x30"),
           std::string("\x81\x30\x81\x3A"),  // bad fourth byte
           std::string("\x81\x30\x81\x2F"),
           std::string("\x84\x31\xA5\x30"),  // just past the plane's four-byte area
           std::string("\x8F\x39\xFE\x39"),  // just before the supplementary planes
           std::string("\xE3\x32\x9A\x36"),  // beyond U+10FFFF
           std::string("\xFE\x39\xFE\x39"),
           std::string("ok\xD6\xD0\x81"),
       }) {
    EXPECT_EQ(Utf16FromGb18030(bytes), std::nullopt) << Hex(bytes);
  }
}

TEST(Gb18030, BytesThatAreNoCharacterAreShownAsReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u16string shown;
  } cases[] = {
      {"ok\xD6\xD0\x81", u"ok\u4E2D\uFFFD"},  // a name cut inside its last character
      {"\x80z", u"\uFFFDz"},
      {"\x81\x30\x81", u"\uFFFD0\uFFFD"},  // each byte that begins nothing stands alone
      {"\xE3\x32\x9A\x36"
       "a",
       u"\uFFFDa"},  // a whole sequence beyond U+10FFFF
      {"\x94\x39\xFC\x36", u"\U0001F600"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf16FromGb18030ForDisplay(c.bytes), c.shown) << Hex(c.bytes);
}
