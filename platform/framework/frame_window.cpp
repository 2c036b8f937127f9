// CFrameWnd: frame window classes, creation with menu bar and accelerators, and the procedure
// that routes a frame's messages through its message map.
#include "frame_window.h"

#include "win_app.h"

#include <cstdio>
#include <set>
#include <string>

namespace {

// The frame object of a window, kept in the window's user value from WM_NCCREATE on.
CFrameWnd *frameOf(HWND window) {
    // Null until WM_NCCREATE stores the frame and again once windowGone clears it, so
    // windowProcedure hands messages outside that span to DefWindowProcA.
    return reinterpret_cast<CFrameWnd *>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// Without a current CWinApp, the module of the running executable is used for classes, menus and
// accelerators.
HINSTANCE applicationModule() {
    CWinApp *application = CWinApp::current();
    return application ? application->instance() : GetModuleHandleA(nullptr);
}

} // namespace

// windowGone nulls window_ after WM_NCDESTROY, so a frame that outlives its window skips
// DestroyWindow.
CFrameWnd::~CFrameWnd() {
    if (window_) {
        DestroyWindow(window_);
    }
}

// Registers one class for each distinct combination of style, cursor, background and icon. The
// same four values again return the stored name without registering. When RegisterClassA fails,
// the result is null and the name is not remembered.
const char *CFrameWnd::registerClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
    static std::set<std::string> registered; // the names handed out stay valid for the program's life
    char name[96];
    std::snprintf(name, sizeof name, "FrameWindow:%x:%p:%p:%p", classStyle, static_cast<void *>(cursor),
                  static_cast<void *>(background), static_cast<void *>(icon));
    auto known = registered.find(name);
    if (known != registered.end()) {
        return known->c_str();
    }
    WNDCLASSA windowClass = {};
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = applicationModule();
    windowClass.hIcon = icon;
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    if (RegisterClassA(&windowClass) == 0) {
        return nullptr;
    }
    // The set owns the string, and std::set elements never move, so the returned pointer stays
    // valid.
    return registered.insert(name).first->c_str();
}

BOOL CFrameWnd::create(const char *className, const char *title, DWORD style, const RECT &rect, HWND parent,
                       LPCSTR resourceName) {
    const HINSTANCE module = applicationModule();
    HMENU menu = resourceName ? LoadMenuA(module, resourceName) : nullptr;
    painted_ = false;
    if (!CreateWindowExA(0, className, title, style, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, parent, menu, module, this)) {
        // The window did not take the menu, so it is destroyed here.
        if (menu) {
            DestroyMenu(menu);
        }
        return FALSE;
    }
    // Loaded under the same resource name as the menu, and only after the window exists.
    accelerators_ = resourceName ? LoadAcceleratorsA(module, resourceName) : nullptr;
    return TRUE;
}

const MessageMap &CFrameWnd::messageMap() const {
    static const MessageMap none;
    return none;
}

LRESULT CALLBACK CFrameWnd::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        // lpCreateParams is the `this` that create passed. Storing it before frameOf lets this
        // very message reach handleMessage.
        auto *frame = static_cast<CFrameWnd *>(reinterpret_cast<CREATESTRUCTA *>(lParam)->lpCreateParams);
        frame->window_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(frame));
    }
    CFrameWnd *frame = frameOf(window);
    if (!frame) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    const LRESULT result = frame->handleMessage(message, wParam, lParam);
    // Runs after handleMessage, so a WM_NCDESTROY handler still sees window_.
    if (message == WM_NCDESTROY) {
        frame->windowGone();
    }
    return result;
}

LRESULT CFrameWnd::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Once a WM_PAINT passes, this stays true until create resets it.
    painted_ = painted_ || message == WM_PAINT; // read by the loop between messages
    const UINT id = LOWORD(wParam);
    // The first matching entry wins. For WM_COMMAND, the id in the low word of wParam must also
    // lie in firstId..lastId inclusive; for example, id 105 matches 100..110.
    for (const MessageMapEntry &entry : messageMap()) {
        if (entry.message != message ||
            (message == WM_COMMAND && (id < entry.firstId || id > entry.lastId))) {
            continue;
        }
        return entry.dispatch(*this, wParam, lParam);
    }
    return DefWindowProcA(window_, message, wParam, lParam);
}

// After WM_NCDESTROY: the window is gone; the main window takes the message loop with it.
void CFrameWnd::windowGone() {
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    window_ = nullptr;
    if (accelerators_) {
        DestroyAcceleratorTable(accelerators_);
        accelerators_ = nullptr;
    }
    CWinApp *application = CWinApp::current();
    // Only the main window's destruction ends the message loop.
    if (application && application->mainWindow == this) {
        PostQuitMessage(0);
    }
}
