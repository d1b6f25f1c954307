// A text the system writes into a caller's buffer, however long it turns out to be.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>

// Asks `fill` again with the size it needs until the text fits: `fill` returns the length
// written, or the size needed when the buffer is too small (0 for a failure: empty then).
template <typename Fill>
std::wstring FilledText(Fill fill) {
  std::wstring text(MAX_PATH, L'\0');
  for (int tries = 0; tries < 8; ++tries) {
    const DWORD length = fill(text.data(), static_cast<DWORD>(text.size()));
    if (length == 0) return {};
    if (length < text.size()) return text.substr(0, length);
    text.assign(std::max<size_t>(length + 1, text.size() * 2), L'\0');
  }
  return {};
}
