/*
 * Creates and destroys windows. CreateWindowExA checks the class, parent and style under the user
 * lock, builds the Window with makeWindow, gives it a handle and appends it to the window list.
 * Only after the lock is released does it create the display window for a top-level window and
 * send WM_NCCREATE, WM_CREATE, WM_SIZE and WM_MOVE, showing the window last when WS_VISIBLE was
 * asked. DestroyWindow marks the window as destroying and destroys its owned windows first.
 * sendDestroy then delivers WM_DESTROY parent before children, and finishDestroy delivers
 * WM_NCDESTROY children before parent and drops each window from the handle table and the list.
 */
#include "display/display.h"
#include "host_kernel.h"
#include "user/controls/control.h"
#include "user/input_state.h"
#include "user/menu.h"
#include "user/menu_bar.h"
#include "user/paint.h"
#include "user/window.h"
#include "user/window_class.h"

#include <algorithm>

namespace dzhost {
namespace {

// Used when the width is CW_USEDEFAULT; the height passed is then replaced as well, whatever its
// value.
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

// CW_USEDEFAULT positions cascade from the top left of the screen.
POINT defaultPosition() {
    // Only reached through makeWindow, which CreateWindowExA calls under the user lock. The step
    // repeats every ten windows: the 4th window gets (112, 112), and the 11th returns to (40, 40).
    static int next = 0;
    int step = (next++ % 10) * 24;
    return POINT{40 + step, 40 + step};
}

std::shared_ptr<Window> makeWindow(const std::shared_ptr<WindowClass> &windowClass, DWORD exStyle,
                                   LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                                   HWND parentOrOwner, HMENU menu, HINSTANCE instance) {
    auto window = std::make_shared<Window>();
    window->windowClass = windowClass;
    window->procedure = windowClass->procedure;
    // Visibility lives in window->visible instead, and GWL_STYLE reads add WS_VISIBLE back from
    // that flag.
    window->style = style & ~WS_VISIBLE; // shown at the end of creation
    window->exStyle = exStyle;
    window->text = windowName ? windowName : "";
    window->menuOrId = menu;
    window->instance = instance;
    // Zero-filled and sized by the class; GetWindowLong and SetWindowLong bound their non-negative
    // offsets by this size.
    window->extraBytes.assign(windowClass->windowExtraBytes, 0);
    // The creating thread's queue: DestroyWindow refuses calls from any other queue, and
    // GetWindowThreadProcessId reports this queue's thread.
    window->queue = currentQueue();
    // Only x is tested, and y is replaced along with it.
    if (x == CW_USEDEFAULT) {
        POINT position = defaultPosition();
        x = position.x;
        y = position.y;
    }
    if (width == CW_USEDEFAULT) {
        width = kDefaultWidth;
        height = kDefaultHeight;
    }
    // Negative sizes clamp to zero, so x = 10 with width -5 gives left = right = 10.
    window->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    // The one argument becomes the parent of a child window or the owner of a top-level one.
    if (window->isChild())
        window->parent = parentOrOwner;
    else
        window->owner = parentOrOwner;
    return window;
}

// Windows owned by `owner` on the calling thread, and children of `parent`.
std::vector<HWND> relatedWindows(HWND handle, bool owned) {
    // Windows already destroying are skipped. Owned windows are limited to the calling thread's
    // queue because DestroyWindow refuses windows of other queues.
    UserLock lock(userMutex());
    std::vector<HWND> related;
    for (auto &window : windowList())
        if (!window->destroying && (owned ? window->owner : window->parent) == handle &&
            (!owned || window->queue == currentQueue()))
            related.push_back(window->handle);
    return related;
}

// WM_DESTROY reaches a window before its children, and the child list is read only after the
// window's own procedure has returned.
void sendDestroy(HWND handle) {
    if (auto window = findWindow(handle)) {
        callWindowProcedure(window, WM_DESTROY, 0, 0);
        for (HWND child : relatedWindows(handle, false))
            sendDestroy(child);
    }
}

// WM_NCDESTROY goes to the children before the parent; then the window is gone.
void finishDestroy(HWND handle) {
    // Depth first, so the deepest descendants are removed before their parents.
    for (HWND child : relatedWindows(handle, false))
        finishDestroy(child);
    // The window may already be gone if a procedure destroyed it during the earlier messages.
    auto window = findWindow(handle);
    if (!window)
        return;
    callWindowProcedure(window, WM_NCDESTROY, 0, 0);
    bool topLevel;
    HMENU menuBar;
    {
        // The top-level flag and the menu bar are read here, before the window is forgotten. The
        // display call and DestroyMenu run after the lock is released.
        UserLock lock(userMutex());
        window->destroyed = true;
        topLevel = !window->isChild();
        menuBar = window->menuBar();
        forgetWindowLocked(handle);
        HandleTable::instance().remove(handle);
        auto &windows = windowList();
        windows.erase(std::find(windows.begin(), windows.end(), window));
    }
    if (topLevel)
        display().destroyWindow(handle);
    if (menuBar) // the window owns its menu
        DestroyMenu(menuBar);
}

} // namespace
} // namespace dzhost

using namespace dzhost;

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID parameter) {
    // Registered before the class lookup so the system class names can be found.
    registerSystemClasses();
    // For a child, `menu` holds an id, so only a non-child window whose menu handle names a Menu
    // gets a bar.
    bool hasMenuBar = !(style & WS_CHILD) && findHandle<Menu>(menu);
    int barHeight = hasMenuBar ? menuBarHeight() : 0;
    std::shared_ptr<Window> window;
    {
        UserLock lock(userMutex());
        // The checks run in order: class, then parent handle, then WS_CHILD without a parent. Each
        // failure sets its own last error and creates nothing.
        auto windowClass = findWindowClassLocked(className);
        if (!windowClass) {
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
            return nullptr;
        }
        if (parent && !findWindowLocked(parent)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        if ((style & WS_CHILD) && !parent) {
            SetLastError(ERROR_TLW_WITH_WSCHILD);
            return nullptr;
        }
        window = makeWindow(windowClass, exStyle, windowName, style, x, y, width, height, parent, menu, instance);
        // The handle is assigned under the same lock as the list insertion, so no lookup sees a
        // listed window without a handle.
        window->handle = addHandle<HWND>(window);
        // The client area starts below the bar.
        window->nonClientTop = barHeight; // a window lower than its bar has an empty client area
        if (!window->isChild())
            window->surface.resize(window->width(), window->height());
        windowList().push_back(window);
    }
    HWND handle = window->handle;
    // Only top-level windows get a display window and a surface.
    if (!window->isChild())
        display().createWindow(handle, window->rect, window->text);
    if (hasMenuBar)
        drawMenuBar(handle);

    // Carries the final position and size, after any CW_USEDEFAULT substitutions made in
    // makeWindow.
    CREATESTRUCTA create{};
    create.lpCreateParams = parameter;
    create.hInstance = instance;
    create.hMenu = menu;
    create.hwndParent = parent;
    create.cx = window->width();
    create.cy = window->height();
    create.x = window->rect.left;
    create.y = window->rect.top;
    create.style = static_cast<LONG>(style);
    create.lpszName = windowName;
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    // A zero from WM_NCCREATE skips WM_DESTROY: finishDestroy sends only WM_NCDESTROY and removes
    // the window.
    if (!callWindowProcedure(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
        finishDestroy(handle);
        return nullptr;
    }
    // A -1 from WM_CREATE takes the full DestroyWindow path, so WM_DESTROY is sent before
    // WM_NCDESTROY.
    if (callWindowProcedure(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (!IsWindow(handle))
        return nullptr; // destroyed while being created
    RECT client{};
    GetClientRect(handle, &client);
    // lParam carries the client width in its low word and the client height in its high word.
    callWindowProcedure(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    // Top-level windows have no frame: the client origin is the window's corner, or below its menu bar.
    POINT clientOrigin{0, 0};
    ClientToScreen(handle, &clientOrigin);
    callWindowProcedure(window, WM_MOVE, 0, MAKELPARAM(clientOrigin.x, clientOrigin.y));
    if (style & WS_VISIBLE)
        ShowWindow(handle, SW_SHOW);
    // ShowWindow runs the procedure again, which may destroy the window.
    return IsWindow(handle) ? handle : nullptr;
}

BOOL DestroyWindow(HWND handle) {
    // The lookup happens outside the lock; the queue and destroying checks below take it.
    auto window = findWindow(handle);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    {
        UserLock lock(userMutex());
        if (window->queue != currentQueue()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        // A repeated call while destruction is under way fails without setting an error, so the
        // recursive calls over owned windows end.
        if (window->destroying)
            return FALSE;
        window->destroying = true;
    }
    // Owned windows are destroyed before this window gets any destroy message.
    for (HWND owned : relatedWindows(handle, true))
        DestroyWindow(owned);
    bool wasVisible;
    {
        UserLock lock(userMutex());
        // The visible flag is cleared before the destroy messages. Only a visible child makes its
        // parent repaint the area it covered, and only a visible top-level window is hidden on the
        // display.
        wasVisible = window->visible;
        window->visible = false;
        if (wasVisible && window->isChild())
            if (auto parent = findWindowLocked(window->parent)) // what the child covered shows again
                invalidateLocked(*parent, &window->rect, true);
    }
    if (wasVisible && !window->isChild())
        display().showWindow(handle, false);
    sendDestroy(handle);
    finishDestroy(handle);
    return TRUE;
}
