// The main window's controls as one declarative table: the fixed rows (platform) followed by
// the panel of every operation (ops). The window creates its controls from it; tests compare
// the real window with it. It lives here, above the ports, because the operations declare
// their own rows.
#pragma once

#include <span>

#include "platform/main_window_layout.h"

// Parents come before their children.
std::span<const LayoutRow> MainWindowLayout();
const LayoutRow* FindLayoutRow(Ctl name);
