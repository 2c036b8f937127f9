// TrackPopupMenu on the X11 display: the menu and its open submenus are windows of the host's
// own (shown by the display without a window manager's frame), drawn with its GDI and run in
// a modal loop on the calling thread while the pointer and keyboard are grabbed.
#pragma once

#include "host_types.h"

namespace dzhost {

class X11Display;

// The command the user chose, or 0 when the menu was dismissed (Escape at the top level, a
// click outside every level, Alt). Up and Down move the selection, Right or Enter open a
// submenu, Left and Escape close one, Enter or a click chooses, an underlined letter picks.
UINT trackPopupMenu(X11Display &display, HMENU menu, UINT flags, int x, int y, HWND owner);

// Whether `window` shows a level of an open popup menu.
bool isPopupMenuWindow(HWND window);

} // namespace dzhost
