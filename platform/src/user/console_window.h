// The console's window: on the OS the window of class "ConsoleWindowClass" titled with the
// console title. Here it is the terminal's window, when the display knows it (X11 with
// $WINDOWID); FindWindowA finds it and SetWindowPos moves it.
#pragma once

#include "host_types.h"

namespace dzhost {

// The console window when `className` is "ConsoleWindowClass" (without regard to case), the
// terminal's window is known and `title` is null or the console title; else null.
HWND findConsoleWindow(const char *className, const char *title);
bool isConsoleWindow(HWND window);
// SetWindowPos of the console window: it keeps its size; position, order and showing apply.
BOOL placeConsoleWindow(HWND insertAfter, int x, int y, UINT flags);

} // namespace dzhost
