// Text across the boundary: the program's GB18030 byte strings on one side, the UTF-16 of the
// wide Win32 functions on the other. Only the Win32 adapters use these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// For texts that are shown (captions, cells, boxes): bytes that are not whole characters are
// shown as U+FFFD.
std::wstring WideText(std::string_view text);
// For texts read from the system: an unpaired surrogate becomes "?", which no file name holds.
std::string NarrowText(std::wstring_view text);
// For a path handed to the file system, or nothing when it must not reach it. Only a full path
// ("X:\..." or "\\server\share\...") of plain names reaches it, always in the "\\?\" form, so
// that every name is the item of exactly that name, also one ending in "." or " ". Refused: a
// relative path, a "." or ".." or empty name, a "/", bytes that are not whole characters, and a
// "?" or "*" (what a name that cannot convert is listed with).
std::optional<std::wstring> WidePath(std::string_view path);
// For a search of `folder` (ending with "\", refused as WidePath refuses) by the wildcard
// `pattern`, or nothing: the pattern may hold "?" and "*" but must convert exactly and name no
// other folder (no "\" or "/"). In the "\\?\" form, so "abc." lists its own items.
std::optional<std::wstring> WideSearch(std::string_view folder, std::string_view pattern);
