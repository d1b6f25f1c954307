// "首字母大写": the first letter of every word in upper case, the rest of its letters in lower
// case. Letters are those of the scripts that have case (Latin with its accents, Greek,
// Cyrillic, full-width Latin, ...). A word begins at a letter that follows neither a letter nor
// a digit, or at the start of the text; digits of every script and combining marks continue a
// word. Chinese characters have no case and stand between words like blanks and punctuation,
// so "第1课video" gives "第1课Video" and "it's" gives "It'S".
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Title case of GB18030 `text` by the simple one-character mappings, or nullopt when `text` is
// not wholly valid GB18030.
std::optional<std::string> ToTitleCase(std::string_view text);
