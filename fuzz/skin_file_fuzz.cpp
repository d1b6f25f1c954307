// The skin file reader over any bytes: it reads nothing outside them (ASan sees every access),
// accepts exactly the whole files of our format, gives the colours a plain reference reading
// gives, and leaves the palette alone when it refuses. The colour maths then runs over the
// colours read, at the edges of its ranges.
#include <climits>
#include <cstdint>
#include <cstring>

#include "fuzz_support.h"
#include "skin/colour.h"
#include "skin/skin_file.h"

namespace {

bool ReferenceAccepts(const uint8_t* bytes, size_t size) {
  return size >= 7 && std::memcmp(bytes, ".SHE", 5) == 0 && 7 + 4 * size_t{bytes[6]} <= size;
}

skin::Palette ReferencePalette(const uint8_t* bytes) {
  skin::Palette palette = skin::kBuiltInPalette;
  for (size_t i = 0; i < bytes[6]; ++i) {
    const uint8_t* record = bytes + 7 + 4 * i;
    if (record[0] < skin::kRoleCount) {
      palette.colour[record[0]] = skin::MakeColour(record[1], record[2], record[3]);
    }
  }
  return palette;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  skin::Palette palette;
  for (skin::Colour& colour : palette.colour) colour = 0xFF000000u;
  const bool accepted = skin::ReadSkinFile(bytes, size, palette);
  FUZZ_CHECK(accepted == ReferenceAccepts(bytes, size));
  if (!accepted) {
    for (skin::Colour colour : palette.colour) FUZZ_CHECK(colour == 0xFF000000u);
    return 0;
  }
  const skin::Palette expected = ReferencePalette(bytes);
  for (int role = 0; role < skin::kRoleCount; ++role) {
    const skin::Colour colour = palette.colour[role];
    FUZZ_CHECK(colour == expected.colour[role]);
    FUZZ_CHECK(skin::AdjustColour(colour, 0, 0, 0) == colour);
    FUZZ_CHECK(skin::AdjustColour(colour, 360, 0, 0) == skin::AdjustColour(colour, -360, 0, 0));
    for (int hue : {INT_MIN, -180, -1, 1, 180, 359, INT_MAX}) {
      for (int percent : {INT_MIN, -100, 0, 100, INT_MAX}) {
        FUZZ_CHECK(skin::AdjustColour(colour, hue, percent, percent) >> 24 == 0);
      }
    }
  }
  return 0;
}
