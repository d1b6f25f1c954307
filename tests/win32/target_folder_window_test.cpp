// Choosing the target folder with the real folder-browse dialog or a dropped path, the item
// kind boxes, "清空所有输入框" and "窗口置顶".
#include <windows.h>
// The common controls and shell headers need windows.h first.
#include <commctrl.h>
#include <shlobj.h>

#include "handlers/target_folder.h"
#include "window_fixture.h"

using Strings = std::vector<std::string>;

namespace {

// Drives the folder-browse dialog from a thread timer while it runs its modal loop: selects
// `chosen` (retrying until the tree shows it) and presses OK, or presses Cancel when empty.
struct BrowseDriver {
  // The folder path handed to the dialog's selection message; left empty, the next tick presses
  // Cancel instead. The fields are static so that the timer callback, which gets no context, can
  // reach them.
  static inline std::string chosen;
  // The last component of `chosen`. It is compared with the tree's caret text, and OK is pressed
  // only once the selection has landed on that item.
  static inline std::string leaf;
  // Counts the ticks since Browse started. After 200 ticks, about ten seconds at 50 ms each, the
  // dialog is cancelled, so a selection that never shows cannot hold the modal loop forever.
  static inline int ticks = 0;

  // Callback for EnumThreadWindows. Returning TRUE skips a window and goes on. The first visible
  // dialog-class window that has a tree child is written through `result`, and FALSE stops the
  // enumeration there.
  static BOOL CALLBACK FindTreeDialog(HWND window, LPARAM result) {
    if (ClassNameOf(window) != L"#32770" || !IsWindowVisible(window) ||
        !FindWindowExW(window, nullptr, L"SysTreeView32", nullptr)) {
      return TRUE;
    }
    *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
  }
  // The thread's dialog that holds a folder tree.
  static HWND Dialog() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindTreeDialog, reinterpret_cast<LPARAM>(&found));
    return found;
  }
  // Reads the text of the tree's caret item into a MAX_PATH buffer. It returns empty when nothing
  // is selected or the item cannot be read, so the comparison with `leaf` fails and a later tick
  // tries again.
  static std::string SelectedText(HWND dialog) {
    HWND tree = FindWindowExW(dialog, nullptr, L"SysTreeView32", nullptr);
    auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    wchar_t text[MAX_PATH] = {};
    TVITEMW info{};
    info.mask = TVIF_TEXT;
    info.hItem = item;
    info.pszText = text;
    info.cchTextMax = static_cast<int>(std::size(text));
    if (!item || !SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&info))) return {};
    return NarrowText(text);
  }
  // Runs on the test thread inside the dialog's modal loop, because the timer is a thread timer
  // with no window. It does nothing until the dialog exists.
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    HWND dialog = Dialog();
    if (!dialog) return;
    // Cancels when no folder was asked for, or when 200 ticks have passed without the selection
    // showing.
    if (chosen.empty() || ++ticks > 200) {
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      return;
    }
    const std::wstring path = WideText(chosen);
    // TRUE tells the dialog that lParam is a path string rather than an item list. Until the
    // tree's caret shows `leaf`, OK is not posted, and the next tick sets the selection again.
    SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(path.c_str()));
    if (SelectedText(dialog) == leaf) PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  }
};

}  // namespace

class TargetFolderWindowTest : public WindowTest {
 protected:
  // Clicks "手动读取" and answers its dialog with `path` (without trailing "\"; empty cancels).
  void Browse(const std::string& path, const std::string& leaf) {
    BrowseDriver::chosen = path;
    BrowseDriver::leaf = leaf;
    BrowseDriver::ticks = 0;
    // The thread timer is set before the click because the dialog runs its modal loop inside the
    // click. It is killed after the click so that no tick fires once the dialog has gone.
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, BrowseDriver::Tick);
    Click(Ctl::ChooseFolderButton);
    KillTimer(nullptr, timer);
  }
};

TEST_F(TargetFolderWindowTest, TheDialogsFolderBecomesTheTargetAndIsListed) {
  folder.AddFile("第10集.mp4", "");
  folder.AddFile("第2集.mp4", "");
  folder.AddFolder("子文件夹");
  // Strips the trailing "\". For example, "...\重命名测试12_3\" becomes "...\重命名测试12_3", and the leaf
  // taken after the last "\" is "重命名测试12_3".
  const std::string path = folder.path().substr(0, folder.path().size() - 1);
  Browse(path, path.substr(path.rfind('\\') + 1));
  EXPECT_EQ(form().Text(Ctl::TargetFolderLabel), folder.path());
  // The files come in number order, with 第2集 before 第10集, where a bytewise sort would put 第10集
  // first. The subfolder is not a row.
  EXPECT_EQ(Column(0), (Strings{"第2集.mp4", "第10集.mp4"}));
  EXPECT_TRUE(boxes.shown.empty());

  // Cancelling brings up the notice. The label keeps the folder chosen before, but the list is
  // left with no rows.
  Browse("", "");
  EXPECT_EQ(boxes.shown,
            (std::vector<Message>{{"什么都没有选择", "提示", Icon::Information, Buttons::Ok}}));
  EXPECT_EQ(form().Text(Ctl::TargetFolderLabel), folder.path());
  EXPECT_EQ(form().RowCount(), 0);
}

TEST_F(TargetFolderWindowTest, DroppedItemsGiveTheirContainingFolder) {
  folder.AddFolder("子文件夹");
  folder.AddFile("子文件夹\\b.txt", "");
  folder.AddFile("子文件夹\\a.txt", "");
  // A dropped file stands for the folder that contains it, and that folder's files are listed.
  AcceptDroppedPath(window->state(), folder.path() + "子文件夹\\b.txt");
  EXPECT_EQ(form().Text(Ctl::TargetFolderLabel), folder.path() + "子文件夹\\");
  EXPECT_EQ(Column(0), (Strings{"a.txt", "b.txt"}));

  Click(Ctl::FoldersCheck);  // checking folders unchecks files and keeps the list
  EXPECT_FALSE(form().Checked(Ctl::FilesCheck));
  EXPECT_TRUE(form().Checked(Ctl::FoldersCheck));
  EXPECT_EQ(window->state().kind, ItemKind::Folders);
  EXPECT_EQ(form().RowCount(), 2);
  // With folders as the kind, a dropped folder gives the folder above it as the target, and the
  // dropped folder becomes the one row.
  AcceptDroppedPath(window->state(), folder.path() + "子文件夹");
  EXPECT_EQ(form().Text(Ctl::TargetFolderLabel), folder.path());
  EXPECT_EQ(window->state().folder, folder.path());
  EXPECT_EQ(Column(0), (Strings{"子文件夹"}));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TargetFolderWindowTest, ClearInputsAndTopMost) {
  // Seven boxes get text. The button empties five of them and the target folder label, while the
  // replace count box and the extension box keep their text.
  for (Ctl box : {Ctl::DeleteOccurrencesTextEdit, Ctl::DeleteLeftMarkerEdit,
                  Ctl::AddAfterNumberEdit, Ctl::TestItemFolderEdit, Ctl::TestItemExtensionEdit,
                  Ctl::ReplaceCountEdit, Ctl::AddAfterExtensionEdit}) {
    SetText(box, "文字");
  }
  // A target folder is set first so that the label holds text for the button to clear.
  UseFolder();
  Click(Ctl::ClearInputsButton);
  for (Ctl box :
       {Ctl::DeleteOccurrencesTextEdit, Ctl::DeleteLeftMarkerEdit, Ctl::AddAfterNumberEdit,
        Ctl::TestItemFolderEdit, Ctl::TestItemExtensionEdit, Ctl::TargetFolderLabel}) {
    EXPECT_EQ(form().Text(box), "") << static_cast<int>(box);
  }
  EXPECT_EQ(form().Text(Ctl::ReplaceCountEdit), "文字");
  EXPECT_EQ(form().Text(Ctl::AddAfterExtensionEdit), "文字");

  // The window starts top-most, so the first click takes the style off and the second click puts
  // it back.
  Click(Ctl::TopMostCheck);
  EXPECT_FALSE(GetWindowLongW(window->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  Click(Ctl::TopMostCheck);
  EXPECT_TRUE(GetWindowLongW(window->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}
