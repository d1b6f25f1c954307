/*
 * Byte-string helpers for a multibyte text in which each character is stepped over with
 * CharLength, so searches, folding and replacement act only at character starts and avoid cutting
 * a four-byte character. Positions given and returned are 1-based, with -1 meaning not found. The
 * numeric and substring helpers clamp out-of-range input rather than fail.
 */
#include "text/text.h"

#include <climits>

namespace {

// Whether `length` bytes from the character boundary `at` end inside a four-byte character. A
// two-byte character may still be matched by its lead byte alone, as code page 936 texts were.
bool EndsInsideFourByteCharacter(std::string_view text, size_t at, size_t length) {
  // Example: at 0, length 2 over a four-byte character: one step takes i to 4, past the end 2,
  // with step 4, so the result is true.
  const size_t end = at + length;
  size_t i = at, step = 0;
  while (i < end) {
    step = CharLength(text, i);
    i += step;
  }
  return i > end && step == 4;
}

// Whether `sought` matches at the character boundary `at` without cutting a four-byte character.
bool MatchesAt(std::string_view text, size_t at, std::string_view sought, bool ignoreCase) {
  if (text.size() - at < sought.size()) return false;
  for (size_t k = 0; k < sought.size(); ++k) {
    char a = text[at + k], b = sought[k];
    if (ignoreCase ? FoldAscii(a) != FoldAscii(b) : a != b) return false;
  }
  return !EndsInsideFourByteCharacter(text, at, sought.size());
}

// Scans character boundaries; returns the first (or last) match position, or -1.
int Find(std::string_view text, std::string_view sought, bool last, bool ignoreCase) {
  // With empty text even an empty sought gives -1; otherwise an empty sought matches at the first
  // boundary and gives 1.
  if (text.empty()) return -1;
  int found = -1;
  // Only character starts are tried, so bytes that begin inside a two-byte character are never
  // reported as a match.
  for (size_t i = 0; i < text.size(); i += CharLength(text, i)) {
    if (MatchesAt(text, i, sought, ignoreCase)) {
      found = static_cast<int>(i) + 1;
      if (!last) return found;
    }
  }
  return found;
}

}  // namespace

std::string FoldAsciiLetters(std::string_view text) {
  std::string folded(text);
  // Only the first byte of each character is folded, so the trail bytes of multibyte characters
  // stay as they are.
  for (size_t i = 0; i < folded.size(); i += CharLength(folded, i))
    folded[i] = FoldAscii(folded[i]);
  return folded;
}

bool EndsWithBackslash(std::string_view text) {
  size_t last = 0;
  // Only the last character start is checked, so a backslash byte that is the trail byte of a
  // two-byte character does not count.
  for (size_t i = 0; i < text.size(); i += CharLength(text, i)) last = i;
  return !text.empty() && CharLength(text, last) == 1 && text[last] == '\\';
}

int FindText(std::string_view text, std::string_view sought) {
  return Find(text, sought, false, false);
}

int FindTextReverse(std::string_view text, std::string_view sought) {
  return Find(text, sought, true, false);
}

int FindTextIgnoreCase(std::string_view text, std::string_view sought) {
  return Find(text, sought, false, true);
}

std::string ReplaceText(std::string_view text, std::string_view sought,
                        std::string_view replacement, int start, int count) {
  // A negative count means no limit: it is decremented only while positive, so it never reaches
  // zero.
  if (text.empty() || sought.empty() || count == 0) return std::string(text);
  if (start < 1) start = 1;
  if (static_cast<size_t>(start) > text.size()) return std::string(text);
  // A start inside a four-byte character moves to the end of that character.
  size_t i = 0, step = 0;
  while (i < static_cast<size_t>(start - 1)) {
    step = CharLength(text, i);
    i += step;
  }
  // Only when the walk's last step was four bytes does i keep the end of that character; otherwise
  // it is start - 1, even inside a two-byte character.
  if (step != 4) i = start - 1;
  std::string out(text.substr(0, i));
  while (i < text.size()) {
    if (count == 0) break;
    if (MatchesAt(text, i, sought, false)) {
      out += replacement;
      // The whole sought is skipped, so matches never overlap.
      i += sought.size();
      if (count > 0) --count;
    } else {
      size_t length = CharLength(text, i);
      out += text.substr(i, length);
      i += length;
    }
  }
  out += text.substr(i);
  return out;
}

std::string FoldFullWidth(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t length = CharLength(text, i);
    if (length == 2) {
      auto lead = static_cast<unsigned char>(text[i]);
      auto trail = static_cast<unsigned char>(text[i + 1]);
      if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
        out += static_cast<char>(trail - 0x80);  // A3A1..A3FE are the forms of '!'..'~'
        i += 2;
        continue;
      }
      if (lead == 0xA1 && trail == 0xA1) {  // ideographic space
        out += ' ';
        i += 2;
        continue;
      }
    }
    // Other characters, including other two-byte ones, are copied whole.
    out += text.substr(i, length);
    i += length;
  }
  return out;
}

int32_t ReadInteger(std::string_view text) {
  std::string folded = FoldFullWidth(text);
  size_t i = 0;
  while (i < folded.size() && (folded[i] == ' ' || folded[i] == '\t')) ++i;
  bool negative = false;
  if (i < folded.size() && (folded[i] == '+' || folded[i] == '-')) negative = folded[i++] == '-';
  int64_t value = 0;
  for (; i < folded.size() && folded[i] >= '0' && folded[i] <= '9'; ++i) {
    value = value * 10 + (folded[i] - '0');
    // Capping at INT32_MAX + 1 keeps the value from overflowing on long digit runs while leaving
    // room for INT32_MIN: "-2147483648" negates to INT32_MIN, and "99999999999" caps to 2147483648
    // and then clamps to INT32_MAX.
    if (value > static_cast<int64_t>(INT32_MAX) + 1) value = static_cast<int64_t>(INT32_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) value = INT32_MAX;
  return static_cast<int32_t>(value);
}

std::string FirstBytes(std::string_view text, int n) {
  if (n <= 0) return {};
  return std::string(text.substr(0, static_cast<size_t>(n)));
}

std::string BytesAt(std::string_view text, int position, int n) {
  // substr shortens n to the bytes left, and the count is in bytes, so a multibyte character may
  // be cut.
  if (position < 1 || static_cast<size_t>(position) > text.size() || n <= 0) return {};
  return std::string(text.substr(position - 1, static_cast<size_t>(n)));
}

std::string LastBytes(std::string_view text, int n) {
  if (n <= 0) return {};
  if (static_cast<size_t>(n) >= text.size()) return std::string(text);
  return std::string(text.substr(text.size() - n));
}
