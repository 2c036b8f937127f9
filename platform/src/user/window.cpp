/*
 * Holds the window list and the user lock, looks windows up by handle, and derives screen
 * positions and visibility by walking parent links. Presentations are batched: drawing marks a
 * window, and the owning thread later shows each marked surface. The functions here copy what they
 * need under the lock and let it go before calling a window procedure or the display.
 */
#include "user/window.h"

#include "display/display.h"

namespace dzhost {

std::mutex &userMutex() {
    // Allocated once and never deleted, so the lock is still usable from code that runs during
    // static destruction at exit.
    static std::mutex *mutex = new std::mutex;
    return *mutex;
}

std::vector<std::shared_ptr<Window>> &windowList() {
    static auto *windows = new std::vector<std::shared_ptr<Window>>;
    return *windows;
}

std::shared_ptr<Window> findWindowLocked(HWND handle) {
    if (!handle)
        return nullptr;
    // A handle whose record is marked destroyed counts as gone, just like an unknown one.
    auto window = findHandle<Window>(handle);
    return window && !window->destroyed ? window : nullptr;
}

std::shared_ptr<Window> findWindow(HWND handle) {
    UserLock lock(userMutex());
    return findWindowLocked(handle);
}

LRESULT callWindowProcedure(const std::shared_ptr<Window> &window, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC procedure;
    {
        UserLock lock(userMutex());
        // The procedure is copied under the lock and called after it is let go, so the procedure
        // may call back into the window system.
        if (window->destroyed)
            return 0;
        procedure = window->procedure;
    }
    return procedure ? procedure(window->handle, message, wParam, lParam) : 0;
}

std::shared_ptr<Window> topLevelOfLocked(const std::shared_ptr<Window> &window) {
    auto current = window;
    // Stops at the first child whose parent cannot be found and returns that child, not null.
    while (current && current->isChild()) {
        auto parent = findWindowLocked(current->parent);
        if (!parent)
            break;
        current = parent;
    }
    return current;
}

POINT clientOriginLocked(const Window &window) {
    // Example: a top-level window at (100, 50) with a 20-pixel menu bar has its client origin at
    // (100, 70). A child at (10, 5) inside it gets (110, 75), because each child adds its parent's
    // client origin.
    POINT origin{window.rect.left, window.rect.top + window.nonClientTop};
    if (window.isChild()) {
        if (auto parent = findWindowLocked(window.parent)) {
            POINT parentOrigin = clientOriginLocked(*parent);
            origin.x += parentOrigin.x;
            origin.y += parentOrigin.y;
        }
    }
    return origin;
}

POINT windowOriginLocked(const Window &window) {
    POINT origin = clientOriginLocked(window);
    // Only this window's own nonClientTop is taken off, and that is 0 for children.
    origin.y -= window.nonClientTop;
    return origin;
}

bool reallyVisibleLocked(const Window &window) {
    if (!window.visible)
        return false;
    if (!window.isChild())
        return true;
    auto parent = findWindowLocked(window.parent);
    // A hidden or missing ancestor anywhere up the chain makes the window count as not visible.
    return parent && reallyVisibleLocked(*parent);
}

void noteSurfaceDrawn(HWND handle) {
    UserLock lock(userMutex());
    if (auto window = findWindowLocked(handle))
        window->surfaceDrawn = true;
}

bool presentDrawnWindowsLocked(const ThreadQueue &queue, UserLock &lock) {
    std::vector<HWND> drawn;
    for (auto &window : windowList())
        if (window->queue.get() == &queue && window->surfaceDrawn) {
            window->surfaceDrawn = false;
            drawn.push_back(window->handle);
        }
    if (drawn.empty())
        return false;
    lock.unlock();
    for (HWND window : drawn)
        presentWindow(window);
    lock.lock();
    return true;
}

void presentWindow(HWND handle) {
    std::shared_ptr<Window> top;
    {
        UserLock lock(userMutex());
        auto window = findWindowLocked(handle);
        if (!window)
            return;
        // A child is presented through its top-level window, the one that owns a surface. A hidden
        // top-level window is skipped without raising its count.
        top = topLevelOfLocked(window);
        if (!top || !top->visible)
            return;
        ++top->presentCount;
        top->surfaceDrawn = false;
    }
    // The surface is drawn on by the owning thread only, which is the one presenting.
    display().present(top->handle, top->surface);
}

} // namespace dzhost
