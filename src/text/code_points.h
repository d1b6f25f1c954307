// Names as Unicode code points, for the code that must see whole characters: an emoji or a
// character outside the basic plane is one code point, not two UTF-16 units or four bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The code points of GB18030 `text`, or nullopt when the bytes are not wholly valid GB18030.
std::optional<std::u32string> CodePointsFromGb18030(std::string_view text);
// The GB18030 bytes of `text`, or nullopt when it holds a surrogate or a value beyond U+10FFFF.
std::optional<std::string> Gb18030FromCodePoints(std::u32string_view text);
