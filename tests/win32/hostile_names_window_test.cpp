// Real files that are hard to rename or must not be overwritten, through the real window: names
// with characters outside code page 936 or without any bytes, a read-only file, two items whose
// new names are the same, and a new name that is a device.
#include <map>

#include "expected_boxes.h"
#include "window_fixture.h"

using Strings = std::vector<std::string>;

namespace {

// The folder's files by their real (UTF-16) names, with their contents.
std::map<std::wstring, std::string> WideContents(const TempFolder& folder) {
  std::map<std::wstring, std::string> contents;
  for (const std::wstring& name : folder.WideNames()) contents[name] = folder.WideContent(name);
  return contents;
}

}  // namespace

// Thai, Arabic, an unpaired surrogate when the system can make it, and two plain names.
class NamesOutsideCodePage936Test : public WindowTest {
 protected:
  NamesOutsideCodePage936Test() {
    folder.AddWideFile(L"song\u0E01.txt", "thai");
    folder.AddWideFile(L"song\u0627.txt", "arabic");
    folder.AddFile("song.txt", "plain");
    folder.AddFile("歌.txt", "chinese");
    // Wine makes no such name (its Unix names are UTF-8); Windows does.
    lone = folder.AddWideFile(L"song\xD800.txt", "lone");
  }
  // The names after "_x" is added at the end of every name that has bytes.
  std::map<std::wstring, std::string> AfterAddingAtEnd() const {
    std::map<std::wstring, std::string> expected = {
        {L"song\u0E01_x.txt", "thai"},
        {L"song\u0627_x.txt", "arabic"},
        {L"song_x.txt", "plain"},
        {L"\u6B4C_x.txt", "chinese"},
    };
    if (lone) expected[L"song\xD800.txt"] = "lone";
    return expected;
  }
  bool lone = false;
};

// U+0E01 (Thai) and U+0627 (Arabic) have no code page 936 form but GB18030 bytes: they are
// renamed like any name, and undone. A name with an unpaired surrogate has no bytes: it is listed
// with "?" and fails alone, never found by "?" as a wildcard.
TEST_F(NamesOutsideCodePage936Test, AreRenamedDirectlyAndUndoneAndANameWithoutBytesFailsAlone) {
  const auto before = WideContents(folder);
  UseFolder();
  SetText(Ctl::AddAtEndEdit, "_x");
  Click(Ctl::AddAtEndButton);
  EXPECT_EQ(WideContents(folder), AfterAddingAtEnd());
  EXPECT_EQ(boxes.shown.back().text, "一共有4个文件被改名成功");
  Click(Ctl::UndoButton);
  EXPECT_EQ(WideContents(folder), before);
}

// In preview the names come back from the name list: the row without bytes keeps its proposal;
// the undo brings back the rest.
TEST_F(NamesOutsideCodePage936Test, AreRenamedInPreviewAndANameWithoutBytesKeepsItsProposal) {
  if (!IsWindowUnicode(window->Handle())) GTEST_SKIP() << "the name list shows names in ANSI";
  UseFolder();
  SetText(Ctl::AddAtEndEdit, "_x");
  Click(Ctl::AddAtEndButton);
  const auto expected = AfterAddingAtEnd();
  Click(Ctl::PreviewToggleButton);
  SetText(Ctl::AddAtFrontEdit, "p_");
  Click(Ctl::AddAtFrontButton);
  Click(Ctl::ExecuteButton);
  std::map<std::wstring, std::string> prefixed;
  for (const auto& [name, content] : expected) {
    prefixed[content == "lone" ? name : L"p_" + name] = content;
  }
  EXPECT_EQ(WideContents(folder), prefixed);
  for (int row = 0; row < form().RowCount(); ++row) {
    const bool failed = form().Cell(row, 0) == "song?.txt";
    EXPECT_EQ(form().Cell(row, 1), failed ? "p_song?.txt" : "") << form().Cell(row, 0);
  }
  Click(Ctl::UndoButton);
  EXPECT_EQ(WideContents(folder), expected);
}

// The system renames a read-only file (the attribute guards its contents, not its name); it
// keeps its contents and its attribute.
TEST_F(WindowTest, AReadOnlyFileIsRenamedWholeAndStaysReadOnly) {
  folder.AddFile("只读.txt", "kept");
  folder.AddFile("b.txt", "b");
  ASSERT_TRUE(
      SetFileAttributesW(NativePath(folder.path() + "只读.txt").c_str(), FILE_ATTRIBUTE_READONLY));
  UseFolder();
  SetText(Ctl::AddAtEndEdit, "_x");
  Click(Ctl::AddAtEndButton);
  ExpectFolder({"b_x.txt", "只读_x.txt"});
  EXPECT_EQ(folder.Content("只读_x.txt"), "kept");
  EXPECT_TRUE(GetFileAttributesW(NativePath(folder.path() + "只读_x.txt").c_str()) &
              FILE_ATTRIBUTE_READONLY);
}

// "_1" and "_2" cut off give both files the same name. Directly the first listed takes it and
// the other stays as it is; in preview both rows are red with their reason and execute leaves
// both. Nothing is overwritten either way.
TEST_F(WindowTest, TwoFilesCutToTheSameNameNeverOverwriteEachOther) {
  for (bool preview : {false, true}) {
    SCOPED_TRACE(preview ? "preview" : "direct");
    TempFolder own;
    own.AddFile("a_1.txt", "one");
    own.AddFile("A_2.txt", "two");  // "A.txt" and "a.txt" are one name to the system
    own.AddFile("b.txt", "b");
    SetTargetFolder(window->state(), own.path());
    if (preview) Click(Ctl::PreviewToggleButton);
    SetText(Ctl::DeleteRightMarkerEdit, "_");
    Click(Ctl::DeleteRightFirstRadio);                        // the first "_"
    form().SetChecked(Ctl::DeleteRightInclusiveCheck, true);  // the marker goes too
    Click(Ctl::DeleteRightButton);
    if (preview) {
      EXPECT_EQ(Column(1), (Strings{"A.txt", "a.txt", ""}));
      EXPECT_TRUE(form().RowMarked(0));
      EXPECT_TRUE(form().RowMarked(1));
      // A row without a proposal would block the execution: give b one of its own.
      Propose({"A.txt", "a.txt", "c.txt"});
      Click(Ctl::ExecuteButton);
      EXPECT_EQ(Column(0), (Strings{"A_2.txt", "a_1.txt", "c.txt"}));
      EXPECT_EQ(Column(1), (Strings{"A.txt", "a.txt", ""}));
      Click(Ctl::PreviewToggleButton);
    }
    EXPECT_EQ(own.Names(), preview ? (Strings{"A_2.txt", "a_1.txt", "c.txt"})
                                   : (Strings{"A.txt", "a_1.txt", "b.txt"}));
    EXPECT_EQ(own.LostOrChanged(), "");
    EXPECT_EQ(own.Content(preview ? "A_2.txt" : "A.txt"), "two");
    EXPECT_EQ(own.Content("a_1.txt"), "one");
  }
}

// Deleting "_1" from "nul_1.txt" asks for "nul.txt", which Windows before 11 takes for the
// device NUL: the file keeps its name and its content, and only the other file counts.
TEST_F(WindowTest, AFileIsNeverRenamedToADeviceName) {
  folder.AddFile("nul_1.txt", "kept");
  folder.AddFile("b_1.txt", "b");
  UseFolder();
  SetText(Ctl::DeleteOccurrencesTextEdit, "_1");
  Click(Ctl::DeleteOccurrencesButton);
  ExpectFolder({"b.txt", "nul_1.txt"});
  EXPECT_EQ(folder.Content("nul_1.txt"), "kept");
  EXPECT_EQ(boxes.shown.back(), expected::Plain("删掉了1个", "修改成果提示"));
}
