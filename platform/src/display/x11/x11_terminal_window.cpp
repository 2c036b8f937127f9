// The terminal window of the program's console on X11: the window $WINDOWID names, which the
// terminal emulator sets for the programs it runs. The host only moves, raises and shows it.
#include "display/x11/x11_display.h"

#include "host_user.h"

#include <cstdlib>
#include <string>

namespace dzhost {
namespace {

XWindowId terminalWindowId() {
    const char *named = std::getenv("WINDOWID");
    if (!named || !*named)
        return 0;
    char *end = nullptr;
    unsigned long id = std::strtoul(named, &end, 0);
    return *end ? 0 : id;
}

} // namespace

bool X11Display::hasTerminalWindow() {
    XWindowId id = terminalWindowId();
    if (!id)
        return false;
    XLock lock(*connection_);
    connection_->clearError();
    XWindowAttributes attributes;
    bool exists = XGetWindowAttributes(connection_->display(), id, &attributes) != 0;
    XSync(connection_->display(), False);
    return exists && connection_->lastError() == 0;
}

bool X11Display::placeTerminalWindow(HWND insertAfter, int x, int y, UINT flags) {
    XWindowId id = terminalWindowId();
    if (!id)
        return false;
    XLock lock(*connection_);
    ::Display *display = connection_->display();
    connection_->clearError();
    if (flags & SWP_SHOWWINDOW)
        XMapWindow(display, id);
    if (!(flags & SWP_NOMOVE))
        XMoveWindow(display, id, x, y);
    if (!(flags & SWP_NOZORDER) && insertAfter == HWND_TOP)
        XRaiseWindow(display, id);
    XSync(display, False);
    return connection_->lastError() == 0;
}

} // namespace dzhost
