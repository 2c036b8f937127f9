// SetMenu, GetMenu, DrawMenuBar: which menu a top-level window shows as its bar.
#include "host_kernel.h"
#include "user/menu.h"
#include "user/menu_bar.h"
#include "user/paint.h"
#include "user/window.h"

namespace dzhost {

void selectMenuBarItem(HWND handle, int index) {
    {
        UserLock lock(userMutex());
        auto window = findWindowLocked(handle);
        // An unchanged selection returns early, so selecting the same item again does not redraw
        // the bar.
        if (!window || window->menuBarSelected == index)
            return;
        window->menuBarSelected = index;
    }
    // The bar is drawn after the lock's scope ends, because drawMenuBar takes the user lock itself
    // to read the selection.
    drawMenuBar(handle);
}

} // namespace dzhost

using namespace dzhost;

BOOL SetMenu(HWND handle, HMENU menu) {
    if (menu && !findMenu(menu))
        return FALSE;
    // The height is measured before the user lock is taken. A null menu removes the bar by making
    // its height 0.
    int barHeight = menu ? menuBarHeight() : 0;
    bool clientMoved;
    {
        UserLock lock(userMutex());
        auto window = findWindowLocked(handle);
        if (!window) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        if (window->isChild()) {
            SetLastError(ERROR_INVALID_PARAMETER); // a child's menu field is its identifier
            return FALSE;
        }
        window->menuOrId = menu;
        // The old selection index may not exist in the new menu.
        window->menuBarSelected = -1;
        clientMoved = window->nonClientTop != barHeight;
        window->nonClientTop = barHeight;
        // Only a change in bar height moves the client area. In that case the whole window is
        // invalidated, and once the lock is released WM_MOVE and WM_SIZE report the new client
        // origin and size.
        if (clientMoved)
            invalidateLocked(*window, nullptr, true);
    }
    drawMenuBar(handle);
    if (clientMoved) {
        POINT origin{0, 0};
        ClientToScreen(handle, &origin);
        RECT client{};
        GetClientRect(handle, &client);
        SendMessageA(handle, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
        SendMessageA(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    }
    return TRUE;
}

HMENU GetMenu(HWND handle) {
    UserLock lock(userMutex());
    auto window = findWindowLocked(handle);
    return window ? window->menuBar() : nullptr;
}

BOOL DrawMenuBar(HWND handle) {
    // drawMenuBar does nothing on a bad handle and sets no error, so the error is set here.
    if (!IsWindow(handle)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    drawMenuBar(handle);
    return TRUE;
}
