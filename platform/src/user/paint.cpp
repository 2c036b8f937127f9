/*
 * Keeps each window's update region as one bounding rectangle in client coordinates. Invalidating
 * grows it, arms a WM_PAINT for the message loop and passes the area down to visible children;
 * validating and BeginPaint shrink or clear it. The public calls take the user lock for the Locked
 * helpers and let go of it before sending WM_ERASEBKGND or WM_PAINT.
 */
#include "user/paint.h"

#include "host_gdi.h"
#include "host_kernel.h"

namespace dzhost {
namespace {

RECT clientRectLocked(const Window &window) { return RECT{0, 0, window.clientWidth(), window.clientHeight()}; }

// The update region minus `rect`, as a bounding rectangle: only a cut that spans a whole
// side shrinks it.
void subtractLocked(Window &window, const RECT &rect) {
    // For an update of (0,0,100,100), cutting (0,0,100,30) spans the width at the top and leaves
    // (0,30,100,100). Cutting (10,10,20,20) spans no side and changes nothing.
    RECT &update = window.updateRect;
    RECT overlap;
    if (!IntersectRect(&overlap, &update, &rect))
        return;
    bool spansWidth = overlap.left == update.left && overlap.right == update.right;
    bool spansHeight = overlap.top == update.top && overlap.bottom == update.bottom;
    if (spansWidth && spansHeight)
        SetRectEmpty(&update);
    else if (spansWidth && overlap.top == update.top)
        update.top = overlap.bottom;
    else if (spansWidth && overlap.bottom == update.bottom)
        update.bottom = overlap.top;
    else if (spansHeight && overlap.left == update.left)
        update.left = overlap.right;
    else if (spansHeight && overlap.right == update.right)
        update.right = overlap.left;
}

} // namespace

void invalidateLocked(Window &window, const RECT *rect, bool erase) {
    RECT client = clientRectLocked(window);
    RECT added;
    // The area is clipped to the client rectangle first. An area that misses it entirely changes
    // nothing and arms no paint.
    if (!IntersectRect(&added, rect ? rect : &client, &client))
        return;
    // UnionRect keeps the bounding box of both, so invalidating (0,0,10,10) and then
    // (90,90,100,100) marks (0,0,100,100).
    UnionRect(&window.updateRect, &window.updateRect, &added);
    window.eraseNeeded = window.eraseNeeded || erase;
    window.paintArmed = true;
    window.queue->wake.notify_one();
    // What the window paints covers its children, so they paint again over it.
    for (auto &child : windowList()) {
        if (!child->isChild() || child->parent != window.handle || !child->visible)
            continue;
        RECT inChild = added;
        // A child's rect is in the parent's client coordinates, so a child at (20,20) sees the
        // parent area (30,30,40,40) as (10,10,20,20). The child then clips it to its own client
        // area.
        OffsetRect(&inChild, -child->rect.left, -child->rect.top);
        invalidateLocked(*child, &inChild, erase);
    }
}

bool takeUpdateRegion(HWND handle, RECT &region, bool &erase) {
    UserLock lock(userMutex());
    auto window = findWindowLocked(handle);
    if (!window)
        return false;
    region = window->updateRect;
    erase = window->eraseNeeded;
    SetRectEmpty(&window->updateRect);
    window->eraseNeeded = false;
    return true;
}

} // namespace dzhost

using namespace dzhost;

BOOL InvalidateRect(HWND handle, const RECT *rect, BOOL erase) {
    UserLock lock(userMutex());
    // A null window invalidates every window, each over its whole client area.
    if (!handle) {
        for (auto &window : windowList())
            invalidateLocked(*window, nullptr, erase);
        return TRUE;
    }
    auto window = findWindowLocked(handle);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    invalidateLocked(*window, rect, erase);
    return TRUE;
}

BOOL ValidateRect(HWND handle, const RECT *rect) {
    UserLock lock(userMutex());
    auto window = findWindowLocked(handle);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (rect)
        subtractLocked(*window, *rect);
    else
        SetRectEmpty(&window->updateRect);
    // Once nothing is left to paint, a pending erase is dropped as well.
    if (IsRectEmpty(&window->updateRect))
        window->eraseNeeded = false;
    return TRUE;
}

BOOL GetUpdateRect(HWND handle, LPRECT rect, BOOL erase) {
    bool sendErase = false;
    BOOL pending;
    {
        UserLock lock(userMutex());
        auto window = findWindowLocked(handle);
        if (!window) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        pending = !IsRectEmpty(&window->updateRect);
        if (rect)
            *rect = pending ? window->updateRect : RECT{};
        // The erase is sent at most once per invalidation: the flag is cleared under the lock, and
        // the message is sent only after the lock is released.
        if (pending && erase && window->eraseNeeded) {
            window->eraseNeeded = false;
            sendErase = true;
        }
    }
    if (sendErase) {
        HDC dc = GetDC(handle);
        SendMessageA(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        ReleaseDC(handle, dc);
    }
    return pending;
}

BOOL UpdateWindow(HWND handle) {
    bool paint;
    {
        UserLock lock(userMutex());
        auto window = findWindowLocked(handle);
        if (!window) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        // Only a visible window with something to paint gets WM_PAINT, sent directly; disarming it
        // keeps the loop from making a second one. presentWindow runs even when nothing was
        // painted.
        paint = reallyVisibleLocked(*window) && !IsRectEmpty(&window->updateRect);
        if (paint)
            window->paintArmed = false;
    }
    if (paint)
        SendMessageA(handle, WM_PAINT, 0, 0);
    presentWindow(handle);
    return TRUE;
}
