#include "text/regex_engine.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

std::u32string Wide(const std::string& ascii) {
  return std::u32string(ascii.begin(), ascii.end());
}
std::string Narrow(const std::u32string& text) {
  return std::string(text.begin(), text.end());
}

// What our engine makes of a replacement: the result, or the error text.
std::string OursReplace(const std::optional<Regex>& regex, const std::string& error,
                        const std::string& subject, const std::string& format, bool firstOnly) {
  if (!regex) return "error: " + error;
  RegexBudget budget{1000000};
  const auto result = RegexReplace(*regex, Wide(subject), Wide(format), firstOnly, budget);
  return result ? Narrow(*result) : "over budget";
}
std::string OursReplace(const std::string& pattern, const std::string& subject,
                        const std::string& format, bool ignoreCase, bool firstOnly) {
  std::string error;
  const std::optional<Regex> regex = Regex::Compile(Wide(pattern), ignoreCase, error);
  return OursReplace(regex, error, subject, format, firstOnly);
}

}  // namespace

// Every pattern over every subject, with three formats, case ignored or not, every match or
// only the first: the results must be std::regex's to the character.
TEST(RegexEngine, ReplacesAsStdRegexDoes) {
  const std::vector<std::string> patterns = {
      "a",
      "abc",
      ".",
      "a*",
      "a+",
      "a?",
      "a*?",
      "a+?",
      "a??",
      "a{2}",
      "a{1,2}",
      "a{2,}",
      "a{0,1}?",
      "a{2,}?",
      "[abc]",
      "[^abc]",
      "[a-z]+",
      "[A-Z]",
      "[a-zA-Z]+",
      "[-a]",
      "[a-]",
      "[\\d]+",
      "[^\\d\\s]",
      "\\d+",
      "\\D+",
      "\\w+",
      "\\W",
      "\\s+",
      "\\S+",
      "^a",
      "^",
      "$",
      "c$",
      "^$",
      "\\b",
      "\\B",
      "\\bc",
      "a\\b",
      "\\w+\\b",
      "(a)(b)?",
      "(a|ab)(c|bcd)?",
      "(a+)(b)",
      "(?:ab)+",
      "(\\w)\\1",
      "(a)|b",
      "x*",
      "(\\d)(\\d)?",
      "a(?=b)",
      "a(?!b)",
      "(?=(\\w+))\\1",
      "(a|b)*",
      "[.]",
      "\\.",
      "\\$",
      "\\x41",
      "\\u0061",
      "[\\b]",
      "(\\w+)\\s(\\w+)",
      "(o)(?:r)?",
      "\\d{3}-\\d{4}",
      "a|b|c",
      "ab|a",
      "(.)(.)",
      ".*",
      ".+?",
      "(?:a|b)+?c",
      "\\s*",
      "}",
      "]",
      "(b)(?!a)",
      "(?!a)\\w",
      "(\\w)(?=\\1)",
      "([aeiou])\\w*?\\b",
      "(a*)b",
      "(a+|b+)+$",
      "[a-c]{2,3}",
      "[\\w.-]+",
      "\\bT\\w+",
      "(\\d+)\\D+(\\d+)",
      "(?:(a)|(b))+?",
      "[[:digit:]]+",
      "[^[:alpha:][:space:]]",
      "[[:upper:]_]",
      "[x[:punct:]]+",
      "[[:w:]]+",
      "[[:lower:]]",
  };
  const std::vector<std::string> subjects = {
      "",
      "a",
      "abc",
      "aaa",
      "ABC abc",
      "Hello World",
      "foo123bar",
      "a1b2c3",
      "x_y-z",
      "aAbB",
      "abab",
      "  spaced  ",
      "baaac",
      "The cat sat",
      "photo_001.final",
      "aaaaab",
      "tel 555-1234 ok",
      "bcd.Abcd",
  };
  const std::vector<std::string> formats = {"<$&>", "[$1,$2]", "$$-$3$"};
  for (const std::string& pattern : patterns) {
    for (bool ignoreCase : {false, true}) {
      std::string error;
      const std::optional<Regex> ours = Regex::Compile(Wide(pattern), ignoreCase, error);
      const std::regex standard(pattern, ignoreCase ? std::regex::ECMAScript | std::regex::icase
                                                    : std::regex::ECMAScript);
      for (const std::string& subject : subjects) {
        for (const std::string& format : formats) {
          for (bool firstOnly : {false, true}) {
            EXPECT_EQ(OursReplace(ours, error, subject, format, firstOnly),
                      std::regex_replace(subject, standard, format,
                                         firstOnly ? std::regex_constants::format_first_only
                                                   : std::regex_constants::format_default))
                << "/" << pattern << "/ on \"" << subject << "\" with \"" << format << "\""
                << (ignoreCase ? " icase" : "") << (firstOnly ? " first only" : "");
          }
        }
      }
    }
  }
}

TEST(RegexEngine, SaysWhatIsWrongWithAPattern) {
  struct Case {
    std::string pattern, message;
    bool standardRejects;  // std::regex throws as well
  } cases[] = {
      {"(ab", "括号不成对", true},
      {"ab)", "括号不成对", true},
      {"(?:a", "括号不成对", true},
      {"*a", "量词前面没有内容", true},
      {"a|+", "量词前面没有内容", true},
      {"^*", "量词前面没有内容", true},
      {"(?=a)*", "量词前面没有内容", true},
      {"a**", "量词前面没有内容", false},  // std::regex takes it as (a*)*
      {"[ab", "方括号没有闭合", true},
      {"[a\\]", "方括号没有闭合", true},
      {"ab\\", "反斜杠后面缺字符", true},
      {"a{", "{}里的次数不对", true},
      {"a{2,1}", "{}里的次数不对", true},
      {"a{x}", "{}里的次数不对", true},
      {"a{1", "{}里的次数不对", true},
      {"(a)\\2", "引用了不存在的分组", true},
      {"\\1", "引用了不存在的分组", true},
      {"[z-a]", "方括号里的范围不对", true},
      {"\\x4g", "反斜杠后面的写法不对", true},
      {"\\u12", "反斜杠后面的写法不对", true},
      {"\\c1", "反斜杠后面的写法不对", false},  // std::regex takes it
      {"(?<a)", "(?后面只能是:、=或!", true},
      {"[[:digits:]]", "方括号里的[:类名:]不认识", true},
      {"[[:alpha:]-z]", "方括号里的范围不对", true},
      {std::string(101, '(') + std::string(101, ')'), "括号套得太深", false},
      {"(((a{100}){100}){100})", "正则太长太复杂", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OursReplace(c.pattern, "abc", "x", false, false), "error: " + c.message) << c.pattern;
    if (c.standardRejects) {
      EXPECT_THROW(std::regex(c.pattern, std::regex::ECMAScript), std::regex_error) << c.pattern;
    }
  }
  // Nesting up to the limit compiles.
  EXPECT_EQ(
      OursReplace(std::string(100, '(') + "a" + std::string(100, ')'), "ba", "x", false, false),
      "bx");
}

// The replacement knows $1..$9, $& and $$; every other "$" is itself.
TEST(RegexEngine, ReadsTheReplacement) {
  EXPECT_EQ(OursReplace("(a)(b)(c)(d)(e)(f)(g)(h)(i)", "abcdefghi", "$9$8$1", false, false), "iha");
  EXPECT_EQ(OursReplace("(a)", "a", "$10|$0|$x|$`|$'|$", false, false), "a0|$0|$x|$`|$'|$");
  EXPECT_EQ(OursReplace("(a)|b", "b", "[$1]", false, false), "[]");  // took no part
}

// A pass of a loop beyond its minimum that takes nothing fails, as ECMAScript has it, so a
// group keeps what its last real pass took. (GCC's std::regex lets one more empty pass
// overwrite the group; the browsers' engines and ECMAScript do not.)
TEST(RegexEngine, EndsALoopOnAPassThatTakesNothing) {
  struct Case {
    std::string pattern, subject, expected;
  } cases[] = {
      {"(a*)*", "ab", "<a|a>b"},    {"(a|)+", "aa", "<aa|a>"}, {"(|a)+", "a", "<a|a>"},
      {"(a?)*b", "aab", "<aab|a>"}, {"(a*?)*", "a", "<a|a>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OursReplace(c.pattern, c.subject, "<$&|$1>", false, true), c.expected) << c.pattern;
  }
}

TEST(RegexEngine, MatchesWholeCharactersBeyondTheBasicPlane) {
  const std::u32string emoji = U"\U0001F600";
  std::string error;
  for (const char32_t* pattern : {U".", U"[^a]", U"[\U0001F600]", U"\\uD83D\\uDE00", U"\\W"}) {
    const auto regex = Regex::Compile(pattern, false, error);
    ASSERT_TRUE(regex) << error;
    RegexBudget budget{1000};
    EXPECT_EQ(RegexReplace(*regex, emoji + U"a", U"x", true, budget), U"xa");
  }
  const auto han = Regex::Compile(U"[一-龥]+", false, error);
  RegexBudget budget{1000};
  EXPECT_EQ(RegexReplace(*han, U"第12章abc", U"x", false, budget), U"x12xabc");
}

TEST(RegexEngine, IgnoresLetterCaseBeyondAscii) {
  struct Case {
    std::u32string pattern, subject;
    bool matches;
  } cases[] = {
      {U"straße", U"STRAßE", true},
      {U"ÀÉ", U"àé", true},
      {U"[à-ÿ]+", U"ÀÉ", true},
      {U"σοφία", U"ΣΟΦΊΑ", true},
      {U"ς", U"Σ", true},
      {U"москва", U"МОСКВА", true},
      {U"ёж", U"ЁЖ", true},
      {U"ａｂｃ", U"ＡＢＣ", true},
      {U"[Ａ-Ｚ]", U"ｑ", true},
      {U"(ä)\\1", U"äÄ", true},
      {U"ā", U"Ā", true},
      {U"中", U"中", true},
      {U"a", U"ａ", false},  // full-width and ASCII letters are different letters
      // Every script with case, as the file system's case tables hold it.
      {U"աշխարհ", U"ԱՇԽԱՐՀ", true},
      {U"ḁẞ", U"Ḁß", true},
      {U"ǆ", U"Ǆ", true},
      {U"ω", U"Ω", true},  // U+2126 OHM SIGN
      {U"ⓐ", U"Ⓐ", true},
      {U"ꭰ", U"Ꭰ", true},  // circled letters, Cherokee
  };
  for (const auto& c : cases) {
    std::string error;
    const auto regex = Regex::Compile(c.pattern, true, error);
    ASSERT_TRUE(regex) << error;
    std::vector<RegexSpan> groups;
    RegexBudget budget{10000};
    EXPECT_EQ(regex->Search(c.subject, 0, {}, groups, budget) == Regex::Outcome::Found, c.matches)
        << Narrow(c.pattern);
    const auto exact = Regex::Compile(c.pattern, false, error);
    budget.steps = 10000;
    EXPECT_EQ(exact->Search(c.subject, 0, {}, groups, budget) == Regex::Outcome::Found,
              c.pattern == c.subject)
        << "case counts";
  }
}

// A class holds the folded form of each member, so folding twice must change nothing.
TEST(RegexEngine, FoldingIsStable) {
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    ASSERT_EQ(FoldForMatch(FoldForMatch(c)), FoldForMatch(c)) << static_cast<uint32_t>(c);
  }
}

// Patterns that make a backtracking matcher take exponential time spend the budget and stop;
// a subject far longer than any name goes through the explicit stack without overflowing it.
TEST(RegexEngine, EndsWithinItsBudget) {
  const std::u32string as(255, U'a');
  for (const char32_t* pattern : {U"(a+)+$", U"(a|aa)*b", U"((a*)*)*b", U"(a|a?)+b", U"(?=(a+)+$)x",
                                  U"(?!(a+)+b)", U"(\\w*)*\\1b"}) {
    std::string error;
    const auto regex = Regex::Compile(pattern, false, error);
    ASSERT_TRUE(regex) << error;
    RegexBudget budget{200000};
    EXPECT_EQ(RegexReplace(*regex, as + U"!", U"x", false, budget), std::nullopt);
    EXPECT_LT(budget.steps, 0);
  }
  std::string error;
  const auto regex = Regex::Compile(U"(a|b)*c", false, error);
  RegexBudget budget{2000000};
  EXPECT_EQ(RegexReplace(*regex, std::u32string(200000, U'a') + U"c", U"x", false, budget), U"x");
}
