// Where windows are, how big, and whether they show.
#include "display/display.h"
#include "host_kernel.h"
#include "user/console_window.h"
#include "user/input_state.h"
#include "user/menu_bar.h"
#include "user/paint.h"
#include "user/window.h"

#include <algorithm>

using namespace dzhost;

namespace {

// Sets ERROR_INVALID_WINDOW_HANDLE for a handle that names no window.
std::shared_ptr<Window> windowOrError(HWND handle) {
    auto window = findWindow(handle);
    if (!window)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return window;
}

// A sign of +1 maps client to screen and -1 maps screen to client. With the client origin at (100,
// 50), the point (10, 10) becomes (110, 60), and mapping back gives (10, 10).
BOOL mapPoint(HWND handle, LPPOINT point, int sign) {
    if (!point)
        return FALSE;
    UserLock lock(userMutex());
    auto window = findWindowLocked(handle);
    if (!window)
        return FALSE;
    POINT origin = clientOriginLocked(*window);
    point->x += sign * origin.x;
    point->y += sign * origin.y;
    return TRUE;
}

// This goes through ClientToScreen, which takes the lock, so SetWindowPos calls it only after its
// own locked block has ended.
POINT clientOriginOf(HWND handle) {
    POINT origin{0, 0};
    ClientToScreen(handle, &origin);
    return origin;
}

} // namespace

// The client rectangle always starts at (0, 0).
BOOL GetClientRect(HWND handle, LPRECT rect) {
    auto window = windowOrError(handle);
    if (!window || !rect)
        return FALSE;
    UserLock lock(userMutex());
    *rect = RECT{0, 0, window->clientWidth(), window->clientHeight()};
    return TRUE;
}

BOOL GetWindowRect(HWND handle, LPRECT rect) {
    auto window = windowOrError(handle);
    if (!window || !rect)
        return FALSE;
    UserLock lock(userMutex());
    POINT origin = windowOriginLocked(*window);
    *rect = RECT{origin.x, origin.y, origin.x + window->width(), origin.y + window->height()};
    return TRUE;
}

BOOL ClientToScreen(HWND handle, LPPOINT point) { return mapPoint(handle, point, +1); }
BOOL ScreenToClient(HWND handle, LPPOINT point) { return mapPoint(handle, point, -1); }

// Returns the visibility from before the call. SW_HIDE hides, and every other command shows.
BOOL ShowWindow(HWND handle, int command) {
    auto window = windowOrError(handle);
    if (!window)
        return FALSE;
    bool show = command != SW_HIDE;
    bool wasVisible;
    {
        UserLock lock(userMutex());
        // The lock is released before SendMessageA, so the window's procedure runs without it.
        wasVisible = window->visible;
    }
    if (show == wasVisible)
        return wasVisible;
    SendMessageA(handle, WM_SHOWWINDOW, show, 0);
    {
        UserLock lock(userMutex());
        // The WM_SHOWWINDOW handler may destroy the window, and then nothing more changes.
        if (window->destroyed)
            return wasVisible;
        window->visible = show;
        if (show)
            invalidateLocked(*window, nullptr, true);
        else
            forgetWindowLocked(handle);
        if (!show && window->isChild())
            if (auto parent = findWindowLocked(window->parent)) // what the child covered shows again
                invalidateLocked(*parent, &window->rect, true);
    }
    // Only top-level windows are known to the display.
    if (!window->isChild())
        display().showWindow(handle, show);
    return wasVisible;
}

BOOL SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    // The console window is placed apart from this, and its size arguments are not passed on.
    if (isConsoleWindow(handle))
        return placeConsoleWindow(insertAfter, x, y, flags);
    auto window = windowOrError(handle);
    if (!window)
        return FALSE;
    bool moved = false, sized = false;
    RECT rect;
    {
        UserLock lock(userMutex());
        rect = window->rect;
        // A move counts only when the position actually changes.
        if (!(flags & SWP_NOMOVE) && (x != rect.left || y != rect.top)) {
            OffsetRect(&rect, x - rect.left, y - rect.top);
            moved = true;
        }
        if (!(flags & SWP_NOSIZE) && (width != window->width() || height != window->height())) {
            // A negative size is held to 0, so a width of -5 gives right = left.
            rect.right = rect.left + std::max(width, 0);
            rect.bottom = rect.top + std::max(height, 0);
            sized = true;
        }
        window->rect = rect;
        if (sized) {
            if (!window->isChild())
                window->surface.resize(window->width(), window->height());
            if (!(flags & SWP_NOREDRAW))
                invalidateLocked(*window, nullptr, true);
        }
        // Only HWND_TOPMOST and HWND_NOTOPMOST change the style. Other insertAfter values only
        // affect raising below.
        if (!(flags & SWP_NOZORDER)) {
            if (insertAfter == HWND_TOPMOST)
                window->exStyle |= WS_EX_TOPMOST;
            else if (insertAfter == HWND_NOTOPMOST)
                window->exStyle &= ~WS_EX_TOPMOST;
        }
    }
    // The display calls and messages below run without the lock.
    bool topLevel = !window->isChild();
    if (topLevel && sized)
        drawMenuBar(handle); // the resized picture lost it
    if (topLevel && (moved || sized))
        display().moveWindow(handle, rect);
    // HWND_BOTTOM and HWND_NOTOPMOST do not raise the window. MoveWindow passes SWP_NOZORDER, so
    // it never raises.
    if (topLevel && !(flags & SWP_NOZORDER) && insertAfter != HWND_BOTTOM && insertAfter != HWND_NOTOPMOST)
        display().raiseWindow(handle);
    if (moved) {
        POINT client = clientOriginOf(handle);
        // WM_MOVE carries the client origin in screen coordinates, and WM_SIZE carries the client
        // size.
        SendMessageA(handle, WM_MOVE, 0, MAKELPARAM(client.x, client.y));
    }
    if (sized) {
        RECT client{};
        GetClientRect(handle, &client);
        SendMessageA(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    }
    // Showing or hiding comes last, after WM_MOVE and WM_SIZE.
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(handle, SW_SHOW);
    else if (flags & SWP_HIDEWINDOW)
        ShowWindow(handle, SW_HIDE);
    return TRUE;
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint) {
    // When repaint is FALSE this adds SWP_NOREDRAW, so a resize does not invalidate the window.
    return SetWindowPos(handle, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL SetForegroundWindow(HWND handle) {
    auto window = windowOrError(handle);
    if (!window)
        return FALSE;
    std::shared_ptr<Window> top;
    {
        UserLock lock(userMutex());
        // For a child window, its top-level window is the one that becomes foreground and is
        // raised.
        top = topLevelOfLocked(window);
        inputStateLocked().foreground = top->handle;
    }
    display().raiseWindow(top->handle);
    return TRUE;
}

HWND GetForegroundWindow(void) {
    UserLock lock(userMutex());
    return inputStateLocked().foreground;
}
