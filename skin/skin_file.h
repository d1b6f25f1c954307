// Our skin file: the bytes ".SHE", 0, a version byte (1), a count byte, then that many records
// of four bytes: a role (see Role) and its red, green and blue values. Bytes after the records
// are ignored. Unknown roles are skipped; a role given twice takes its last colour; roles the
// file leaves out keep the built-in colours. Freestanding: the skin library has no C runtime.
#pragma once

#include <stddef.h>

#include "colour.h"

namespace skin {

enum Role {
  kBackground,
  kText,
  kEditBackground,
  kEditText,
  kButtonFace,
  kButtonText,
  kButtonBorder,
  kButtonPressed,
  kListBackground,
  kListText,
  kRoleCount
};

struct Palette {
  Colour colour[kRoleCount];
};

constexpr Palette kBuiltInPalette = {{
    MakeColour(240, 240, 240),
    MakeColour(0, 0, 0),
    MakeColour(255, 255, 255),
    MakeColour(0, 0, 0),
    MakeColour(225, 225, 225),
    MakeColour(0, 0, 0),
    MakeColour(120, 120, 120),
    MakeColour(200, 200, 200),
    MakeColour(255, 255, 255),
    MakeColour(0, 0, 0),
}};

constexpr size_t kSkinHeaderSize = 7;
constexpr size_t kSkinRecordSize = 4;

// Reads the `size` bytes at `data` into `palette`. False, with `palette` untouched, when they
// are not a whole skin file of ours; nothing outside the `size` bytes is read.
inline bool ReadSkinFile(const unsigned char* data, size_t size, Palette& palette) {
  if (!data || size < kSkinHeaderSize || data[0] != '.' || data[1] != 'S' || data[2] != 'H' ||
      data[3] != 'E' || data[4] != 0) {
    return false;
  }
  const size_t count = data[6];
  if (count > (size - kSkinHeaderSize) / kSkinRecordSize) return false;
  Palette read = kBuiltInPalette;
  for (size_t i = 0; i < count; ++i) {
    const unsigned char* record = data + kSkinHeaderSize + kSkinRecordSize * i;
    if (record[0] < kRoleCount)
      read.colour[record[0]] = MakeColour(record[1], record[2], record[3]);
  }
  palette = read;
  return true;
}

}  // namespace skin
