// The conversions at the boundary: which paths reach the wide file functions, and in what form.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/win32/wide_text_win32.h"

namespace {
const std::wstring kPrefix = L"\\\\?\\";
}  // namespace

TEST(WidePath, ExactPathsOnlyAndLongFullPathsPrefixed) {
  // 247 UTF-16 characters in 491 bytes: the limit counts characters.
  std::string at247 = "C:\\";
  std::wstring wide247 = L"C:\\";
  while (wide247.size() < 247) {
    at247 += "\xD6\xD0";  // "中": two bytes, one character
    wide247 += L"\u4E2D";
  }
  struct Case {
    std::string path;
    std::optional<std::wstring> wide;
  } cases[] = {
      {"C:\\a\\\xB8\xE8.txt", L"C:\\a\\\u6B4C.txt"},
      {"C:\\\x94\x39\xFC\x36", L"C:\\\U0001F600"},
      // CreateDirectory takes no more than 247 characters without the prefix.
      {at247, wide247},
      {at247 + "x", kPrefix + wide247 + L"x"},
      // A long path is read as a short one: the last name's trailing dots and blanks go, and a
      // last name of nothing else is refused.
      {at247 + "x. .", kPrefix + wide247 + L"x"},
      {at247 + "\\..", std::nullopt},
      {at247 + "\\", kPrefix + wide247 + L"\\"},
      {"\\\\server\\share\\" + std::string(250, 'x'),
       L"\\\\?\\UNC\\server\\share\\" + std::wstring(250, L'x')},
      // A relative path is not the prefix's to carry: it stays as it is and may fail.
      {std::string(250, 'x'), std::wstring(250, L'x')},
      {"", L""},
      {"C:\\a\x81", std::nullopt},
      {"C:\\a\x81\x30\x81", std::nullopt},
      {"C:\\a\xFF", std::nullopt},
      {"C:\\a?.txt", std::nullopt},
      {"C:\\*.txt", std::nullopt},
      {"\\\\?\\C:\\a.txt", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WidePath(c.path), c.wide) << c.path;
}

TEST(WideSearch, PatternsMayHoldWildcardsButNameNoOtherFolder) {
  struct Case {
    std::string folder;
    std::string pattern;
    std::optional<std::wstring> wide;
  } cases[] = {
      {"C:\\a\\", "*.*", L"C:\\a\\*.*"},
      {"C:\\a\\", "?\x94\x39\xFC\x36*", L"C:\\a\\?\U0001F600*"},
      // 0x5C as the second byte of "乗" is no separator.
      {"C:\\a\\", "*\x81\x5C", L"C:\\a\\*\u4E57"},
      {"C:\\" + std::string(245, 'x') + "\\", "*.*",
       kPrefix + L"C:\\" + std::wstring(245, L'x') + L"\\*.*"},
      {"C:\\a\\", "..\\*", std::nullopt},
      {"C:\\a\\", "b/*", std::nullopt},
      {"C:\\a\\", "*\x81", std::nullopt},
      {"C:\\a?\\", "*", std::nullopt},
      {"C:\\a\xFF\\", "*", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WideSearch(c.folder, c.pattern), c.wide) << c.pattern;
}

TEST(NarrowText, AnUnpairedSurrogateBecomesAQuestionMark) {
  EXPECT_EQ(NarrowText(L"a\U0001F600\u20AC"), "a\x94\x39\xFC\x36\xA2\xE3");
  EXPECT_EQ(NarrowText(std::wstring(L"a\xD800"
                                    L"b")),
            "a?b");
  EXPECT_EQ(NarrowText(std::wstring(1, wchar_t(0xDC00))), "?");
}
