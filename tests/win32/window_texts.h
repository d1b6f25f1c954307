// What the tests read from and write to windows, as a user's system does it: in UTF-16 through
// the W functions, converted from and to the program's GB18030 byte strings. So the tests see
// the same texts whatever the system's ANSI code page is.
#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/wide_text_win32.h"

// The caption or text of a window of any process.
inline std::string TextOf(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(length > 0 ? length : 0));
  return NarrowText(text);
}

inline std::wstring ClassNameOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return name;
}

// The top-level window whose caption is the program's text `title`.
inline HWND FindTopLevel(const std::string& title) {
  return FindWindowW(nullptr, WideText(title).c_str());
}
