// "正则替换": replaces what a regular expression matches in every name. The pattern is read as
// ECMAScript; "." and a class take one whole character, and the match of one name is bounded:
// a name whose match runs out of steps is left alone.
#pragma once

#include <string>
#include <string_view>

#include "pipeline/rename_pipeline.h"

struct RegexReplacement {
  std::string pattern, replacement;  // $1..$9, $& and $$ in the replacement
  bool caseSensitive = false;
  bool firstOnly = false;
  bool includeExtension = false;  // otherwise a file's extension is neither searched nor changed
};

// Steps the match of one name may take: ample for any sensible pattern over a name of 255
// characters, and a few milliseconds at most.
constexpr long kRegexStepsPerName = 1000000;

// What is wrong with the pattern, in Chinese; empty when it compiles.
std::string RegexPatternError(const RegexReplacement& replacement);
// The rule, compiled once for a whole run; a pattern that does not compile declines every name.
RenameRule RegexReplaceRule(const RegexReplacement& replacement);
// The new whole name, or empty: unchanged, the match ran out of steps, or the result is not a
// name (not valid text, nothing left, or a character Windows does not allow in a name).
std::string RegexReplaceName(const RenameItem& item, const RegexReplacement& replacement);

// The run: an empty pattern or one that does not compile shows its box before anything is
// listed.
RenameOperation RegexReplaceOperation(const RegexReplacement& replacement);

// The operation as the window offers it (operation_unit.h).
struct OperationUnit;
extern const OperationUnit kRegexReplaceUnit;
