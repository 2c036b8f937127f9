// The window system's records: classes and windows. A window is a HostObject behind its
// HWND; its fields are read and written under the user lock.
#pragma once

#include "host_user.h"
#include "kernel/handle_table.h"
#include "user/surface.h"
#include "user/thread_queue.h"
#include "user/user_lock.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace dzhost {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    int classExtraBytes = 0;
    int windowExtraBytes = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
};

struct Window : HostObject {
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> windowClass;
    WNDPROC procedure = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    HWND parent = nullptr; // WS_CHILD windows only
    HWND owner = nullptr;  // top-level windows only
    HMENU menuOrId = nullptr;
    HINSTANCE instance = nullptr;
    LONG_PTR userData = 0;
    std::vector<unsigned char> extraBytes;
    std::shared_ptr<ThreadQueue> queue; // the owning thread's

    RECT rect{};          // screen coordinates for top-level windows, parent client coordinates for children
    int nonClientTop = 0; // the menu bar's height above the client area; 0 without a bar and for children
    int menuBarSelected = -1; // the bar item shown highlighted while its menu is in use
    bool visible = false;
    bool destroying = false;
    bool destroyed = false;
    bool mouseTransparent = false; // clicks go to what lies beneath (statics, group boxes)

    RECT updateRect{}; // bounding rectangle of the update region, client coordinates
    bool eraseNeeded = false;
    bool paintArmed = false; // a WM_PAINT may be handed out (see host_user.h)

    Surface surface; // top-level windows only
    int presentCount = 0;
    bool surfaceDrawn = false; // drawn on since the display last showed it

    bool isChild() const { return (style & WS_CHILD) != 0; }
    int width() const { return rect.right - rect.left; }
    int height() const { return rect.bottom - rect.top; }
    int clientWidth() const { return width(); }
    int clientHeight() const { return std::max(height() - nonClientTop, 0); }
    // The top-level window's menu bar: its menu, shown across the top.
    HMENU menuBar() const { return isChild() ? nullptr : menuOrId; }
};

// Live windows in creation order; top-level z-order is kept by moving windows to the front.
std::vector<std::shared_ptr<Window>> &windowList();

// A live window, or null (also for windows being torn down past WM_NCDESTROY).
std::shared_ptr<Window> findWindow(HWND handle);
std::shared_ptr<Window> findWindowLocked(HWND handle); // caller holds the user lock

// Calls the window's procedure; the lock must not be held.
LRESULT callWindowProcedure(const std::shared_ptr<Window> &window, UINT message, WPARAM wParam, LPARAM lParam);

// The top-level window a window belongs to (itself for a top-level window).
std::shared_ptr<Window> topLevelOfLocked(const std::shared_ptr<Window> &window);
// The client origin in screen coordinates.
POINT clientOriginLocked(const Window &window);
// The window's corner in screen coordinates (above the menu bar for a window that has one).
POINT windowOriginLocked(const Window &window);
// Visible together with all its parents.
bool reallyVisibleLocked(const Window &window);

// Shows the top-level window's picture on the display.
void presentWindow(HWND window);
// Notes that the top-level window's picture changed; it is shown when the owning thread next
// waits for messages, so that many drawing calls make one presentation.
void noteSurfaceDrawn(HWND window);
// Shows the pictures of the thread's windows that changed; the caller holds `lock`, which is
// let go meanwhile. True when anything was shown.
bool presentDrawnWindowsLocked(const ThreadQueue &queue, UserLock &lock);

} // namespace dzhost
