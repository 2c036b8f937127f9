// Menu bars: a top-level window's menu shown across the top of its rectangle, above the client
// area. The bar is part of the window's picture and drawn by the window system on both displays;
// its popups open through TrackPopupMenu's path (the responder, else the display).
#pragma once

#include "host_user.h"

namespace dzhost {

// The height of a menu bar in pixels (SM_CYMENU): one line of the menu font and its padding.
int menuBarHeight();

} // namespace dzhost
