/*
 * Tests the extension combo boxes: the built-in list of 58 extensions, how typed text reorders it,
 * and how the include, skip and new-extension boxes react to drop-down, typing and choosing. The
 * ExtensionLists tests call the list functions directly. The fixture tests dispatch events to
 * `app` and read back the fake form's items, text, selection and rows. Each list is a leading
 * entry ("所有", "不跳", or none for the new-extension box) followed by the dotted extensions.
 */
#include "handlers/extension_boxes.h"

#include <gtest/gtest.h>

#include "handlers/commands.h"
#include "listing/extension_lists.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

namespace {
// Prefixes each bare extension with "." as the boxes show them, e.g. {"mp4", "png"} becomes
// {".mp4", ".png"}.
Strings Dotted(const Strings& extensions) {
  Strings dotted;
  for (const auto& e : extensions) dotted.push_back("." + e);
  return dotted;
}
// `a` is taken by value, so appending to it leaves the caller's vector unchanged.
Strings Concat(Strings a, const Strings& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
}  // namespace

TEST(ExtensionLists, BuiltInListHas58EntriesInItsOrder) {
  const Strings& all = BuiltInExtensions();
  ASSERT_EQ(all.size(), 58u);
  EXPECT_EQ(all.front(), "mp4");
  EXPECT_EQ(all[8], "png");
  EXPECT_EQ(all.back(), "cpp");
  // With a leading entry the list has 59 items. With an empty one it has only the 58 dotted
  // extensions, so an empty first entry is left out rather than kept as a blank item.
  EXPECT_EQ(FullExtensionList("所有"), Concat({"所有"}, Dotted(all)));
  EXPECT_EQ(FullExtensionList(""), Dotted(all));
}

TEST(ExtensionLists, TypedTextBringsMatchesForwardAndKeepsEveryEntryOnce) {
  const Strings& all = BuiltInExtensions();
  // Gives the built-in entries that are not in `front`, dotted and in built-in order. An expected
  // list is therefore the matches first, then everything else, with each entry appearing once.
  auto rest = [&](const Strings& front) {
    Strings others;
    for (const auto& e : all) {
      if (std::find(front.begin(), front.end(), e) == front.end()) others.push_back(e);
    }
    return Dotted(others);
  };
  struct Case {
    std::string typed, first;
    Strings matches;
  } cases[] = {
      {"j", "所有", {"jpg", "js", "arj", "obj", "java"}},
      {"MP", "不跳", {"mp4", "mp3", "bmp", "tmp", "mpg", "mpeg"}},
      {".Mp", "", {"mp4", "mp3", "bmp", "tmp", "mpg", "mpeg"}},
      {"p.p", "", {"pptx", "ppt", "cpp"}},  // dots are dropped before matching
      {"zz", "所有", {}},
  };
  for (const auto& c : cases) {
    // For "zz" nothing matches, so the expected list is the leading entry followed by the whole
    // built-in list unchanged.
    Strings expected = c.first.empty() ? Strings{} : Strings{c.first};
    expected = Concat(Concat(expected, Dotted(c.matches)), rest(c.matches));
    EXPECT_EQ(ExtensionListFor(c.typed, c.first), expected) << c.typed;
  }
  // Text made only of dots yields the full list, while empty text yields no items at all.
  EXPECT_EQ(ExtensionListFor(".", "不跳"), FullExtensionList("不跳"));
  EXPECT_EQ(ExtensionListFor("...", ""), FullExtensionList(""));
  EXPECT_TRUE(ExtensionListFor("", "所有").empty());
}

class ExtensionBoxesTest : public PipelineTest {};

TEST_F(ExtensionBoxesTest, EachBoxOpensWithItsOwnFirstEntryOnlyWhenEmpty) {
  const struct {
    Ctl box;
    std::string first;
  } boxes[] = {{Ctl::IncludeExtensionCombo, "所有"},
               {Ctl::SkipExtensionCombo, "不跳"},
               {Ctl::NewExtensionCombo, ""}};
  for (const auto& b : boxes) {
    Dispatch(app, b.box, Event::DropDown);
    Dispatch(app, b.box, Event::DropDown);  // twice: still every entry once
    EXPECT_EQ(form.Items(b.box), FullExtensionList(b.first));

    // A box that already holds items keeps them on drop-down, even though the typed "jp" would
    // match other entries.
    form.SetItems(b.box, {".jpg"});
    form.SetText(b.box, "jp");
    Dispatch(app, b.box, Event::DropDown);
    EXPECT_EQ(form.Items(b.box), (Strings{".jpg"}));
  }
}

TEST_F(ExtensionBoxesTest, TypingRebuildsTheListKeepsTheTextAndChoosesNothing) {
  for (Ctl box : {Ctl::IncludeExtensionCombo, Ctl::SkipExtensionCombo, Ctl::NewExtensionCombo}) {
    form.SetItems(box, FullExtensionList(""));
    form.SetSelection(box, 3);
    form.SetText(box, "J");
    Dispatch(app, box, Event::TextChanged);
    EXPECT_EQ(form.Text(box), "J");
    EXPECT_EQ(form.Selection(box), -1);
    // The first match sits at index 1, behind the leading entry, except in the new-extension box,
    // which has no leading entry.
    EXPECT_EQ(form.Items(box)[box == Ctl::NewExtensionCombo ? 0 : 1], ".jpg");

    form.SetText(box, "");
    Dispatch(app, box, Event::TextChanged);
    EXPECT_TRUE(form.Items(box).empty());
    Dispatch(app, box, Event::DropDown);
    // Clearing the text emptied the list, so this drop-down refills it: 58 extensions plus the
    // leading entry where the box has one.
    EXPECT_EQ(form.Items(box).size(), box == Ctl::NewExtensionCombo ? 58u : 59u);
  }
}

TEST_F(ExtensionBoxesTest, ChoosingAFilterEntryRefillsTheListForFilesOnly) {
  // The files are added out of order, and the expected rows below come out in name order; the "old
  // row" never survives a refill.
  AddFiles({"b.mp4", "a.txt", "c.mp4"});
  form.SetRows({"old row"});
  form.SetItems(Ctl::IncludeExtensionCombo, FullExtensionList("所有"));
  form.SetSelection(Ctl::IncludeExtensionCombo, 1);  // ".mp4"
  Dispatch(app, Ctl::IncludeExtensionCombo, Event::Chosen);
  EXPECT_EQ(form.Column(0), (Strings{"b.mp4", "c.mp4"}));

  form.SetSelection(Ctl::IncludeExtensionCombo, 0);  // "所有"
  form.SetItems(Ctl::SkipExtensionCombo, FullExtensionList("不跳"));
  form.SetSelection(Ctl::SkipExtensionCombo, 1);  // skip ".mp4"
  Dispatch(app, Ctl::SkipExtensionCombo, Event::Chosen);
  EXPECT_EQ(form.Column(0), (Strings{"a.txt"}));

  form.SetText(Ctl::SkipExtensionCombo, ".txt");  // typed, not chosen: skips nothing
  form.SetItems(Ctl::SkipExtensionCombo, {});
  // The skip box now has typed text but no items or selection, so choosing in the include box
  // shows all three files.
  Dispatch(app, Ctl::IncludeExtensionCombo, Event::Chosen);
  EXPECT_EQ(form.Column(0), (Strings{"a.txt", "b.mp4", "c.mp4"}));

  AddFolders({"sub"});
  // After FoldersKind(), choosing a skip entry leaves the list empty and shows no message box.
  FoldersKind();
  Dispatch(app, Ctl::SkipExtensionCombo, Event::Chosen);
  EXPECT_EQ(form.RowCount(), 0);
  EXPECT_TRUE(form.shown.empty());
}
