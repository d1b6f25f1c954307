/*
 * Implements the GB18030/UTF-16 conversions with lookup tables built on first use from the
 * generated step and run data. Two-byte characters decode through a dense array indexed by lead
 * and trail position. Four-byte characters of the basic plane decode through an array indexed by
 * their linear four-byte index. Reverse arrays indexed by UTF-16 unit serve encoding.
 * Supplementary characters need no table, since their index is 189000 plus the 20-bit offset of
 * their surrogate pair. Encode and Decode each back a strict public entry and a display entry that
 * substitutes instead of failing.
 */
#include "text/gb18030.h"

#include <cstdint>
#include <memory>

#include "text/gb18030_table.h"
#include "text/text.h"

namespace {

// Four-byte sequences by linear index: ((b1 - 0x81) * 10 + b2 - 0x30) * 1260 +
// (b3 - 0x81) * 10 + b4 - 0x30. The plane takes the first indexes, the supplementary planes
// follow arithmetically from 90 30 81 30.
constexpr uint32_t kFourByteBmpCount = 39420;
// The index of 90 30 81 30: ((0x90 - 0x81) * 10 + 0) * 1260 + 0 = 15 * 10 * 1260 = 189000.
constexpr uint32_t kSupplementaryFirstIndex = 189000;
// One index for each code point from U+10000 to U+10FFFF.
constexpr uint32_t kSupplementaryCount = 0x100000;

// Both directions as plain arrays, built once from the generated data (about 330 KB).
struct Tables {
  // Indexed by (lead - 0x81) * kGb18030TrailCount + TrailPosition(trail).
  char16_t twoByte[kGb18030TwoByteCount];
  char16_t fourByte[kFourByteBmpCount];
  // make_unique value-initialises the struct, so every unit that no two-byte character reaches
  // stays 0 here.
  uint16_t twoByteCodeOf[0x10000];    // lead << 8 | trail, or 0 for a four-byte character
  uint16_t fourByteIndexOf[0x10000];  // the linear index when twoByteCodeOf is 0
};

// Maps trails 0x40-0x7E to 0-62 and 0x80-0xFE to 63-189, closing the gap at 0x7F. For example,
// 0x80 gives 0x80 - 0x40 - 1 = 63. TrailAt is its inverse: 63 gives 63 + 0x40 + 1 = 0x80.
int TrailPosition(int trail) {
  return trail - 0x40 - (trail > 0x7F ? 1 : 0);
}
int TrailAt(int position) {
  return position + 0x40 + (position >= 0x3F ? 1 : 0);
}

// The step data holds differences, so each two-byte code point is the previous one plus its step,
// wrapping modulo 0x10000 through the char16_t cast. Position i has lead 0x81 + i / 190 and trail
// TrailAt(i % 190). Each four-byte run covers the indexes from its own firstIndex up to the next
// run's firstIndex, and the last run reaches up to kFourByteBmpCount. Within a run, the code
// points are consecutive.
std::unique_ptr<const Tables> BuildTables() {
  auto tables = std::make_unique<Tables>();
  char16_t codePoint = 0;
  for (int i = 0; i < kGb18030TwoByteCount; ++i) {
    codePoint = static_cast<char16_t>(codePoint + kGb18030TwoByteSteps[i]);
    tables->twoByte[i] = codePoint;
    tables->twoByteCodeOf[codePoint] = static_cast<uint16_t>((0x81 + i / kGb18030TrailCount) << 8 |
                                                             TrailAt(i % kGb18030TrailCount));
  }
  for (int run = 0; run < kGb18030FourByteRunCount; ++run) {
    uint32_t first = kGb18030FourByteRuns[run].firstIndex;
    uint32_t end = run + 1 < kGb18030FourByteRunCount ? kGb18030FourByteRuns[run + 1].firstIndex
                                                      : kFourByteBmpCount;
    for (uint32_t index = first; index < end; ++index) {
      auto point = static_cast<char16_t>(kGb18030FourByteRuns[run].firstCodePoint + index - first);
      tables->fourByte[index] = point;
      tables->fourByteIndexOf[point] = static_cast<uint16_t>(index);
    }
  }
  return tables;
}

const Tables& GetTables() {
  // A function-local static, so the tables are built on the first call only, and C++ makes that
  // initialisation thread-safe.
  static const std::unique_ptr<const Tables> tables = BuildTables();
  return *tables;
}

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Peels the linear index into mixed-radix digits from the last byte up: 10, then 126, then 10.
// Example: 189000 gives 0x30, then 18900 % 126 = 0 gives 0x81, then 150 % 10 = 0 gives 0x30, then
// 150 / 10 = 15 gives 0x90, which is 90 30 81 30.
void AppendFourBytes(std::string& out, uint32_t index) {
  char bytes[4];
  bytes[3] = static_cast<char>(0x30 + index % 10);
  index /= 10;
  bytes[2] = static_cast<char>(0x81 + index % 126);
  index /= 126;
  bytes[1] = static_cast<char>(0x30 + index % 10);
  bytes[0] = static_cast<char>(0x81 + index / 10);
  out.append(bytes, 4);
}

// Encodes `text`; an unpaired surrogate fails, or stands as "?" when `substitute` is set.
std::optional<std::string> Encode(std::u16string_view text, bool substitute) {
  const Tables& tables = GetTables();
  std::string out;
  // A guess of two bytes per unit. Four-byte characters let the string grow past it.
  out.reserve(text.size() * 2);
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (IsHighSurrogate(c)) {
      if (i + 1 == text.size() || !IsLowSurrogate(text[i + 1])) {
        if (!substitute) return std::nullopt;
        out.push_back('?');
        continue;
      }
      // The 20-bit offset within the supplementary planes. For example, D83D DE00 gives (0x3D <<
      // 10) | 0x200 = 0xF600.
      uint32_t offset = (uint32_t{c} - 0xD800) << 10 | (uint32_t{text[++i]} - 0xDC00);
      AppendFourBytes(out, kSupplementaryFirstIndex + offset);
    } else if (IsLowSurrogate(c)) {
      if (!substitute) return std::nullopt;
      out.push_back('?');
    } else if (uint16_t code = tables.twoByteCodeOf[c]) {
      out.push_back(static_cast<char>(code >> 8));
      out.push_back(static_cast<char>(code & 0xFF));
    } else {
      AppendFourBytes(out, tables.fourByteIndexOf[c]);
    }
  }
  return out;
}

// Decodes `text`; bytes that begin no valid character fail, or each stands as U+FFFD when
// `substitute` is set.
std::optional<std::u16string> Decode(std::string_view text, bool substitute) {
  const Tables& tables = GetTables();
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // Reads a byte as unsigned, so the comparisons against 0x80 and above hold for any char
    // signedness.
    auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    uint8_t first = byte(i);
    if (first < 0x80) {
      out.push_back(first);
      ++i;
      continue;
    }
    auto invalid = [&] {
      out.push_back(u'\uFFFD');
      ++i;
    };
    // 0x80 and 0xFF begin no character; a lead byte needs at least its second byte.
    if (first == 0x80 || first == 0xFF || i + 1 == text.size()) {
      if (!substitute) return std::nullopt;
      invalid();
      continue;
    }
    uint8_t second = byte(i + 1);
    // Any second byte in 0x40-0xFE other than 0x7F is a two-byte trail.
    if (second >= 0x40 && second <= 0xFE && second != 0x7F) {
      out.push_back(tables.twoByte[(first - 0x81) * kGb18030TrailCount + TrailPosition(second)]);
      i += 2;
      continue;
    }
    // A four-byte sequence needs a digit, a byte in 0x81-0xFE and a digit after the lead, all
    // within the text. Otherwise invalid() steps one byte only, so the following bytes are looked
    // at again as possible lead bytes.
    bool fourBytes = second >= 0x30 && second <= 0x39 && text.size() - i >= 4 &&
                     byte(i + 2) >= 0x81 && byte(i + 2) <= 0xFE && byte(i + 3) >= 0x30 &&
                     byte(i + 3) <= 0x39;
    if (!fourBytes) {
      if (!substitute) return std::nullopt;
      invalid();
      continue;
    }
    uint8_t third = byte(i + 2);
    uint8_t fourth = byte(i + 3);
    // Example: 90 30 81 30 gives ((15 * 10 + 0) * 1260) + 0 * 10 + 0 = 189000, the first
    // supplementary index.
    uint32_t index =
        ((first - 0x81u) * 10 + (second - 0x30u)) * 1260 + (third - 0x81u) * 10 + (fourth - 0x30u);
    if (index < kFourByteBmpCount) {
      out.push_back(tables.fourByte[index]);
    } else if (index - kSupplementaryFirstIndex < kSupplementaryCount) {
      uint32_t offset = index - kSupplementaryFirstIndex;
      out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    } else {
      // In substitute mode, the four bytes are taken together as one U+FFFD, unlike invalid(),
      // which gives up only the lead byte.
      if (!substitute) return std::nullopt;
      out.push_back(u'\uFFFD');
    }
    i += 4;
  }
  return out;
}

}  // namespace

std::optional<std::string> Gb18030FromUtf16(std::u16string_view text) {
  return Encode(text, false);
}

std::optional<std::u16string> Utf16FromGb18030(std::string_view text) {
  return Decode(text, false);
}

std::string Gb18030FromUtf16ForDisplay(std::u16string_view text) {
  // With `substitute` set, Encode has no path that returns nullopt, so the dereference holds. The
  // same goes for Decode below.
  return *Encode(text, true);
}

std::u16string Utf16FromGb18030ForDisplay(std::string_view text) {
  return *Decode(text, true);
}

// Steps through the text as CharLength does, counting one unit per step. A four-byte sequence in
// the supplementary range counts a second unit.
size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (size_t i = 0; i < text.size(); i += CharLength(text, i)) {
    ++units;
    if (CharLength(text, i) != 4) continue;
    const auto byte = [&](size_t k) {
      return static_cast<uint32_t>(static_cast<uint8_t>(text[i + k]));
    };
    // Computed in uint32_t, so the wrap-around comparison below rejects indexes under 189000 just
    // as in Decode.
    const uint32_t index =
        ((byte(0) - 0x81) * 10 + (byte(1) - 0x30)) * 1260 + (byte(2) - 0x81) * 10 + byte(3) - 0x30;
    if (index - kSupplementaryFirstIndex < kSupplementaryCount) ++units;  // a surrogate pair
  }
  return units;
}
