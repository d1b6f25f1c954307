#include "handlers/commands.h"

#include <utility>

#include "handlers/delete_page.h"
#include "handlers/execute_undo_handlers.h"
#include "handlers/extension_boxes.h"
#include "handlers/name_file_handlers.h"
#include "handlers/name_list_handlers.h"
#include "handlers/operation_clicks.h"
#include "handlers/preview_toggle.h"
#include "handlers/row_choice_handlers.h"
#include "handlers/target_folder.h"
#include "handlers/test_items.h"
#include "handlers/window_options.h"

namespace {

RowsEventHook& RowsHook() {
  static RowsEventHook hook;
  return hook;
}

// A row event's handler, and then the hook that watches them.
template <Event event, Handler handler>
void RowsEventHandler(AppState& app) {
  handler(app);
  if (RowsHook()) RowsHook()(app, event);
}

struct Command {
  Ctl control;
  Event event;
  Handler handler;
};

// One row per handled event of the controls that belong to no operation.
constexpr Command kCommands[] = {
    // Top of the window, target folder, test items and the name list.
    {Ctl::TopMostCheck, Event::Clicked, TopMostClicked},
    {Ctl::FilesCheck, Event::Clicked, FilesKindClicked},
    {Ctl::FoldersCheck, Event::Clicked, FoldersKindClicked},
    {Ctl::IncludeExtensionCombo, Event::Chosen, IncludeExtensionChosen},
    {Ctl::IncludeExtensionCombo, Event::TextChanged, IncludeExtensionTextChanged},
    {Ctl::IncludeExtensionCombo, Event::DropDown, IncludeExtensionDropDown},
    {Ctl::SkipExtensionCombo, Event::Chosen, SkipExtensionChosen},
    {Ctl::SkipExtensionCombo, Event::TextChanged, SkipExtensionTextChanged},
    {Ctl::SkipExtensionCombo, Event::DropDown, SkipExtensionDropDown},
    {Ctl::PreviewToggleButton, Event::Clicked, PreviewToggleClicked},
    {Ctl::ThanksButton, Event::Clicked, ThanksClicked},
    {Ctl::ChooseFolderButton, Event::Clicked, ChooseFolderClicked},
    {Ctl::TestItemFolderEdit, Event::FocusGained, TestItemFolderFocused},
    {Ctl::TestItemExtensionEdit, Event::FocusGained, TestItemExtensionFocused},
    {Ctl::CreateTestItemsButton, Event::Clicked, CreateTestItemsClicked},
    {Ctl::NameList, Event::Clicked, NameListClicked},
    {Ctl::NameList, Event::RowsChecked, RowsEventHandler<Event::RowsChecked, RowsChecked>},
    {Ctl::NameList, Event::HeaderClicked, RowsEventHandler<Event::HeaderClicked, SortRowsByName>},
    {Ctl::NameList, Event::SortByName, RowsEventHandler<Event::SortByName, SortRowsByName>},
    {Ctl::NameList, Event::SortByTime, RowsEventHandler<Event::SortByTime, SortRowsByTime>},
    {Ctl::NameList, Event::SortBySize, RowsEventHandler<Event::SortBySize, SortRowsBySize>},
    {Ctl::NameList, Event::CheckAll, RowsEventHandler<Event::CheckAll, CheckAllRows>},
    {Ctl::NameList, Event::UncheckAll, RowsEventHandler<Event::UncheckAll, UncheckAllRows>},
    {Ctl::NameList, Event::InvertChecks, RowsEventHandler<Event::InvertChecks, InvertRowChecks>},
    {Ctl::NameList, Event::CheckRenamedOnly,
     RowsEventHandler<Event::CheckRenamedOnly, CheckRenamedRowsOnly>},
    {Ctl::NameList, Event::MoveRowsUp, RowsEventHandler<Event::MoveRowsUp, MoveRowsUp>},
    {Ctl::NameList, Event::MoveRowsDown, RowsEventHandler<Event::MoveRowsDown, MoveRowsDown>},
    {Ctl::StepBackButton, Event::Clicked, StepBackClicked},
    {Ctl::ExecuteButton, Event::Clicked, ExecuteClicked},
    {Ctl::UndoButton, Event::Clicked, UndoClicked},
    {Ctl::ClearInputsButton, Event::Clicked, ClearInputsClicked},
    {Ctl::ClearNameListButton, Event::Clicked, ClearNameListClicked},
    {Ctl::SaveNamesButton, Event::Clicked, SaveNamesClicked},
    // Events of operation controls that concern more than their own operation: the
    // punctuation of the delete page's boxes, the extension list after "修改成". Clicks on
    // the operations' own controls come from their declarations (operation_clicks.h).
    {Ctl::PunctuationStyleCombo, Event::Chosen, PunctuationStyleChosen},
    {Ctl::NewExtensionCombo, Event::TextChanged, NewExtensionTextChanged},
    {Ctl::NewExtensionCombo, Event::DropDown, NewExtensionDropDown},
};

}  // namespace

Handler HandlerFor(Ctl control, Event event) {
  for (const Command& command : kCommands) {
    if (command.control == control && command.event == event) return command.handler;
  }
  return nullptr;
}

void SetRowsEventHook(RowsEventHook hook) {
  RowsHook() = std::move(hook);
}

void RunAlone(AppState& app, const std::function<void()>& work) {
  if (app.run.running) return;
  app.run.running = true;
  struct Done {
    AppState& app;
    ~Done() {
      app.run.running = false;
      // A close that no stop question took up (the run had no renames left to stop) is
      // carried out too: the user wanted the window closed and nothing runs any more.
      const bool close =
          app.feedback().TakeStopRequest() == StopRequest::Close || app.run.closePending;
      app.run.closePending = false;
      app.feedback().EndRun(close);
    }
  } done{app};
  work();
}

void Dispatch(AppState& app, Ctl control, Event event) {
  if (Handler handler = HandlerFor(control, event)) {
    RunAlone(app, [&] { handler(app); });
  } else if (event == Event::Clicked && HasOperationClick(control)) {
    RunAlone(app, [&] { OperationControlClicked(app, control); });
  }
}

void DispatchDrop(AppState& app, const std::vector<std::string>& paths) {
  RunAlone(app, [&] { AcceptDroppedPaths(app, paths); });
}
