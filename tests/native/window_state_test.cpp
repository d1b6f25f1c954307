// The window shows the program's state; it is never read back from the controls.
#include "pipeline/window_state.h"

#include <gtest/gtest.h>

#include <functional>

#include "handlers/commands.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

class WindowStateTest : public PipelineTest {};

TEST_F(WindowStateTest, EveryChangeOfStateShowsInItsControls) {
  SetTargetFolder(app, "E:\\新\\");
  EXPECT_EQ(app.folder, "E:\\新\\");
  EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), "E:\\新\\");

  for (bool on : {true, false}) {
    SetPreviewMode(app, on);
    EXPECT_EQ(app.preview, on);
    EXPECT_EQ(form.Text(Ctl::PreviewToggleButton), on ? "不要预览" : "打开预览");
  }

  // Both boxes are drawn anew, also one a lost click left checked.
  for (ItemKind kind : {ItemKind::Folders, ItemKind::Neither, ItemKind::Files}) {
    form.SetChecked(Ctl::FilesCheck, true);
    form.SetChecked(Ctl::FoldersCheck, true);
    SetItemKind(app, kind);
    EXPECT_EQ(app.kind, kind);
    EXPECT_EQ(form.Checked(Ctl::FilesCheck), kind == ItemKind::Files);
    EXPECT_EQ(form.Checked(Ctl::FoldersCheck), kind == ItemKind::Folders);
  }
}

// Writing a control is only a picture: the preview switch still lists the files of the chosen
// folder and still switches the preview on.
TEST_F(WindowStateTest, HandlersSeeTheStateNotWhatTheControlsWereMadeToShow) {
  AddFiles({"b.txt", "a.txt"});
  AddFolders({"sub"});
  fs.AddFolder("E:\\other");
  fs.AddFile("E:\\other\\x.txt");
  const struct {
    const char* what;
    std::function<void()> write;
  } cases[] = {
      {"the label names another folder",
       [&] { form.SetText(Ctl::TargetFolderLabel, "E:\\other\\"); }},
      {"the label is emptied", [&] { form.SetText(Ctl::TargetFolderLabel, ""); }},
      {"the folders box is checked",
       [&] {
         form.SetChecked(Ctl::FilesCheck, false);
         form.SetChecked(Ctl::FoldersCheck, true);
       }},
      {"the caption says the preview is on",
       [&] { form.SetText(Ctl::PreviewToggleButton, "不要预览"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.write();
    Dispatch(app, Ctl::PreviewToggleButton, Event::Clicked);
    EXPECT_TRUE(app.preview);
    EXPECT_EQ(form.Text(Ctl::PreviewToggleButton), "不要预览");
    EXPECT_EQ(form.ColumnCount(), 2);
    EXPECT_EQ(form.Column(0), (Strings{"a.txt", "b.txt"}));
    EXPECT_EQ(app.folder, kFolder);
    EXPECT_EQ(app.kind, ItemKind::Files);

    Dispatch(app, Ctl::PreviewToggleButton, Event::Clicked);  // off again for the next case
    ASSERT_FALSE(app.preview);
    SetTargetFolder(app, kFolder);
    SetItemKind(app, ItemKind::Files);
  }
  EXPECT_TRUE(form.shown.empty());
}
