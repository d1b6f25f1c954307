#include "fake_file_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "four_byte_characters.h"

namespace {

using Strings = std::vector<std::string>;
const std::string kFolder = "D:\\f\\";

}  // namespace

// The fake stands for the file system in every rename test, so it keeps the volume's rules.
TEST(FakeFileSystem, KeepsTheNameRulesOfTheVolume) {
  FakeFileSystem fs;
  for (const char* name : {"ä.txt", "x", "x ", "σ"}) fs.AddFile(kFolder + name);
  EXPECT_TRUE(fs.Exists(kFolder + "Ä.TXT"));
  EXPECT_TRUE(fs.Exists(kFolder + "ς"));
  EXPECT_FALSE(fs.Exists(kFolder + "x."));
  EXPECT_FALSE(fs.Rename(kFolder + "x", kFolder + "Ä.txt"));  // taken in another case
  EXPECT_FALSE(fs.Rename(kFolder + "x", kFolder + "Σ"));
  EXPECT_FALSE(fs.Rename(kFolder + "x", kFolder + "x "));  // never overwritten
  EXPECT_FALSE(fs.Rename(kFolder + "x", kFolder + std::string(256, 'y')));
  EXPECT_FALSE(fs.Rename(kFolder + "x", kFolder + "a\x80"));  // no UTF-16 name
  EXPECT_TRUE(fs.Rename(kFolder + "x", kFolder + std::string(127 * 2, 'y') + "z"));
  EXPECT_TRUE(fs.Rename(kFolder + "ä.txt", kFolder + "Ä.txt"));  // only the case changes
  EXPECT_TRUE(fs.Rename(kFolder + "x ", kFolder + "ß" + kEmoji));
  EXPECT_EQ(fs.Names(kFolder), (Strings{"Ä.txt", std::string(254, 'y') + "z", "ß" + kEmoji, "σ"}));
  EXPECT_FALSE(fs.Exists(kFolder + "SS" + kEmoji));
}
