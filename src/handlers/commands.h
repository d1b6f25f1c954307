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
