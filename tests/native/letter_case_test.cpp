#include "ops/more/letter_case.h"

#include <gtest/gtest.h>

#include <string>

#include "text/gb18030.h"
#include "text/name_case.h"
#include "text/title_case.h"

namespace {

RenameItem File(const std::string& stem, const std::string& extension) {
  return {stem + extension, stem, extension, 1, 1, false};
}
RenameItem Folder(const std::string& name) {
  return {name, name, "", 1, 1, true};
}

}  // namespace

// Literals are GB18030 at run time, as the program's names are.
TEST(TitleCase, StartsAWordAtALetterAfterNeitherLetterNorDigit) {
  const struct {
    std::string text, expected;
  } cases[] = {
      {"the QUICK-brown fox", "The Quick-Brown Fox"},
      {"hello_world(live)", "Hello_World(Live)"},
      {"2nd take 3RD", "2nd Take 3rd"},        // a digit continues the word
      {"x٣abc ୪ab", "X٣abc ୪ab"},              // so do digits of other scripts
      {"第1课video 二ab", "第1课Video 二Ab"},  // Chinese stands between words
      {"it's o'NEIL", "It'S O'Neil"},          // as does every punctuation mark
      {"élan ÉCOLE", "Élan École"},            // Latin with accents
      {"straße STRASSE", "Straße Strasse"},    // ß is a letter without simple upper case
      {"σοφία ΣΟΦΊΑ", "Σοφία Σοφία"},          // Greek
      {"москва-ЁЖИК", "Москва-Ёжик"},          // Cyrillic
      {"ａｂｃ　ＤＥＦ", "Ａｂｃ　Ｄｅｆ"},    // full-width Latin
      {"cafe\u0301s", "Cafe\u0301s"},          // a combining mark stays inside its word
      {"\U00010428\U00010428 ab", "\U00010428\U00010428 Ab"},  // beyond the plane: kept
      {"中文", "中文"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ToTitleCase(c.text), c.expected) << c.text;
  EXPECT_EQ(ToTitleCase("ab\x81"), std::nullopt) << "not valid GB18030";
}

TEST(LetterCaseRule, ChangesEveryCasedScriptAndKeepsTheExtensionUnlessAsked) {
  const struct {
    RenameItem item;
    LetterCase to;
    bool extensionToo;
    std::string expected;  // empty: declined
  } cases[] = {
      {File("Crème brûlée", ".Txt"), LetterCase::Upper, false, "CRÈME BRÛLÉE.Txt"},
      {File("Crème brûlée", ".Txt"), LetterCase::Upper, true, "CRÈME BRÛLÉE.TXT"},
      {File("ΣΟΦΊΑ и ЁЖ ＡＢ 中文", ".MP4"), LetterCase::Lower, false, "σοφία и ёж ａｂ 中文.MP4"},
      {File("ΣΟΦΊΑ", ".MP4"), LetterCase::Lower, true, "σοφία.mp4"},
      {File("my NOTES", ".TXT"), LetterCase::Title, false, "My Notes.TXT"},
      {File("my NOTES", ".TXT"), LetterCase::Title, true, "My Notes.txt"},
      {File("", ".GITIGNORE"), LetterCase::Lower, false, ""},  // only an extension
      {File("", ".GITIGNORE"), LetterCase::Lower, true, ".gitignore"},
      {Folder("my.folder"), LetterCase::Title, false, "My.Folder"},  // a folder has no extension
      {Folder("ABC.DEF"), LetterCase::Lower, false, "abc.def"},
      {File("ABC", ".txt"), LetterCase::Upper, false, ""},  // unchanged
      {File("中文", ".txt"), LetterCase::Title, true, ""},
      {File("ß", ".txt"), LetterCase::Upper, false, ""},       // no simple upper case
      {File("ab\x81", ".txt"), LetterCase::Upper, false, ""},  // not valid GB18030
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChangeLetterCase(c.item, c.to, c.extensionToo), c.expected)
        << c.item.name << " " << static_cast<int>(c.to) << " " << c.extensionToo;
  }
}

// The new name of a case rule is always the same name on disk: the run renames the item to
// itself, which the plan and the marks must take as free.
TEST(LetterCaseRule, GivesTheSameNameOnDiskAsItsItem) {
  for (const char* name : {"Ünïcode σοφία жук ａｂ.txt", "the QUICK fox.MP4", "ǆǅǄ ı ſ µ.x"}) {
    const RenameItem item = File(name, "");
    for (LetterCase to : {LetterCase::Upper, LetterCase::Lower, LetterCase::Title}) {
      const std::string changed = ChangeLetterCase(item, to, true);
      if (!changed.empty()) {
        EXPECT_TRUE(SameNameOnDisk(changed, name)) << name << " " << changed;
      }
    }
  }
}
