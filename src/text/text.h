// Text primitives over GB18030 byte strings (code page 936 extended to every character). A byte
// from 0x81 to 0xFE starts a character of two bytes, or of four when it is followed by a digit
// byte, a lead byte and a digit byte ([81-FE][30-39][81-FE][30-39]); 0x80, the euro sign of
// code page 936, and 0xFF are one byte each, as Windows reads the code page. Positions are
// 1-based byte positions and -1 means "not found".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Whether the byte starts a character of two or four bytes.
constexpr bool IsLeadByte(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return value >= 0x81 && value <= 0xFE;
}
// The second and fourth bytes of a four-byte character; no two-byte character has one as its
// trail byte.
constexpr bool IsFourByteDigit(char byte) {
  return byte >= '0' && byte <= '9';
}
// Bytes taken by the character that starts at `index`: 4 for a whole four-byte sequence, 2 for
// any other lead byte with a byte after it (a four-byte sequence cut short reads as two-byte
// characters, as before), 1 otherwise.
inline size_t CharLength(std::string_view text, size_t index) {
  if (!IsLeadByte(text[index]) || index + 1 >= text.size()) return 1;
  if (index + 3 < text.size() && IsFourByteDigit(text[index + 1]) && IsLeadByte(text[index + 2]) &&
      IsFourByteDigit(text[index + 3]))
    return 4;
  return 2;
}

// An ASCII capital as its small letter; every other byte as it is.
constexpr char FoldAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// A name as Windows compares it: ASCII letters folded, multi-byte characters kept whole (a
// trail byte in the range of the capitals is not a letter).
std::string FoldAsciiLetters(std::string_view text);

// Whether the last character is "\" (a trail byte 0x5C of a two-byte character is not).
bool EndsWithBackslash(std::string_view text);

// First match of `sought` at a character boundary, exact bytes. A match never ends inside a
// four-byte character.
int FindText(std::string_view text, std::string_view sought);
// Last match of `sought` at a character boundary, exact bytes, as FindText.
int FindTextReverse(std::string_view text, std::string_view sought);
// First match folding ASCII letters only.
int FindTextIgnoreCase(std::string_view text, std::string_view sought);
// Replaces up to `count` matches (negative: all) from byte `start` on; matches are those of
// FindText, never overlap, and the replacement is never scanned again.
std::string ReplaceText(std::string_view text, std::string_view sought,
                        std::string_view replacement, int start, int count);
// Reads a leading decimal number after blanks and one sign, full-width forms folded;
// 0 when there is none. Values beyond 32 bits saturate.
int32_t ReadInteger(std::string_view text);
// Full-width digits, letters and signs to ASCII, the ideographic space to a blank.
std::string FoldFullWidth(std::string_view text);

// Cuts by byte position; they do not look at character boundaries.
std::string FirstBytes(std::string_view text, int n);
std::string BytesAt(std::string_view text, int position, int n);
std::string LastBytes(std::string_view text, int n);

// Whether a path lies under a desktop folder: "Desktop" anywhere, any letter case.
inline bool MentionsDesktop(std::string_view path) {
  return FindTextIgnoreCase(path, "Desktop") != -1;
}
