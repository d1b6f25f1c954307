// The rows of a real preview that an execute will not rename stand out in red.
#include "window_fixture.h"
// After the fixture, which brings windows.h.
#include <commctrl.h>

using Strings = std::vector<std::string>;

class PreviewMarksWindowTest : public WindowTest {
 protected:
  // The rows marked, by the name they show.
  Strings MarkedNames() {
    Strings names;
    for (int row = 0; row < form().RowCount(); ++row)
      if (form().RowMarked(row)) names.push_back(form().Cell(row, 0));
    return names;
  }
  // The text colour the window gives a row of the list as it is drawn.
  COLORREF DrawnColour(int row) {
    NMLVCUSTOMDRAW draw{};
    draw.nmcd.hdr.hwndFrom = Handle(Ctl::NameList);
    draw.nmcd.hdr.idFrom = GetDlgCtrlID(Handle(Ctl::NameList));
    draw.nmcd.hdr.code = NM_CUSTOMDRAW;
    draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
    draw.nmcd.dwItemSpec = row;
    draw.clrText = CLR_DEFAULT;
    SendMessageW(GetParent(Handle(Ctl::NameList)), WM_NOTIFY, draw.nmcd.hdr.idFrom,
                 reinterpret_cast<LPARAM>(&draw));
    return draw.clrText;
  }
};

TEST_F(PreviewMarksWindowTest, RowsBlockedByAnItemThatStaysAreRedUntilExecuteAndAfter) {
  for (const std::string name : {"a.txt", "a_1.txt", "b.txt", "甲.txt"}) folder.AddFile(name, name);
  folder.AddFolder("b_1.txt");  // not listed among the files, and never renamed
  PreviewOn();
  SetText(Ctl::AddAtEndEdit, "_1");
  Click(Ctl::AddAtEndButton);
  ASSERT_EQ(form().RowCount(), 4);
  EXPECT_EQ(MarkedNames(), (Strings{"b.txt"}));  // a.txt follows a_1.txt out of the way
  for (int row = 0; row < form().RowCount(); ++row) {
    EXPECT_EQ(DrawnColour(row) == RGB(220, 0, 0), form().RowMarked(row)) << row;
    EXPECT_NE(form().Cell(row, 1), "");  // the texts of the cells stay as they are
  }

  Click(Ctl::ExecuteButton);
  ExpectFolder({"a_1.txt", "a_1_1.txt", "b.txt", "b_1.txt", "甲_1.txt"});
  EXPECT_EQ(MarkedNames(), (Strings{"b.txt"}));
  Click(Ctl::UndoButton);
  ExpectFolder({"a.txt", "a_1.txt", "b.txt", "b_1.txt", "甲.txt"});
  EXPECT_EQ(MarkedNames(), (Strings{"b.txt"}));
}
