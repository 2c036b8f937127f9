// GetSystemMetrics: the sizes the window system works with.
#include "display/display.h"
#include "host_user.h"
#include "user/menu_bar.h"

using namespace dzhost;

// Screen sizes are asked of the display on each call, and the menu height comes from the menu bar
// code. Icon sizes are fixed at 32 and 16, and every other index returns 0.
int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
        return display().screenSize().cx;
    case SM_CYSCREEN:
        return display().screenSize().cy;
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CYMENU:
        return menuBarHeight();
    default:
        return 0;
    }
}
