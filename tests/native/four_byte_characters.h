// Characters outside code page 936, which GB18030 writes in four bytes
// [81-FE][30-39][81-FE][30-39]: names downloaded from the web hold them. Their second and
// fourth bytes are the ASCII digits 0-9, and the last two bytes of one with the first two of
// the next spell another four-byte character, so a primitive that steps two bytes at a time
// finds digits and matches inside them.
#pragma once

#include <string>

inline const std::string kEmoji = "\x94\x39\xFC\x36";      // U+1F600 grinning face
inline const std::string kMiddleDot = "\x81\x39\xA7\x39";  // U+30FB katakana middle dot
inline const std::string kHan = "\x83\x36\x84\x33";        // U+D55C Hangul syllable han
inline const std::string kGuk = "\x82\x37\xF4\x30";        // U+AD6D Hangul syllable guk
inline const std::string kYen = "\x81\x30\x84\x36";        // U+00A5 yen sign
