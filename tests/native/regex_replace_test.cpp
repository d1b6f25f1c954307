#include "ops/more/regex_replace.h"

#include <gtest/gtest.h>

#include <chrono>

#include "ends_in_time.h"
#include "four_byte_characters.h"

namespace {

RenameItem File(const std::string& stem, const std::string& extension) {
  RenameItem item;
  item.name = stem + extension;
  item.stem = stem;
  item.extension = extension;
  return item;
}

}  // namespace

TEST(RegexReplaceRule, ReplacesInTheNameAsAsked) {
  struct Case {
    RenameItem item;
    RegexReplacement r;
    std::string expected;  // empty: declined
  } cases[] = {
      {File("ab-cd", ".txt"), {"(\\w+)-(\\w+)", "$2-$1"}, "cd-ab.txt"},
      {File("x_x", ".txt"), {"x", "[$&]$$"}, "[x]$_[x]$.txt"},
      {File("x_x", ".txt"), {"x", "y", false, true}, "y_x.txt"},
      {File("ABC", ".txt"), {"abc", "x"}, "x.txt"},   // case ignored
      {File("ABC", ".txt"), {"abc", "x", true}, ""},  // case counts
      {File("a", ".txt"), {"txt", "doc"}, ""},        // the extension is not seen
      {File("a", ".txt"), {"txt", "doc", false, false, true}, "a.doc"},
      {File("a", ".TXT"), {"\\.txt$", "", false, false, true}, "a"},
      {File("第01章", ".mp4"), {"[一-龥]", "-"}, "-01-.mp4"},
      {File("第01章", ".mp4"), {"\\d+", "[$&]"}, "第[01]章.mp4"},
      {File(kEmoji + "a", ".png"), {"^.", "x"}, "xa.png"},  // one whole character
      {File(kEmoji + kEmoji, ".png"), {".", "-"}, "--.png"},
      {File(kHan + "1", ".png"), {"[^\\d]", "_"}, "_1.png"},
      {File("ΣΟΦΊΑ", ".txt"), {"σοφία", "sophia"}, "sophia.txt"},
      {File("Ａｂ", ".txt"), {"ａＢ", "ab"}, "ab.txt"},
      {File("abc", ".txt"), {"x", "y"}, ""},      // no match: unchanged
      {File("abc", ".txt"), {"abc", "abc"}, ""},  // unchanged by the replacement
      {File("abc", ".txt"), {"abc", ""}, ""},     // nothing left
      {File("abc", ".txt"), {"b", "/"}, ""},      // a name may not hold it
      {File("abc", ".txt"), {"b", "\\"}, ""},
      {File("abc", ".txt"), {"b", "?"}, ""},
      {File("a(b", ".txt"), {"(", "x"}, ""},  // does not compile
      // A name that is not whole text, or whose unsearched extension is not.
      {File("\x81", ""), {"x", "y"}, ""},
      {File("ab", ".t\x81"), {"a", "b"}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RegexReplaceName(c.item, c.r), c.expected) << c.item.name << " /" << c.r.pattern;
  }
}

TEST(RegexReplaceRule, SaysWhatIsWrongWithAPattern) {
  EXPECT_EQ(RegexPatternError({"a(b", "x"}), "括号不成对");
  EXPECT_EQ(RegexPatternError({"[a", "x"}), "方括号没有闭合");
  EXPECT_EQ(RegexPatternError({"\x81", "x"}), "正则里有无法识别的字符");
  EXPECT_EQ(RegexPatternError({"(\\d+)\\1", "x"}), "");
}

// A pattern that backtracks without end over a long name leaves the name alone, quickly;
// a sensible pattern over the longest name still gets its answer.
TEST(RegexReplaceRule, AnyNameEndsInTime) {
  const std::string longest(255, 'a');
  for (const char* pattern : {"(a+)+$", "(a|aa)*b", "((a+)*)+c", "(.*a){20}"}) {
    ASSERT_TRUE(EndsWithin(5, [pattern, longest] {
      const auto start = std::chrono::steady_clock::now();
      EXPECT_EQ(RegexReplaceName(File(longest + "!", ".txt"), {pattern, "x"}), "") << pattern;
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    })) << pattern;
  }
  EXPECT_EQ(RegexReplaceName(File(longest, ".txt"), {"^(a*)a(a*)$", "$1-$2", true}),
            std::string(254, 'a') + "-.txt");
  EXPECT_EQ(RegexReplaceName(File(longest + "b", ""), {"a.*b", "x"}), "x");
}
