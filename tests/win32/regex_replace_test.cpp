// "正则替换" in the Windows build, over names as Windows hands them over (UTF-16, where an
// emoji is two units): "." and a class take one whole character here as in the native build,
// and a pattern that backtracks without end leaves a name alone in time.
#include "ops/more/regex_replace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "text/gb18030.h"

namespace {

// The rule over a file name given as Windows text; the new name as Windows text, or L"" when
// declined.
std::wstring Renamed(const std::wstring& stem, const std::wstring& extension,
                     const RegexReplacement& r) {
  auto narrow = [](const std::wstring& wide) {
    return *Gb18030FromUtf16(std::u16string(wide.begin(), wide.end()));
  };
  RenameItem item;
  item.stem = narrow(stem);
  item.extension = narrow(extension);
  item.name = item.stem + item.extension;
  const std::u16string wide = *Utf16FromGb18030(RegexReplaceName(item, r));
  return std::wstring(wide.begin(), wide.end());
}

}  // namespace

TEST(RegexReplaceWindows, TakesWholeCharacters) {
  struct Case {
    std::wstring stem, pattern, replacement, expected;
  } cases[] = {
      {L"\U0001F600a", L"^.", L"x", L"xa.png"},
      {L"\U0001F600\U0001F600", L"[^a]", L"-", L"--.png"},
      {L"a\U0001F600", L"\\uD83D\\uDE00", L"b", L"ab.png"},
      {L"第01章", L"[一-龥]", L"-", L"-01-.png"},
      {L"ΣΟΦΊΑ", L"σοφία", L"sophia", L"sophia.png"},
  };
  for (const auto& c : cases) {
    RegexReplacement r;
    r.pattern = *Gb18030FromUtf16(std::u16string(c.pattern.begin(), c.pattern.end()));
    r.replacement = *Gb18030FromUtf16(std::u16string(c.replacement.begin(), c.replacement.end()));
    EXPECT_EQ(Renamed(c.stem, L".png", r), c.expected);
  }
}

TEST(RegexReplaceWindows, LeavesANameAloneInTime) {
  const RegexReplacement r{"(a|aa)*b", "x"};
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Renamed(std::wstring(255, L'a'), L"", r), L"");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}
