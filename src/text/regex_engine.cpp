/*
 * A backtracking regular-expression engine over UTF-32 code points, with ECMAScript-like syntax.
 * Compile runs a recursive-descent Parser that builds a Node tree and collects character classes
 * into the program. An Emitter then flattens the tree into Instructions that end in Match, and any
 * SyntaxError thrown on the way becomes the error text. Search runs one Matcher from each start
 * position in turn; it keeps choices and undo records on an explicit stack and charges every step
 * to the caller's RegexBudget, so a runaway pattern ends with OverBudget. RegexReplace chains
 * searches to substitute every match, or only the first.
 */
#include "text/regex_engine.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "text/name_case.h"

namespace {

// The top of the code-point space, which Complement fills up to.
constexpr char32_t kLastCodePoint = 0x10FFFF;
// Case folding of class members stops here, because the case tables cover only single UTF-16
// units.
constexpr char32_t kLastBmpCodePoint = 0xFFFF;
// Limits on what a pattern may ask for, so that compiling stays small and shallow whatever
// is typed: a name holds at most 255 characters, so no sensible pattern comes near them.
constexpr int kDeepestNesting = 100;
// Checked before each node is emitted. It also stops a backreference's digits from growing without
// bound.
constexpr size_t kLongestProgram = 100000;
// Count throws as soon as a running value passes this, so the long never overflows.
constexpr int kLargestCount = 65535;

// What is wrong with a pattern, as the window says it.
struct SyntaxError {
  // Points at one of the static strings below, so nothing is owned or freed.
  const char* message;
};
constexpr const char* kUnbalancedParens = "括号不成对";
constexpr const char* kNothingToRepeat = "量词前面没有内容";
constexpr const char* kUnclosedBracket = "方括号没有闭合";
constexpr const char* kTrailingBackslash = "反斜杠后面缺字符";
constexpr const char* kBadCount = "{}里的次数不对";
constexpr const char* kNoSuchGroup = "引用了不存在的分组";
constexpr const char* kBadRange = "方括号里的范围不对";
constexpr const char* kBadEscape = "反斜杠后面的写法不对";
constexpr const char* kBadGroupKind = "(?后面只能是:、=或!";
constexpr const char* kTooDeep = "括号套得太深";
constexpr const char* kTooLong = "正则太长太复杂";
constexpr const char* kUnknownClassName = "方括号里的[:类名:]不认识";

// Sorted, disjoint, inclusive ranges of code points.
using Ranges = std::vector<std::pair<char32_t, char32_t>>;

// A character class. A negated class is negated after case is folded: with case ignored,
// [^a] takes neither "a" nor "A".
struct CharacterClass {
  Ranges set;
  bool negated = false;
};

// Sorts by start, then merges ranges that overlap or touch: the + 1 makes adjacent ranges join.
// Example: {a-c}, {d-f}, {x-x} becomes {a-f}, {x-x}.
Ranges Normalized(Ranges ranges) {
  std::sort(ranges.begin(), ranges.end());
  Ranges merged;
  for (const auto& range : ranges) {
    if (!merged.empty() && range.first <= merged.back().second + 1) {
      merged.back().second = std::max(merged.back().second, range.second);
    } else {
      merged.push_back(range);
    }
  }
  return merged;
}

// The gaps between sorted, disjoint ranges within 0 to U+10FFFF. Example: {'0'-'9'} gives {0-0x2F}
// and {0x3A-0x10FFFF}. An empty input gives the whole space, and a range starting at 0 leaves no
// gap before it.
Ranges Complement(const Ranges& ranges) {
  Ranges result;
  char32_t next = 0;
  for (const auto& [first, last] : ranges) {
    if (first > next) result.push_back({next, first - 1});
    next = last + 1;
  }
  if (ranges.empty() || ranges.back().second < kLastCodePoint)
    result.push_back({next, kLastCodePoint});
  return result;
}

// Finds the first range that starts after c. Only the range before it can hold c, and it does when
// it reaches c. The ranges must be sorted and disjoint.
bool Contains(const Ranges& ranges, char32_t c) {
  auto it = std::upper_bound(ranges.begin(), ranges.end(), c,
                             [](char32_t value, const auto& range) { return value < range.first; });
  return it != ranges.begin() && c <= std::prev(it)->second;
}

const Ranges kDigits = {{'0', '9'}};
// ASCII only, the same set that IsWordCharacter tests for \b.
const Ranges kWordCharacters = {{'0', '9'}, {'A', 'Z'}, {'_', '_'}, {'a', 'z'}};
// ECMAScript's white space and line terminators.
const Ranges kSpaces = {{0x09, 0x0D},     {0x20, 0x20},     {0xA0, 0xA0},     {0x1680, 0x1680},
                        {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F},
                        {0x3000, 0x3000}, {0xFEFF, 0xFEFF}};

// The characters that '.' does not match.
bool IsLineTerminator(char32_t c) {
  return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029;
}
bool IsWordCharacter(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char32_t c) {
  return c >= '0' && c <= '9';
}
int HexValue(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  // -1 makes HexDigits throw kBadEscape.
  return -1;
}

// One node type for every kind. `c` is used by Char, `classIndex` by Class, `number` by Group and
// Backref, `positive` by Look, and `min`, `max` and `greedy` by Repeat. Group, Look and Repeat
// have exactly one child, and Sequence and Alternation have any number.
struct Node {
  enum class Kind {
    Empty,
    Char,
    Any,
    Class,
    Sequence,
    Alternation,
    Group,  // `number` 0: not capturing
    Look,
    Begin,
    End,
    WordBoundary,
    NotWordBoundary,
    Backref,
    Repeat,  // `max` -1: no limit
  };
  explicit Node(Kind k) : kind(k) {}
  Kind kind;
  char32_t c = 0;
  size_t classIndex = 0;
  size_t number = 0;
  bool positive = true;
  int min = 0, max = 0;
  bool greedy = true;
  std::vector<std::unique_ptr<Node>> children;
};
using NodePtr = std::unique_ptr<Node>;

// Recursive descent over the pattern. Nesting is limited, so the recursion is shallow.
class Parser {
 public:
  // Each class met while parsing is appended to `classes`, and its Class node holds only the
  // index. The pattern view must outlive the parser.
  Parser(std::u32string_view pattern, bool ignoreCase, std::vector<CharacterClass>& classes)
      : p_(pattern), ignoreCase_(ignoreCase), classes_(classes) {}

  // Backreferences are checked against the group count only after the whole pattern is read, so
  // "\2(a)(b)" is accepted as a reference to a later group.
  NodePtr Parse() {
    NodePtr root = Alternation(0);
    if (!AtEnd()) throw SyntaxError{kUnbalancedParens};  // a ")" without its "("
    if (largestBackref_ > groups_) throw SyntaxError{kNoSuchGroup};
    return root;
  }
  size_t Groups() const { return groups_; }

 private:
  bool AtEnd() const { return i_ >= p_.size(); }
  bool Next(char32_t c) const { return !AtEnd() && p_[i_] == c; }
  static bool StartsQuantifier(char32_t c) { return c == '*' || c == '+' || c == '?' || c == '{'; }

  // A single branch comes back unwrapped. An empty branch, as in "a|", is an empty Sequence that
  // emits nothing.
  NodePtr Alternation(int depth) {
    NodePtr first = Sequence(depth);
    if (!Next('|')) return first;
    auto alternation = std::make_unique<Node>(Node::Kind::Alternation);
    alternation->children.push_back(std::move(first));
    while (Next('|')) {
      ++i_;
      alternation->children.push_back(Sequence(depth));
    }
    return alternation;
  }

  // Stops at '|' and ')' and leaves them for the caller. An empty pattern yields a Sequence with
  // no children.
  NodePtr Sequence(int depth) {
    auto sequence = std::make_unique<Node>(Node::Kind::Sequence);
    while (!AtEnd() && p_[i_] != '|' && p_[i_] != ')') sequence->children.push_back(Term(depth));
    return sequence;
  }

  // Called only when the pattern is not at its end. `quantifiable` goes false for anchors, \b, \B
  // and lookaheads, so "^*" or "(?=a)+" is rejected.
  NodePtr Term(int depth) {
    if (StartsQuantifier(p_[i_])) throw SyntaxError{kNothingToRepeat};
    bool quantifiable = true;
    NodePtr atom = Atom(depth, quantifiable);
    if (AtEnd() || !StartsQuantifier(p_[i_])) return atom;
    if (!quantifiable) throw SyntaxError{kNothingToRepeat};
    auto repeat = std::make_unique<Node>(Node::Kind::Repeat);
    Quantifier(*repeat);
    // A '?' right after a quantifier makes it lazy.
    repeat->greedy = !Next('?');
    if (!repeat->greedy) ++i_;
    repeat->children.push_back(std::move(atom));
    // A quantifier right after another has nothing of its own to repeat.
    if (!AtEnd() && StartsQuantifier(p_[i_])) throw SyntaxError{kNothingToRepeat};
    return repeat;
  }

  // '*' gives 0 and -1, '+' gives 1 and -1, '?' gives 0 and 1, {n} gives n and n, {n,} gives n and
  // -1, and {n,m} gives n and m with m >= n. A '{' is always read as a count, so "a{" or "a{x}" is
  // kBadCount.
  void Quantifier(Node& repeat) {
    const char32_t c = p_[i_++];
    if (c != '{') {
      repeat.min = c == '+' ? 1 : 0;
      repeat.max = c == '?' ? 1 : -1;
      return;
    }
    repeat.min = Count();
    repeat.max = repeat.min;
    if (Next(',')) {
      ++i_;
      repeat.max = Next('}') ? -1 : Count();
    }
    if (!Next('}') || (repeat.max != -1 && repeat.max < repeat.min)) throw SyntaxError{kBadCount};
    ++i_;
  }

  int Count() {
    if (AtEnd() || !IsDigit(p_[i_])) throw SyntaxError{kBadCount};
    long value = 0;
    while (!AtEnd() && IsDigit(p_[i_])) {
      value = value * 10 + static_cast<long>(p_[i_++] - '0');
      if (value > kLargestCount) throw SyntaxError{kBadCount};
    }
    return static_cast<int>(value);
  }

  // Reads one character. Anything not special, ']' and '}' included, becomes a literal.
  NodePtr Atom(int depth, bool& quantifiable) {
    const char32_t c = p_[i_++];
    switch (c) {
      case '(': {
        NodePtr group = Group(depth);
        quantifiable = group->kind != Node::Kind::Look;  // a lookahead is an assertion
        return group;
      }
      case '[':
        return Class();
      case '.':
        return std::make_unique<Node>(Node::Kind::Any);
      case '^':
      case '$':
        quantifiable = false;
        return std::make_unique<Node>(c == '^' ? Node::Kind::Begin : Node::Kind::End);
      case '\\':
        return Escape(quantifiable);
      default:
        return Char(c);
    }
  }

  NodePtr Char(char32_t c) {
    auto node = std::make_unique<Node>(Node::Kind::Char);
    node->c = c;
    return node;
  }

  // Each group level adds one to `depth`, which is capped at kDeepestNesting. Capturing groups are
  // numbered by the order of their '(' before the body is parsed, so in "((a)b)" the outer group
  // is 1 and the inner one is 2. Non-capturing groups and lookaheads keep number 0.
  NodePtr Group(int depth) {
    if (depth + 1 > kDeepestNesting) throw SyntaxError{kTooDeep};
    auto group = std::make_unique<Node>(Node::Kind::Group);
    if (Next('?')) {
      ++i_;
      const char32_t kind = AtEnd() ? 0 : p_[i_++];
      if (kind == '=' || kind == '!') {
        group->kind = Node::Kind::Look;
        group->positive = kind == '=';
      } else if (kind != ':') {
        throw SyntaxError{kBadGroupKind};
      }
    } else {
      group->number = ++groups_;
    }
    group->children.push_back(Alternation(depth + 1));
    if (!Next(')')) throw SyntaxError{kUnbalancedParens};
    ++i_;
    return group;
  }

  NodePtr Escape(bool& quantifiable) {
    if (AtEnd()) throw SyntaxError{kTrailingBackslash};
    const char32_t c = p_[i_++];
    if (c == 'b' || c == 'B') {
      quantifiable = false;
      return std::make_unique<Node>(c == 'b' ? Node::Kind::WordBoundary
                                             : Node::Kind::NotWordBoundary);
    }
    if (const Ranges* set = ClassEscape(c)) return ClassNode(*set);
    // Reads every following digit, so "\12" refers to group 12 and not to group 1 followed by '2'.
    // The bound only stops the number from overflowing, and Parse then rejects anything above the
    // group count.
    if (c >= '1' && c <= '9') {
      size_t number = c - '0';
      while (!AtEnd() && IsDigit(p_[i_]) && number <= kLongestProgram) {
        number = number * 10 + (p_[i_++] - '0');
      }
      largestBackref_ = std::max(largestBackref_, number);
      auto node = std::make_unique<Node>(Node::Kind::Backref);
      node->number = number;
      return node;
    }
    return Char(EscapedCharacter(c));
  }

  // The set that \d \D \w \W \s \S stand for; null for any other letter.
  const Ranges* ClassEscape(char32_t c) {
    // Each complement is computed once, on the first call.
    static const Ranges notDigits = Complement(kDigits);
    static const Ranges notWord = Complement(kWordCharacters);
    static const Ranges notSpaces = Complement(kSpaces);
    switch (c) {
      case 'd':
        return &kDigits;
      case 'D':
        return &notDigits;
      case 'w':
        return &kWordCharacters;
      case 'W':
        return &notWord;
      case 's':
        return &kSpaces;
      case 'S':
        return &notSpaces;
      default:
        return nullptr;
    }
  }

  // The character that "\" and `c` (already read) stand for, reading any digits that follow.
  char32_t EscapedCharacter(char32_t c) {
    switch (c) {
      case 't':
        return '\t';
      case 'n':
        return '\n';
      case 'v':
        return '\v';
      case 'f':
        return '\f';
      case 'r':
        return '\r';
      case '0':
        return 0;
      case 'x':
        return HexDigits(2);
      case 'u': {
        const char32_t unit = HexDigits(4);
        // A surrogate pair written as two escapes is the one character it encodes.
        if (unit >= 0xD800 && unit <= 0xDBFF && i_ + 6 <= p_.size() && p_[i_] == '\\' &&
            p_[i_ + 1] == 'u') {
          // When the second escape is not a low surrogate, the position goes back so that the
          // second escape is read on its own.
          const size_t saved = i_;
          i_ += 2;
          const char32_t low = HexDigits(4);
          if (low >= 0xDC00 && low <= 0xDFFF)
            return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          i_ = saved;
        }
        return unit;
      }
      case 'c': {
        const char32_t letter = AtEnd() ? 0 : p_[i_];
        if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))) {
          throw SyntaxError{kBadEscape};
        }
        ++i_;
        // Upper and lower case give the same control code: 'J' (74) and 'j' (106) both give 10, a
        // line feed.
        return letter % 32;
      }
      default:
        return c;  // an escaped metacharacter, or any other character as itself
    }
  }

  char32_t HexDigits(int count) {
    char32_t value = 0;
    for (int k = 0; k < count; ++k) {
      const int digit = AtEnd() ? -1 : HexValue(p_[i_]);
      if (digit < 0) throw SyntaxError{kBadEscape};
      value = value * 16 + static_cast<char32_t>(digit);
      ++i_;
    }
    return value;
  }

  // One member of a bracket expression: a character, or a set such as \d.
  struct ClassAtom {
    char32_t c = 0;
    const Ranges* set = nullptr;
  };

  // Inside brackets, \b stands for backspace, and \B or a backreference digit is an error.
  ClassAtom ClassMember() {
    if (p_.substr(i_, 2) == U"[:") return NamedClass();
    const char32_t c = p_[i_++];
    if (c != '\\') return {c, nullptr};
    if (AtEnd()) throw SyntaxError{kTrailingBackslash};
    const char32_t escaped = p_[i_++];
    if (const Ranges* set = ClassEscape(escaped)) return {0, set};
    if (escaped == 'b') return {'\b', nullptr};
    if (escaped == 'B' || (escaped >= '1' && escaped <= '9')) throw SyntaxError{kBadEscape};
    return {EscapedCharacter(escaped), nullptr};
  }

  // [:name:] inside a bracket expression, which std::regex adds to ECMAScript: the classes of
  // the C locale, over ASCII.
  ClassAtom NamedClass() {
    static const struct {
      std::u32string_view name;
      Ranges set;
    } kNamed[] = {
        {U"alnum", {{'0', '9'}, {'A', 'Z'}, {'a', 'z'}}},
        {U"alpha", {{'A', 'Z'}, {'a', 'z'}}},
        {U"blank", {{'\t', '\t'}, {' ', ' '}}},
        {U"cntrl", {{0, 0x1F}, {0x7F, 0x7F}}},
        {U"digit", kDigits},
        {U"d", kDigits},
        {U"graph", {{0x21, 0x7E}}},
        {U"lower", {{'a', 'z'}}},
        {U"print", {{0x20, 0x7E}}},
        {U"punct", {{0x21, 0x2F}, {0x3A, 0x40}, {0x5B, 0x60}, {0x7B, 0x7E}}},
        {U"space", {{0x09, 0x0D}, {' ', ' '}}},
        {U"s", {{0x09, 0x0D}, {' ', ' '}}},
        {U"upper", {{'A', 'Z'}}},
        {U"xdigit", {{'0', '9'}, {'A', 'F'}, {'a', 'f'}}},
        {U"w", kWordCharacters},
    };
    const size_t end = p_.find(U":]", i_ + 2);
    if (end == std::u32string_view::npos) throw SyntaxError{kUnclosedBracket};
    const std::u32string_view name = p_.substr(i_ + 2, end - i_ - 2);
    i_ = end + 2;
    for (const auto& named : kNamed) {
      if (named.name == name) return {0, &named.set};
    }
    throw SyntaxError{kUnknownClassName};
  }

  // A ']' that comes first, even right after '^', closes the class, so "[]" takes no character and
  // "[^]" takes any.
  NodePtr Class() {
    const bool negated = Next('^');
    if (negated) ++i_;
    Ranges members;
    for (;;) {
      if (AtEnd()) throw SyntaxError{kUnclosedBracket};
      if (p_[i_] == ']') {
        ++i_;
        break;
      }
      const ClassAtom first = ClassMember();
      // A '-' makes a range only when a member other than ']' follows it, so "[a-]" holds 'a' and
      // '-'. A range with a set at either end, as in "[\d-z]", or one written backwards, is
      // kBadRange.
      const bool range = Next('-') && i_ + 1 < p_.size() && p_[i_ + 1] != ']';
      if (range) {
        ++i_;
        const ClassAtom last = ClassMember();
        if (first.set || last.set || last.c < first.c) throw SyntaxError{kBadRange};
        members.push_back({first.c, last.c});
      } else if (first.set) {
        members.insert(members.end(), first.set->begin(), first.set->end());
      } else {
        members.push_back({first.c, first.c});
      }
    }
    Ranges set = Normalized(std::move(members));
    // Case is folded into the set before negation, which stays a separate flag that InClass
    // applies last.
    if (ignoreCase_) set = WithFoldedMembers(set);
    return ClassNode(std::move(set), negated);
  }

  // When case is ignored, a character matches a set that holds its folded form; the set then
  // holds the folded form of each of its members as well.
  static Ranges WithFoldedMembers(const Ranges& set) {
    Ranges result = set;
    for (const auto& [first, last] : set) {
      if (first > kLastBmpCodePoint) break;
      for (char32_t c = first; c <= std::min(last, kLastBmpCodePoint); ++c) {
        const char32_t folded = FoldForMatch(c);
        if (folded != c) result.push_back({folded, folded});
      }
    }
    return Normalized(std::move(result));
  }

  // Escapes such as \D arrive already complemented, hence the default of not negated.
  NodePtr ClassNode(Ranges set, bool negated = false) {
    auto node = std::make_unique<Node>(Node::Kind::Class);
    node->classIndex = classes_.size();
    classes_.push_back({std::move(set), negated});
    return node;
  }

  std::u32string_view p_;
  size_t i_ = 0;
  bool ignoreCase_;
  std::vector<CharacterClass>& classes_;
  size_t groups_ = 0;
  size_t largestBackref_ = 0;
};

enum class Op : uint8_t {
  Char,
  CharFolded,
  Any,
  Class,
  Begin,
  End,
  WordBoundary,
  NotWordBoundary,
  Split,  // try `a` first, then `b`
  Jump,
  Save,  // a capture slot
  Backref,
  // `a` is filled in after the body is emitted.
  LookStart,  // `positive`; `a`: where to go on once the lookahead has decided
  LookEnd,
  Mark,      // remembers the position in register `a` at the start of a loop's pass
  Progress,  // fails a pass that took nothing
  Match,
};

// `c` is the character of Char (folded for CharFolded). `a` is the class index, capture slot,
// backreference group, loop register, or the first Split or Jump target. `b` is a Split's second
// target.
struct Instruction {
  Op op;
  bool positive = true;
  uint32_t a = 0, b = 0;
  char32_t c = 0;
};

}  // namespace

// Immutable once Compile returns and shared by copies of a Regex. `registers` counts the loop
// registers that Mark and Progress use.
struct RegexProgram {
  std::vector<Instruction> code;
  std::vector<CharacterClass> classes;
  size_t groups = 0;
  size_t registers = 0;
  bool ignoreCase = false;
};

namespace {

// The fewest characters a node must take. Anchors, lookaheads and backreferences count 0, since a
// backreference can match empty. EmitRepeat uses this to decide whether a loop needs the
// Mark/Progress check.
size_t MinimumWidth(const Node& node) {
  switch (node.kind) {
    case Node::Kind::Char:
    case Node::Kind::Any:
    case Node::Kind::Class:
      return 1;
    case Node::Kind::Sequence: {
      size_t sum = 0;
      for (const auto& child : node.children) sum += MinimumWidth(*child);
      return sum;
    }
    case Node::Kind::Alternation: {
      size_t least = SIZE_MAX;
      for (const auto& child : node.children) least = std::min(least, MinimumWidth(*child));
      return least;
    }
    case Node::Kind::Group:
      return MinimumWidth(*node.children[0]);
    case Node::Kind::Repeat:
      return node.min == 0 ? 0 : MinimumWidth(*node.children[0]);
    default:
      return 0;
  }
}

class Emitter {
 public:
  explicit Emitter(RegexProgram& program) : program_(program) {}

  void Emit(const Node& node) {
    // Checked before each node, so a repetition that copies its body, such as "(a{1000}){1000}",
    // stops soon after the program passes the limit.
    if (program_.code.size() > kLongestProgram) throw SyntaxError{kTooLong};
    switch (node.kind) {
      case Node::Kind::Empty:
        break;
      case Node::Kind::Char:
        if (program_.ignoreCase) {
          // Stores the folded pattern character, and the matcher folds the subject character
          // before comparing.
          Add({Op::CharFolded, true, 0, 0, FoldForMatch(node.c)});
        } else {
          Add({Op::Char, true, 0, 0, node.c});
        }
        break;
      case Node::Kind::Any:
        Add({Op::Any});
        break;
      case Node::Kind::Class:
        Add({Op::Class, true, static_cast<uint32_t>(node.classIndex)});
        break;
      case Node::Kind::Begin:
        Add({Op::Begin});
        break;
      case Node::Kind::End:
        Add({Op::End});
        break;
      case Node::Kind::WordBoundary:
        Add({Op::WordBoundary});
        break;
      case Node::Kind::NotWordBoundary:
        Add({Op::NotWordBoundary});
        break;
      case Node::Kind::Backref:
        Add({Op::Backref, true, static_cast<uint32_t>(node.number)});
        break;
      case Node::Kind::Sequence:
        for (const auto& child : node.children) Emit(*child);
        break;
      case Node::Kind::Alternation:
        EmitAlternation(node);
        break;
      case Node::Kind::Group:
        // Group n records its start in slot 2n and its end in 2n + 1. Slots 0 and 1 are left
        // alone, since Run fills group 0 from the start and final positions.
        if (node.number != 0) Add({Op::Save, true, static_cast<uint32_t>(2 * node.number)});
        Emit(*node.children[0]);
        if (node.number != 0) Add({Op::Save, true, static_cast<uint32_t>(2 * node.number + 1)});
        break;
      case Node::Kind::Look: {
        const size_t start = Add({Op::LookStart, node.positive});
        Emit(*node.children[0]);
        Add({Op::LookEnd});
        program_.code[start].a = Here();
        break;
      }
      case Node::Kind::Repeat:
        EmitRepeat(node);
        break;
    }
  }

  size_t Add(Instruction instruction) {
    program_.code.push_back(instruction);
    return program_.code.size() - 1;
  }
  uint32_t Here() const { return static_cast<uint32_t>(program_.code.size()); }

 private:
  // A|B|C becomes Split(A, next) A Jump; Split(B, next) B Jump; C, with every Jump then pointed
  // past C. Earlier branches are tried first.
  void EmitAlternation(const Node& node) {
    std::vector<size_t> jumps;
    for (size_t k = 0; k + 1 < node.children.size(); ++k) {
      const size_t split = Add({Op::Split});
      program_.code[split].a = Here();
      Emit(*node.children[k]);
      jumps.push_back(Add({Op::Jump}));
      program_.code[split].b = Here();
    }
    Emit(*node.children.back());
    for (size_t jump : jumps) program_.code[jump].a = Here();
  }

  // The body `min` times, then either a loop or `max - min` nested optional passes. A pass
  // beyond the minimum that takes nothing fails, as ECMAScript has it, so that a loop over
  // something that can match empty ends.
  void EmitRepeat(const Node& node) {
    const Node& body = *node.children[0];
    const bool mayTakeNothing = MinimumWidth(body) == 0;
    for (int k = 0; k < node.min; ++k) Emit(body);
    std::vector<size_t> splits;
    const int passes = node.max == -1 ? 1 : node.max - node.min;
    for (int k = 0; k < passes; ++k) {
      splits.push_back(Add({Op::Split}));
      // A register is used, and counted, only when the body can take nothing.
      const uint32_t reg = static_cast<uint32_t>(program_.registers);
      if (mayTakeNothing) {
        ++program_.registers;
        Add({Op::Mark, true, reg});
      }
      Emit(body);
      if (mayTakeNothing) Add({Op::Progress, true, reg});
      if (node.max == -1) Add({Op::Jump, true, static_cast<uint32_t>(splits.back())});
    }
    const uint32_t end = Here();
    for (size_t split : splits) {
      Instruction& s = program_.code[split];
      s.a = node.greedy ? static_cast<uint32_t>(split + 1) : end;
      s.b = node.greedy ? end : static_cast<uint32_t>(split + 1);
    }
  }

  RegexProgram& program_;
};

// Marks a capture slot or loop register not yet set.
constexpr size_t kUnset = SIZE_MAX;

// One backtracking run of the program from one start, with its state on explicit stacks.
class Matcher {
 public:
  Matcher(const RegexProgram& program, std::u32string_view subject, RegexBudget& budget)
      : prog_(program), s_(subject), budget_(budget) {}

  // Each instruction costs one step of the shared budget. A false `ok` sends control to Backtrack.
  // `notEmpty` refuses a match that ends where it began.
  Regex::Outcome Run(size_t start, bool notEmpty, std::vector<RegexSpan>& groups) {
    slots_.assign(2 * (prog_.groups + 1), kUnset);
    registers_.assign(prog_.registers, kUnset);
    stack_.clear();
    size_t pc = 0, pos = start;
    for (;;) {
      if (--budget_.steps < 0) return Regex::Outcome::OverBudget;
      const Instruction& in = prog_.code[pc];
      bool ok = true;
      switch (in.op) {
        case Op::Char:
          ok = pos < s_.size() && s_[pos] == in.c;
          Advance(ok, pc, pos);
          break;
        case Op::CharFolded:
          ok = pos < s_.size() && FoldForMatch(s_[pos]) == in.c;
          Advance(ok, pc, pos);
          break;
        case Op::Any:
          ok = pos < s_.size() && !IsLineTerminator(s_[pos]);
          Advance(ok, pc, pos);
          break;
        case Op::Class:
          ok = pos < s_.size() && InClass(prog_.classes[in.a], s_[pos]);
          Advance(ok, pc, pos);
          break;
        case Op::Begin:
          // Matches only at the start of the subject: there is no multi-line mode.
          ok = pos == 0;
          ++pc;
          break;
        case Op::End:
          ok = pos == s_.size();
          ++pc;
          break;
        case Op::WordBoundary:
        case Op::NotWordBoundary:
          ok = AtWordBoundary(pos) == (in.op == Op::WordBoundary);
          ++pc;
          break;
        case Op::Split:
          // The second arm waits on the stack with the current position, to be resumed when the
          // first arm fails.
          stack_.push_back({Entry::Choice, in.b, pos});
          pc = in.a;
          break;
        case Op::Jump:
          pc = in.a;
          break;
        case Op::Save:
          // The old value goes on the stack, so that backtracking past this point puts it back.
          stack_.push_back({Entry::RestoreSlot, in.a, slots_[in.a]});
          slots_[in.a] = pos;
          ++pc;
          break;
        case Op::Mark:
          stack_.push_back({Entry::RestoreRegister, in.a, registers_[in.a]});
          registers_[in.a] = pos;
          ++pc;
          break;
        case Op::Progress:
          // Fails a loop pass that took no character since its Mark, which ends loops over bodies
          // that can match empty.
          ok = registers_[in.a] != pos;
          ++pc;
          break;
        case Op::Backref:
          ok = MatchBackref(in.a, pos);
          ++pc;
          break;
        case Op::LookStart:
          stack_.push_back({in.positive ? Entry::PositiveLook : Entry::NegativeLook, in.a, pos});
          ++pc;
          break;
        case Op::LookEnd:
          ok = EndLookahead(pc, pos);
          break;
        case Op::Match:
          // Treated as a failure, so backtracking can still find a longer match from this start.
          if (notEmpty && pos == start) {
            ok = false;
            break;
          }
          // A group counts as matched only when both of its slots are set and ordered. Otherwise
          // it stays RegexSpan{}.
          groups.assign(prog_.groups + 1, RegexSpan{});
          groups[0] = {start, pos, true};
          for (size_t g = 1; g <= prog_.groups; ++g) {
            const size_t begin = slots_[2 * g], end = slots_[2 * g + 1];
            if (begin != kUnset && end != kUnset && begin <= end) groups[g] = {begin, end, true};
          }
          return Regex::Outcome::Found;
      }
      if (!ok && !Backtrack(pc, pos)) {
        // Backtrack also stops when the budget runs out, so the remaining steps tell the two cases
        // apart.
        return budget_.steps < 0 ? Regex::Outcome::OverBudget : Regex::Outcome::NotFound;
      }
    }
  }

 private:
  struct Entry {
    enum Kind : uint8_t { Choice, RestoreSlot, RestoreRegister, PositiveLook, NegativeLook };
    Kind kind;
    // index: for a choice or lookahead, the instruction to resume at; for a restore, the slot or
    // register it undoes.
    uint32_t index;  // Choice and lookaheads: where to go on; restores: the slot or register
    size_t value;    // Choice and lookaheads: the position; restores: the value to put back
  };

  static void Advance(bool ok, size_t& pc, size_t& pos) {
    if (ok) {
      ++pc;
      ++pos;
    }
  }

  // With case ignored, c belongs when either c or its folded form is in the set, whose members
  // were folded at compile time. Negation comes last, so with [^a] and case ignored, 'A' folds to
  // 'a', is a member, and is refused.
  bool InClass(const CharacterClass& cls, char32_t c) const {
    const bool member =
        Contains(cls.set, c) || (prog_.ignoreCase && Contains(cls.set, FoldForMatch(c)));
    return member != cls.negated;
  }

  // True where exactly one side is a word character, which includes the start or end of the
  // subject next to one.
  bool AtWordBoundary(size_t pos) const {
    const bool before = pos > 0 && IsWordCharacter(s_[pos - 1]);
    const bool after = pos < s_.size() && IsWordCharacter(s_[pos]);
    return before != after;
  }

  // A group that took no part (or is still open) matches the empty text.
  bool MatchBackref(size_t group, size_t& pos) const {
    const size_t begin = slots_[2 * group], end = slots_[2 * group + 1];
    if (begin == kUnset || end == kUnset || begin > end) return true;
    const size_t length = end - begin;
    // pos never exceeds the size, so this subtraction cannot wrap.
    if (s_.size() - pos < length) return false;
    for (size_t k = 0; k < length; ++k) {
      char32_t a = s_[begin + k], b = s_[pos + k];
      if (prog_.ignoreCase) {
        a = FoldForMatch(a);
        b = FoldForMatch(b);
      }
      if (a != b) return false;
    }
    pos += length;
    return true;
  }

  // The body of the innermost open lookahead has matched. A positive lookahead succeeds once:
  // its choices are dropped (their restores stay, so that stepping back past it undoes its
  // captures) and matching goes on from where it began. A negative one fails.
  bool EndLookahead(size_t& pc, size_t& pos) {
    // Scans down to the innermost open lookahead marker, which lies below this LookEnd's body
    // entries. The entries above it are charged to the budget.
    size_t barrier = stack_.size();
    while (stack_[barrier - 1].kind != Entry::PositiveLook &&
           stack_[barrier - 1].kind != Entry::NegativeLook) {
      --barrier;
    }
    --barrier;
    budget_.steps -= static_cast<long>(stack_.size() - barrier);
    const Entry look = stack_[barrier];
    // The body matched, so the negative lookahead fails: the body's captures are undone, its
    // marker is dropped, and Run backtracks into the choices made before it.
    if (look.kind == Entry::NegativeLook) {
      while (stack_.size() > barrier + 1) {
        Undo(stack_.back());
        stack_.pop_back();
      }
      stack_.pop_back();
      return false;
    }
    // Compacts the body's entries in place, keeping only the restores and dropping the choices and
    // the marker.
    size_t kept = barrier;
    for (size_t k = barrier + 1; k < stack_.size(); ++k) {
      if (stack_[k].kind == Entry::RestoreSlot || stack_[k].kind == Entry::RestoreRegister) {
        stack_[kept++] = stack_[k];
      }
    }
    stack_.resize(kept);
    pos = look.value;
    pc = look.index;
    return true;
  }

  void Undo(const Entry& entry) {
    if (entry.kind == Entry::RestoreSlot) slots_[entry.index] = entry.value;
    if (entry.kind == Entry::RestoreRegister) registers_[entry.index] = entry.value;
  }

  // Steps back to the latest choice; false when there is none left or the budget is spent.
  // Stepping back out of a negative lookahead means its body found no match: it succeeds.
  bool Backtrack(size_t& pc, size_t& pos) {
    while (!stack_.empty()) {
      if (--budget_.steps < 0) return false;
      const Entry entry = stack_.back();
      stack_.pop_back();
      switch (entry.kind) {
        case Entry::RestoreSlot:
        case Entry::RestoreRegister:
          Undo(entry);
          break;
        case Entry::PositiveLook:
          break;
        case Entry::Choice:
        case Entry::NegativeLook:
          pc = entry.index;
          pos = entry.value;
          return true;
      }
    }
    return false;
  }

  const RegexProgram& prog_;
  std::u32string_view s_;
  RegexBudget& budget_;
  std::vector<size_t> slots_;
  std::vector<size_t> registers_;
  std::vector<Entry> stack_;
};

// "$$" gives '$', "$&" the whole match, and "$1" to "$9" a single-digit group, so "$12" is group 1
// followed by '2'. A group that is out of range or unmatched adds nothing. Any other '$', such as
// one in "$0" or at the very end, is copied as it stands.
void AppendReplacement(std::u32string& out, std::u32string_view format, std::u32string_view subject,
                       const std::vector<RegexSpan>& groups) {
  for (size_t i = 0; i < format.size(); ++i) {
    const char32_t c = format[i];
    const char32_t next = i + 1 < format.size() ? format[i + 1] : 0;
    if (c != '$' || next == 0) {
      out += c;
    } else if (next == '$') {
      out += '$';
      ++i;
    } else if (next == '&' || (next >= '1' && next <= '9')) {
      const size_t group = next == '&' ? 0 : next - '0';
      if (group < groups.size() && groups[group].matched) {
        const RegexSpan& span = groups[group];
        out.append(subject.substr(span.begin, span.end - span.begin));
      }
      ++i;
    } else {
      out += '$';
    }
  }
}

}  // namespace

char32_t FoldForMatch(char32_t c) {
  if (c > 0xFFFF) return c;
  // Lower case of the upper case: the letters that share a capital (σ and ς, s and ſ) fold
  // together, and the result folds to itself.
  const char16_t unit = static_cast<char16_t>(c);
  return LowerCaseUnit(UpperCaseUnit(unit));
}

// On success, `error` is cleared. Match is appended last, so every path through the program ends
// there.
std::optional<Regex> Regex::Compile(std::u32string_view pattern, bool ignoreCase,
                                    std::string& error) {
  auto program = std::make_shared<RegexProgram>();
  program->ignoreCase = ignoreCase;
  try {
    Parser parser(pattern, ignoreCase, program->classes);
    const NodePtr root = parser.Parse();
    program->groups = parser.Groups();
    Emitter emitter(*program);
    emitter.Emit(*root);
    emitter.Add({Op::Match});
  } catch (const SyntaxError& e) {
    error = e.message;
    return std::nullopt;
  }
  error.clear();
  return Regex(std::move(program));
}

Regex::Regex(std::shared_ptr<const RegexProgram> program) : program_(std::move(program)) {}

size_t Regex::GroupCount() const {
  return program_->groups;
}

// Tries each start from `start` up to and including subject.size(), so an empty match at the end
// can be found. With `anchored` set, only `start` is tried. The first Found or OverBudget ends the
// loop, and every start draws on the same budget.
Regex::Outcome Regex::Search(std::u32string_view subject, size_t start, SearchFlags flags,
                             std::vector<RegexSpan>& groups, RegexBudget& budget) const {
  Matcher matcher(*program_, subject, budget);
  for (size_t from = start; from <= subject.size(); ++from) {
    const Outcome outcome = matcher.Run(from, flags.notEmpty, groups);
    if (outcome != Outcome::NotFound || flags.anchored) return outcome;
  }
  return Outcome::NotFound;
}

// Copies the text between matches and appends each replacement. A spent budget gives nullopt even
// after some replacements. Example: "x*" with "-" over "ab" matches empty at 0, 1 and 2, which
// gives "-a-b-".
std::optional<std::u32string> RegexReplace(const Regex& regex, std::u32string_view subject,
                                           std::u32string_view format, bool firstOnly,
                                           RegexBudget& budget) {
  std::vector<RegexSpan> groups;
  Regex::Outcome outcome = regex.Search(subject, 0, {}, groups, budget);
  std::u32string out;
  size_t copied = 0;
  while (outcome == Regex::Outcome::Found) {
    const RegexSpan match = groups[0];
    out.append(subject.substr(copied, match.begin - copied));
    AppendReplacement(out, format, subject, groups);
    copied = match.end;
    // Stops after the first replacement; the rest of the subject is appended below.
    if (firstOnly) break;
    // After an empty match, first a non-empty one at the same place, then the search goes on
    // one character further, as std::regex_iterator steps.
    if (match.begin != match.end) {
      outcome = regex.Search(subject, match.end, {}, groups, budget);
    } else if (match.end == subject.size()) {
      break;
    } else {
      // Both flags set: a non-empty match anchored where the empty one was.
      outcome = regex.Search(subject, match.end, {true, true}, groups, budget);
      if (outcome == Regex::Outcome::NotFound) {
        outcome = regex.Search(subject, match.end + 1, {}, groups, budget);
      }
    }
  }
  if (outcome == Regex::Outcome::OverBudget) return std::nullopt;
  out.append(subject.substr(copied));
  return out;
}
