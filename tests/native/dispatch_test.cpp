// One handler at a time: the listing lets the window handle messages, so a click, a drop or a
// list click can arrive while a handler runs; it must not start another handler inside it.
#include <gtest/gtest.h>

#include <functional>

#include "handlers/commands.h"
#include "pipeline_fixture.h"

using Strings = std::vector<std::string>;

class DispatchTest : public PipelineTest {
 protected:
  DispatchTest() {
    AddFiles({"a.txt", "b.txt"});
    AddFolders({"other"});
    fs.AddFile(std::string(kFolder) + "other\\z.txt", "");
  }
};

TEST_F(DispatchTest, EventsArrivingWhileAHandlerRunsAreIgnored) {
  const struct {
    const char* what;
    std::function<void(AppState&)> arrive;
  } cases[] = {
      {"the preview switch again",
       [](AppState& a) { Dispatch(a, Ctl::PreviewToggleButton, Event::Clicked); }},
      {"a filter entry chosen",
       [](AppState& a) { Dispatch(a, Ctl::IncludeExtensionCombo, Event::Chosen); }},
      {"execute", [](AppState& a) { Dispatch(a, Ctl::ExecuteButton, Event::Clicked); }},
      {"a dropped file of another folder",
       [](AppState& a) { DispatchDrop(a, {std::string(kFolder) + "other\\z.txt"}); }},
      {"the picture button", [](AppState& a) { Dispatch(a, Ctl::ThanksButton, Event::Clicked); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (form.Text(Ctl::PreviewToggleButton) == "不要预览")
      Dispatch(app, Ctl::PreviewToggleButton, Event::Clicked);
    form.ClearRows();
    int arrived = 0;
    form.onPump = [&] {
      if (arrived++ == 0) c.arrive(app);
    };
    Dispatch(app, Ctl::PreviewToggleButton, Event::Clicked);
    form.onPump = nullptr;
    EXPECT_GT(arrived, 0);
    EXPECT_EQ(form.Text(Ctl::PreviewToggleButton), "不要预览");
    EXPECT_EQ(form.Column(0), (Strings{"a.txt", "b.txt"}));
    EXPECT_EQ(form.ColumnCount(), 2);
    EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), kFolder);
  }
  EXPECT_TRUE(form.shown.empty());
  EXPECT_EQ(form.thanksWindowsShown, 0);
  ExpectFolder();

  // Once the handler has ended, the next event runs as usual.
  Dispatch(app, Ctl::PreviewToggleButton, Event::Clicked);
  EXPECT_EQ(form.Text(Ctl::PreviewToggleButton), "打开预览");
  DispatchDrop(app, {std::string(kFolder) + "other\\z.txt"});
  EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), std::string(kFolder) + "other\\");
  EXPECT_EQ(form.Column(0), (Strings{"z.txt"}));
}

// The picture button is a row of the command table like every other control: its click asks
// the window for the thanks window and changes nothing else.
TEST_F(DispatchTest, ThePictureButtonOpensTheThanksWindowThroughTheCommandTable) {
  Dispatch(app, Ctl::ThanksButton, Event::Clicked);
  EXPECT_EQ(form.thanksWindowsShown, 1);
  Dispatch(app, Ctl::ThanksButton, Event::Clicked);
  EXPECT_EQ(form.thanksWindowsShown, 2);  // not modal: every click opens one
  EXPECT_EQ(form.RowCount(), 0);
  EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), kFolder);
  EXPECT_TRUE(form.shown.empty());
  ExpectFolder();
}

// The name list's row events are rows of the command table whose handlers hand the event to
// the rows' hook: each arrives as itself, and not while another handler runs.
TEST_F(DispatchTest, RowEventsReachTheRowsHookThroughTheCommandTable) {
  std::vector<Event> arrived;
  SetRowsEventHook([&](AppState&, Event event) { arrived.push_back(event); });
  const std::vector<Event> events = {
      Event::RowsChecked,      Event::HeaderClicked, Event::SortByName,  Event::SortByTime,
      Event::SortBySize,       Event::CheckAll,      Event::UncheckAll,  Event::InvertChecks,
      Event::CheckRenamedOnly, Event::MoveRowsUp,    Event::MoveRowsDown};
  for (Event event : events) Dispatch(app, Ctl::NameList, event);
  EXPECT_EQ(arrived, events);
  Dispatch(app, Ctl::ExecuteButton, Event::SortByName);  // only the name list's
  EXPECT_EQ(arrived.size(), events.size());

  arrived.clear();
  RunAlone(app, [&] { Dispatch(app, Ctl::NameList, Event::MoveRowsUp); });
  EXPECT_TRUE(arrived.empty());

  SetRowsEventHook(nullptr);  // unset, the events do nothing
  for (Event event : events) Dispatch(app, Ctl::NameList, event);
  EXPECT_TRUE(arrived.empty());
  EXPECT_TRUE(form.shown.empty());
  ExpectFolder();
}
