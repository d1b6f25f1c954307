#include "handlers/commands.h"

#include <utility>

#include "handlers/add_page.h"
#include "handlers/delete_page.h"
#include "handlers/execute_undo_handlers.h"
#include "handlers/extension_boxes.h"
#include "handlers/name_file_handlers.h"
#include "handlers/name_list_handlers.h"
#include "handlers/option_pairs.h"
#include "handlers/preview_toggle.h"
#include "handlers/replace_page.h"
#include "handlers/target_folder.h"
#include "handlers/test_items.h"
#include "handlers/window_options.h"

namespace {

RowsEventHook& RowsHook() {
  static RowsEventHook hook;
  return hook;
}

template <Event event>
void RowsEventHandler(AppState& app) {
  if (RowsHook()) RowsHook()(app, event);
}

struct Command {
  Ctl control;
  Event event;
  Handler handler;
};

// One row per handled event; keep rows grouped by tab page.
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
    {Ctl::NameList, Event::RowsChecked, RowsEventHandler<Event::RowsChecked>},
    {Ctl::NameList, Event::HeaderClicked, RowsEventHandler<Event::HeaderClicked>},
    {Ctl::NameList, Event::SortByName, RowsEventHandler<Event::SortByName>},
    {Ctl::NameList, Event::SortByTime, RowsEventHandler<Event::SortByTime>},
    {Ctl::NameList, Event::SortBySize, RowsEventHandler<Event::SortBySize>},
    {Ctl::NameList, Event::CheckAll, RowsEventHandler<Event::CheckAll>},
    {Ctl::NameList, Event::UncheckAll, RowsEventHandler<Event::UncheckAll>},
    {Ctl::NameList, Event::InvertChecks, RowsEventHandler<Event::InvertChecks>},
    {Ctl::NameList, Event::CheckRenamedOnly, RowsEventHandler<Event::CheckRenamedOnly>},
    {Ctl::NameList, Event::MoveRowsUp, RowsEventHandler<Event::MoveRowsUp>},
    {Ctl::NameList, Event::MoveRowsDown, RowsEventHandler<Event::MoveRowsDown>},
    {Ctl::ExecuteButton, Event::Clicked, ExecuteClicked},
    {Ctl::UndoButton, Event::Clicked, UndoClicked},
    {Ctl::ClearInputsButton, Event::Clicked, ClearInputsClicked},
    {Ctl::ClearNameListButton, Event::Clicked, ClearNameListClicked},
    {Ctl::SaveNamesButton, Event::Clicked, SaveNamesClicked},
    // Tab page " 删 除 ".
    {Ctl::DeleteBetweenButton, Event::Clicked, DeleteBetweenClicked},
    {Ctl::PunctuationStyleCombo, Event::Chosen, PunctuationStyleChosen},
    {Ctl::DeleteBetweenFromFirstCheck, Event::Clicked,
     PairedBoxClicked<Ctl::DeleteBetweenFromFirstCheck, Ctl::DeleteBetweenFromLastCheck>},
    {Ctl::DeleteBetweenFromLastCheck, Event::Clicked,
     PairedBoxClicked<Ctl::DeleteBetweenFromLastCheck, Ctl::DeleteBetweenFromFirstCheck>},
    {Ctl::DeleteBetweenToFirstCheck, Event::Clicked,
     PairedBoxClicked<Ctl::DeleteBetweenToFirstCheck, Ctl::DeleteBetweenToLastCheck>},
    {Ctl::DeleteBetweenToLastCheck, Event::Clicked,
     PairedBoxClicked<Ctl::DeleteBetweenToLastCheck, Ctl::DeleteBetweenToFirstCheck>},
    {Ctl::DeleteLeftButton, Event::Clicked, DeleteLeftClicked},
    {Ctl::DeleteLeftFirstRadio, Event::Clicked,
     RadioClicked<Ctl::DeleteLeftFirstRadio, Ctl::DeleteLeftLastRadio>},
    {Ctl::DeleteLeftLastRadio, Event::Clicked,
     RadioClicked<Ctl::DeleteLeftLastRadio, Ctl::DeleteLeftFirstRadio>},
    {Ctl::DeleteRightButton, Event::Clicked, DeleteRightClicked},
    {Ctl::DeleteRightFirstRadio, Event::Clicked,
     RadioClicked<Ctl::DeleteRightFirstRadio, Ctl::DeleteRightLastRadio>},
    {Ctl::DeleteRightLastRadio, Event::Clicked,
     RadioClicked<Ctl::DeleteRightLastRadio, Ctl::DeleteRightFirstRadio>},
    {Ctl::DeleteOccurrencesButton, Event::Clicked, DeleteOccurrencesClicked},
    {Ctl::DeleteOccurrencesFromLeftRadio, Event::Clicked,
     RadioClicked<Ctl::DeleteOccurrencesFromLeftRadio, Ctl::DeleteOccurrencesFromRightRadio>},
    {Ctl::DeleteOccurrencesFromRightRadio, Event::Clicked,
     RadioClicked<Ctl::DeleteOccurrencesFromRightRadio, Ctl::DeleteOccurrencesFromLeftRadio>},
    // Tab page " 替 换 ".
    {Ctl::ReplaceButton, Event::Clicked, ReplaceAllClicked},
    {Ctl::ReplaceAfterNumberRadio, Event::Clicked,
     RadioClicked<Ctl::ReplaceAfterNumberRadio, Ctl::ReplaceAnywhereRadio>},
    {Ctl::ReplaceAnywhereRadio, Event::Clicked,
     RadioClicked<Ctl::ReplaceAnywhereRadio, Ctl::ReplaceAfterNumberRadio>},
    {Ctl::ReplaceFromLeftRadio, Event::Clicked,
     RadioClicked<Ctl::ReplaceFromLeftRadio, Ctl::ReplaceFromRightRadio>},
    {Ctl::ReplaceFromRightRadio, Event::Clicked,
     RadioClicked<Ctl::ReplaceFromRightRadio, Ctl::ReplaceFromLeftRadio>},
    {Ctl::ToSimplifiedRadio, Event::Clicked, ToSimplifiedChosen},
    {Ctl::ToTraditionalRadio, Event::Clicked, ToTraditionalChosen},
    {Ctl::ConvertChineseButton, Event::Clicked, ConvertChineseClicked},
    {Ctl::PadNumberButton, Event::Clicked, PadNumberClicked},
    {Ctl::ChangeExtensionButton, Event::Clicked, ChangeExtensionClicked},
    {Ctl::NewExtensionCombo, Event::TextChanged, NewExtensionTextChanged},
    {Ctl::NewExtensionCombo, Event::DropDown, NewExtensionDropDown},
    {Ctl::ChineseNumeralsButton, Event::Clicked, ChineseNumeralsClicked},
    // Tab page " 添 加 ".
    {Ctl::AddAtMarkerButton, Event::Clicked, AddAtMarkerClicked},
    {Ctl::AddAtMarkerFirstRadio, Event::Clicked,
     RadioClicked<Ctl::AddAtMarkerFirstRadio, Ctl::AddAtMarkerLastRadio>},
    {Ctl::AddAtMarkerLastRadio, Event::Clicked,
     RadioClicked<Ctl::AddAtMarkerLastRadio, Ctl::AddAtMarkerFirstRadio>},
    {Ctl::AddBeforeMarkerRadio, Event::Clicked, BeforeMarkerClicked},
    {Ctl::AddAfterMarkerRadio, Event::Clicked, AfterMarkerClicked},
    {Ctl::AddAtFrontButton, Event::Clicked, AddAtFrontClicked},
    {Ctl::AddAtEndButton, Event::Clicked, AddAtEndClicked},
    {Ctl::AddAfterExtensionButton, Event::Clicked, AddAfterExtensionClicked},
    {Ctl::AddAfterNumberButton, Event::Clicked, AddAfterNumberClicked},
    {Ctl::AddVideoNumberButton, Event::Clicked, AddVideoNumberClicked},
    {Ctl::AddSequenceNumberButton, Event::Clicked, AddSequenceNumberClicked},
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
  if (app.handlerRunning) return;
  app.handlerRunning = true;
  struct Done {
    AppState& app;
    ~Done() {
      app.handlerRunning = false;
      // A close that no stop question took up (the run had no renames left to stop) is
      // carried out too: the user wanted the window closed and nothing runs any more.
      const bool close = app.form.TakeStopRequest() == StopRequest::Close || app.closeAfterRun;
      app.closeAfterRun = false;
      app.form.EndRun(close);
    }
  } done{app};
  work();
}

void Dispatch(AppState& app, Ctl control, Event event) {
  if (Handler handler = HandlerFor(control, event)) RunAlone(app, [&] { handler(app); });
}

void DispatchDrop(AppState& app, const std::vector<std::string>& paths) {
  RunAlone(app, [&] { AcceptDroppedPaths(app, paths); });
}
