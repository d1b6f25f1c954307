// A small backtracking regular-expression engine over Unicode code points. The pattern syntax
// is ECMAScript as std::regex reads it, but `.` and a character class take one whole character
// (an emoji, a Chinese character), the same in every build, and a match is bounded: each
// search spends steps from a budget and gives up when it runs out, and the backtracking lives
// on an explicit stack, so no pattern and no name can hang the program or overflow its stack.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The form a character is compared in when letter case is ignored: the simple lower case of its
// simple upper case, by the same tables as the file system's comparison of names
// (name_case.h), for every script that has case; a character without case as it is.
char32_t FoldForMatch(char32_t c);

// A group's place in the subject, in code points; `matched` is false for a group that took no
// part in the match.
struct RegexSpan {
  size_t begin = 0, end = 0;
  bool matched = false;
};

// Steps a search may still take. Each instruction run and each step back costs one.
struct RegexBudget {
  long steps = 0;
};

struct RegexProgram;

class Regex {
 public:
  // The compiled `pattern`, or nullopt with `error` set to a Chinese text saying what is wrong.
  static std::optional<Regex> Compile(std::u32string_view pattern, bool ignoreCase,
                                      std::string& error);

  // Capturing groups in the pattern (group 0, the whole match, not counted).
  size_t GroupCount() const;

  enum class Outcome { Found, NotFound, OverBudget };
  struct SearchFlags {
    bool notEmpty = false;  // an empty match does not count (match_not_null)
    bool anchored = false;  // only a match that starts at `start` (match_continuous)
  };
  // The first match in `subject` that starts at `start` or later, as std::regex_search finds
  // it; the characters before `start` are seen by ^ and \b (match_prev_avail). `groups` gets
  // GroupCount() + 1 spans when found.
  Outcome Search(std::u32string_view subject, size_t start, SearchFlags flags,
                 std::vector<RegexSpan>& groups, RegexBudget& budget) const;

 private:
  explicit Regex(std::shared_ptr<const RegexProgram> program);
  std::shared_ptr<const RegexProgram> program_;
};

// std::regex_replace over code points: every match (or only the first) replaced by `format`,
// where $1..$9 stand for a group (empty when it took no part or does not exist), $& for the
// match and $$ for "$"; any other "$" is itself. Empty matches advance as the standard's
// iterator does. Nullopt when the budget runs out.
std::optional<std::u32string> RegexReplace(const Regex& regex, std::u32string_view subject,
                                           std::u32string_view format, bool firstOnly,
                                           RegexBudget& budget);
