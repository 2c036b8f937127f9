// Menu bars: a top-level window's menu shown across the top of its rectangle, above the client
// area. The bar is part of the window's picture and drawn by the window system on both displays;
// its popups open through TrackPopupMenu's path (the responder, else the display), so they look
// and behave as the host's other popup menus.
#pragma once

#include "host_user.h"
#include "user/menu_look.h"

#include <vector>

namespace dzhost {

// The height of a menu bar in pixels (SM_CYMENU): one line of the menu font, its padding and
// the line that ends the bar.
int menuBarHeight();

// One item of a bar as it is shown.
struct MenuBarItem : ShownMenuItem {
    RECT rect{}; // in the window's coordinates (its corner is 0, 0)

    bool isEnabled() const { return !(flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR)); }
    // The underlined letter, lower case; 0 for none.
    char mnemonic() const;
};

// The window's bar items, laid out from the left; empty for a window without a bar.
std::vector<MenuBarItem> layoutMenuBar(HWND window);
// Draws the window's bar into its picture, the selected item highlighted.
void drawMenuBar(HWND window);
// Highlights one item of the bar (-1: none) and draws the bar again.
void selectMenuBarItem(HWND window, int index);
// The item under a screen point; -1 for none.
int menuBarItemAt(HWND window, POINT screen);

// What DefWindowProcA does for WM_NCLBUTTONDOWN on the bar and for the system keys (Alt, F10,
// Alt with a letter): opens the bar's menus. `window` may be a child: its top-level window's
// bar is meant.
LRESULT menuBarMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace dzhost
