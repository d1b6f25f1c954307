// Which routine handles which event of which control of the main window. Both the Win32
// window and the tests dispatch through this table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pipeline/app_state.h"
#include "platform/form.h"

enum class Event {
  Clicked,      // buttons, check boxes, radio buttons, the name list
  Chosen,       // a combo box entry chosen from its list
  TextChanged,  // the edit text of a combo box changed by typing
  DropDown,     // a combo box's list about to open
  FocusGained,  // an edit box got the focus
  // The name list while its rows can be chosen and ordered (Form::SetRowChoosing).
  RowsChecked,       // the user toggled check boxes (a click on one, Space, or another program)
  HeaderClicked,     // column 0's header clicked
  SortByName,        // header menu "按名称排序"
  SortByTime,        // header menu "按修改时间排序"
  SortBySize,        // header menu "按大小排序"
  CheckAll,          // list menu "全部勾选"
  UncheckAll,        // list menu "全部不勾选"
  InvertChecks,      // list menu "反向勾选"
  CheckRenamedOnly,  // list menu "只勾选会改名的行"
  MoveRowsUp,        // Alt+Up
  MoveRowsDown,      // Alt+Down
};

// The handler of an event, or nullptr when the event does nothing.
Handler HandlerFor(Ctl control, Event event);
// Runs `work` as one handler, unless another handler is running: then it is ignored.
// Handlers list folders, and the listing lets the window handle its messages
// (repaint, moves, the handler's own boxes); a click or a drop handled there would start a
// second handler inside the first, on a list and a window halfway through its changes.
void RunAlone(AppState& app, const std::function<void()>& work);
// Runs the handler of an event, if any, as one handler.
void Dispatch(AppState& app, Ctl control, Event event);
// The paths of one drop onto the window, as one handler.
void DispatchDrop(AppState& app, const std::vector<std::string>& paths);

// The name list's row events (RowsChecked to MoveRowsDown) are passed to this hook after their
// handlers have run; it does nothing while unset. Tests watch them arrive there.
using RowsEventHook = std::function<void(AppState& app, Event event)>;
void SetRowsEventHook(RowsEventHook hook);
