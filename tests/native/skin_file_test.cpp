// Reading skin files: the program's own skin file, every cut of it, counts that run past the
// end, and the records' rules (unknown roles, repeated roles, roles left out). Each input sits
// in a heap block of exactly its size, so that AddressSanitizer reports any read past it.
#include "skin/skin_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using skin::MakeColour;
using skin::Palette;
using Bytes = std::vector<unsigned char>;

// SKIN_DEFAULT_FILE comes from the build. An unreadable file gives no bytes, which the size
// assertion then catches.
Bytes DefaultSkinFile() {
  std::ifstream in(SKIN_DEFAULT_FILE, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A header for `count` records, then `records` (role, red, green, blue each).
Bytes SkinFile(int count, const Bytes& records = {}) {
  // The header is seven bytes: four magic characters, 0, 1, and the record count as a single byte,
  // so 255 is the largest count.
  Bytes bytes = {'.', 'S', 'H', 'E', 0, 1, static_cast<unsigned char>(count)};
  bytes.insert(bytes.end(), records.begin(), records.end());
  return bytes;
}

// Reads the first `size` bytes of `bytes` from a block of exactly that size.
bool Read(const Bytes& bytes, size_t size, Palette& palette) {
  // The block is allocated at exactly the requested size. The copy is skipped for size 0, so an
  // empty vector's data pointer is never handed to memcpy.
  auto block = std::make_unique<unsigned char[]>(size);
  if (size) std::memcpy(block.get(), bytes.data(), size);
  return skin::ReadSkinFile(block.get(), size, palette);
}
bool Read(const Bytes& bytes, Palette& palette) {
  return Read(bytes, bytes.size(), palette);
}

// A palette no reading produces, to see that a refused file leaves it alone.
Palette Marked() {
  Palette palette;
  // Every role gets the same marker value.
  for (auto& colour : palette.colour) colour = 0xDEADBEEF;
  return palette;
}
bool IsMarked(const Palette& palette) {
  for (auto colour : palette.colour) {
    if (colour != 0xDEADBEEF) return false;
  }
  return true;
}

TEST(SkinFileTest, TheProgramsSkinFileGivesItsColours) {
  const Bytes file = DefaultSkinFile();
  // 47 bytes is the seven-byte header plus ten four-byte records, one for each of the ten roles
  // checked below.
  ASSERT_EQ(file.size(), 47u);
  Palette palette = Marked();
  ASSERT_TRUE(Read(file, palette));
  const struct {
    skin::Role role;
    skin::Colour colour;
  } expected[] = {
      {skin::kBackground, MakeColour(232, 240, 250)},
      {skin::kText, MakeColour(28, 44, 74)},
      {skin::kEditBackground, MakeColour(255, 255, 255)},
      {skin::kEditText, MakeColour(20, 30, 50)},
      {skin::kButtonFace, MakeColour(70, 130, 200)},
      {skin::kButtonText, MakeColour(255, 255, 255)},
      {skin::kButtonBorder, MakeColour(40, 90, 160)},
      {skin::kButtonPressed, MakeColour(45, 100, 170)},
      {skin::kListBackground, MakeColour(246, 250, 255)},
      {skin::kListText, MakeColour(20, 30, 50)},
  };
  for (const auto& e : expected) EXPECT_EQ(palette.colour[e.role], e.colour) << "role " << e.role;
}

// Every prefix, from 0 to 46 bytes, must be refused with the palette untouched. So the reader may
// not write a colour until the whole file has been checked.
TEST(SkinFileTest, EveryCutOfTheProgramsSkinFileIsRefused) {
  const Bytes file = DefaultSkinFile();
  for (size_t size = 0; size < file.size(); ++size) {
    Palette palette = Marked();
    EXPECT_FALSE(Read(file, size, palette)) << size << " bytes";
    EXPECT_TRUE(IsMarked(palette)) << size << " bytes";
  }
}

TEST(SkinFileTest, NoDataIsRefused) {
  Palette palette = Marked();
  // A null pointer with a nonzero size is refused as well.
  EXPECT_FALSE(skin::ReadSkinFile(nullptr, 47, palette));
  EXPECT_TRUE(IsMarked(palette));
}

struct FileCase {
  const char* name;
  Bytes bytes;
  bool accepted;
  // Roles whose colour differs from the built-in one, when accepted.
  std::vector<std::pair<skin::Role, skin::Colour>> changed;
};

void PrintTo(const FileCase& c, std::ostream* out) {
  *out << c.name;
}

class SkinFileCaseTest : public testing::TestWithParam<FileCase> {};

TEST_P(SkinFileCaseTest, Read) {
  const FileCase& c = GetParam();
  Palette palette = Marked();
  // ASSERT stops the test here, so a wrongly accepted file is not also compared colour by colour.
  ASSERT_EQ(Read(c.bytes, palette), c.accepted);
  if (!c.accepted) {
    EXPECT_TRUE(IsMarked(palette));
    return;
  }
  // An accepted file starts from the built-in palette: every role the file leaves out is reset
  // from the marker to its built-in colour.
  Palette expected = skin::kBuiltInPalette;
  for (const auto& [role, colour] : c.changed) expected.colour[role] = colour;
  for (int role = 0; role < skin::kRoleCount; ++role) {
    EXPECT_EQ(palette.colour[role], expected.colour[role]) << "role " << role;
  }
}

// A record is a role byte followed by red, green and blue.
const Bytes kOneRecord = {skin::kText, 1, 2, 3};

// kRoleCount is the first role number out of range, and 255 is the largest; both are skipped. In
// LargestCountWhole every byte equals kEditText, so each record sets that role to a grey whose
// channels all equal the role number. The expected (3, 3, 3) reflects this.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinFileCaseTest,
    testing::Values(
        FileCase{"NoRecordsGivesTheBuiltInColours", SkinFile(0), true, {}},
        FileCase{"OneRecord", SkinFile(1, kOneRecord), true, {{skin::kText, MakeColour(1, 2, 3)}}},
        FileCase{"BytesAfterTheRecordsAreIgnored",
                 [] {
                   Bytes b = SkinFile(1, kOneRecord);
                   // Three bytes, one short of a record, follow the single counted record and must
                   // be ignored.
                   b.insert(b.end(), {skin::kListText, 9, 9});
                   return b;
                 }(),
                 true,
                 {{skin::kText, MakeColour(1, 2, 3)}}},
        FileCase{"UnknownRolesAreSkipped",
                 SkinFile(3, {skin::kRoleCount, 9, 9, 9, 255, 8, 8, 8, skin::kListText, 4, 5, 6}),
                 true,
                 {{skin::kListText, MakeColour(4, 5, 6)}}},
        FileCase{"ARepeatedRoleTakesItsLastColour",
                 SkinFile(2, {skin::kBackground, 1, 1, 1, skin::kBackground, 7, 8, 9}),
                 true,
                 {{skin::kBackground, MakeColour(7, 8, 9)}}},
        FileCase{"CountOneRecordTooMany", SkinFile(2, kOneRecord), false, {}},
        FileCase{"CountOneByteShort",
                 SkinFile(1, Bytes(kOneRecord.begin(), kOneRecord.end() - 1)),
                 false,
                 {}},
        FileCase{"LargestCountWithFewRecords", SkinFile(255, kOneRecord), false, {}},
        FileCase{"LargestCountOneByteShort", SkinFile(255, Bytes(255 * 4 - 1, 0)), false, {}},
        FileCase{"LargestCountWhole",
                 SkinFile(255, Bytes(255 * 4, skin::kEditText)),
                 true,
                 {{skin::kEditText, MakeColour(3, 3, 3)}}},
        FileCase{"WrongMagic", {'.', 'S', 'H', 'X', 0, 1, 0}, false, {}},
        FileCase{"LowerCaseMagic", {'.', 's', 'h', 'e', 0, 1, 0}, false, {}},
        FileCase{"NoZeroAfterTheMagic", {'.', 'S', 'H', 'E', 1, 1, 0}, false, {}},
        FileCase{"HeaderWithoutItsCount", {'.', 'S', 'H', 'E', 0, 1}, false, {}}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

}  // namespace
