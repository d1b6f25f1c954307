// The conversions at the boundary: which paths reach the wide file functions, and in what form.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/win32/wide_text_win32.h"

namespace {
const std::wstring kPrefix = L"\\\\?\\";
}  // namespace

TEST(WidePath, FullPathsOnlyAlwaysInThePrefixedForm) {
  struct Case {
    std::string path;
    std::optional<std::wstring> wide;
  } cases[] = {
      {"C:\\a\\\xB8\xE8.txt", kPrefix + L"C:\\a\\\u6B4C.txt"},
      {"C:\\\x94\x39\xFC\x36", kPrefix + L"C:\\\U0001F600"},
      {"C:\\", kPrefix + L"C:\\"},
      {"d:\\a\\", kPrefix + L"d:\\a\\"},
      // Trailing dots and blanks are part of the name: "x " is not "x", "abc." not "abc".
      {"C:\\a\\x ", kPrefix + L"C:\\a\\x "},
      {"C:\\abc.\\b.txt", kPrefix + L"C:\\abc.\\b.txt"},
      {"C:\\a\\x. .", kPrefix + L"C:\\a\\x. ."},
      {"C:\\a\\...", kPrefix + L"C:\\a\\..."},
      {"C:\\" + std::string(300, 'x'), kPrefix + L"C:\\" + std::wstring(300, L'x')},
      {"\\\\server\\share", L"\\\\?\\UNC\\server\\share"},
      {"\\\\server\\share\\a .\\", L"\\\\?\\UNC\\server\\share\\a .\\"},
      // 0x5C as the second byte of "乗" is no separator.
      {"C:\\a\x81\x5C\\b", kPrefix + L"C:\\a\u4E57\\b"},
      // What the system would resolve or complete itself, which the prefix does not.
      {"", std::nullopt},
      {"a.txt", std::nullopt},
      {".", std::nullopt},
      {"C:a.txt", std::nullopt},
      {"C:", std::nullopt},
      {"\\a.txt", std::nullopt},
      {"C:\\a\\..\\b", std::nullopt},
      {"C:\\a\\.\\b", std::nullopt},
      {"C:\\a\\..", std::nullopt},
      {"C:\\a\\\\b", std::nullopt},
      {"C:/a/b", std::nullopt},
      {"C:\\a/b", std::nullopt},
      {"\\\\server", std::nullopt},
      {"\\\\server\\", std::nullopt},
      {"\\\\server\\\\a", std::nullopt},
      {"\\\\.\\C:\\a", std::nullopt},
      {"\\\\..\\share\\a", std::nullopt},
      {"1:\\a", std::nullopt},
      // Bytes that are not whole characters, and what a name that cannot convert is listed with.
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
      {"C:\\a\\", "*.*", kPrefix + L"C:\\a\\*.*"},
      {"C:\\a\\", "?\x94\x39\xFC\x36*", kPrefix + L"C:\\a\\?\U0001F600*"},
      // 0x5C as the second byte of "乗" is no separator.
      {"C:\\a\\", "*\x81\x5C", kPrefix + L"C:\\a\\*\u4E57"},
      // The folder "abc." itself, not its neighbour "abc".
      {"C:\\abc.\\", "*.*", kPrefix + L"C:\\abc.\\*.*"},
      {"\\\\server\\share\\", "*", L"\\\\?\\UNC\\server\\share\\*"},
      {"C:\\a\\", "..\\*", std::nullopt},
      {"C:\\a\\", "b/*", std::nullopt},
      {"C:\\a\\", "*\x81", std::nullopt},
      {"C:\\a", "*", std::nullopt},
      {"a\\", "*", std::nullopt},
      {"C:\\a\\..\\", "*", std::nullopt},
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
