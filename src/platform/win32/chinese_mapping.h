// The system's own traditional/simplified mapping (LCMapStringW, Chinese (PRC) locale).
#pragma once

#include <optional>
#include <string>

// `text` (GB18030) mapped character by character to the simplified or traditional form;
// nothing when the text does not convert to UTF-16, the call fails or its result does not
// convert back. Some systems (Wine among them) accept the request and return the text
// unchanged.
std::optional<std::string> SystemChineseMapping(const std::string& text, bool toSimplified);
