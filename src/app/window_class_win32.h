// The program's top-level windows share one look: the program's icon, the arrow cursor and
// the dialog face colour behind the controls.
#pragma once

#include <windows.h>

// Registers a Unicode window class of that look (its windows get every text as UTF-16, never
// through the ANSI code page); true when it is registered (now or before).
bool RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HINSTANCE instance);
