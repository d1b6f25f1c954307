// The program's own converter between UTF-16 (what Windows names are) and GB18030 (code page
// 936 extended to every character: what the program's byte strings are). Every name that
// Windows can hold as valid UTF-16 survives the round trip exactly; what cannot is refused,
// never replaced by a substitute character.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The GB18030 bytes of `text`, or nullopt when it holds an unpaired surrogate (which NTFS allows
// in a name but no byte sequence stands for).
std::optional<std::string> Gb18030FromUtf16(std::u16string_view text);

// The UTF-16 of `text`, or nullopt when the bytes are not wholly valid GB18030: a lead byte
// without its trail, a byte that begins no character, a four-byte sequence beyond U+10FFFF.
std::optional<std::u16string> Utf16FromGb18030(std::string_view text);

// The number of UTF-16 units of `text` (two for a character beyond the plane), the length limit
// of a name is counted in. A byte that begins no valid character counts as one unit.
size_t Utf16Length(std::string_view text);

// For showing a text that may not convert: each unpaired surrogate becomes "?", which no name can
// hold, so a name shown this way is never found on disk by mistake.
std::string Gb18030FromUtf16ForDisplay(std::u16string_view text);
// For showing bytes that may not be whole characters (a name cut inside a character): each byte
// that begins no valid character becomes U+FFFD.
std::u16string Utf16FromGb18030ForDisplay(std::string_view text);
