// What a window does with the messages its procedure leaves to the system.
#include "display/display.h"
#include "user/paint.h"
#include "user/window.h"

#include <algorithm>
#include <cstring>

using namespace dzhost;

namespace {

// The class background as a colour, when it is a system colour (COLOR_* + 1).
bool classBackgroundColor(const Window &window, COLORREF &color) {
    auto value = reinterpret_cast<uintptr_t>(window.windowClass ? window.windowClass->background : nullptr);
    if (value == 0 || value > COLOR_BTNHIGHLIGHT + 1)
        return false;
    color = GetSysColor(static_cast<int>(value - 1));
    return true;
}

// Fills the client area with the class background; FALSE when the class has none.
LRESULT eraseBackground(HWND handle) {
    std::shared_ptr<Window> top;
    RECT area;
    COLORREF color;
    {
        UserLock lock(userMutex());
        auto window = findWindowLocked(handle);
        if (!window || !classBackgroundColor(*window, color))
            return FALSE;
        top = topLevelOfLocked(window);
        POINT origin = clientOriginLocked(*window);
        POINT topOrigin = clientOriginLocked(*top);
        area = RECT{origin.x - topOrigin.x, origin.y - topOrigin.y, 0, 0};
        area.right = std::min(area.left + window->width(), top->surface.width);
        area.bottom = std::min(area.top + window->height(), top->surface.height);
    }
    uint32_t pixel = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    int left = std::max<int>(area.left, 0);
    for (int y = std::max<int>(area.top, 0); y < area.bottom && left < area.right; ++y)
        std::fill(top->surface.row(y) + left, top->surface.row(y) + area.right, pixel);
    return TRUE;
}

LRESULT setText(HWND handle, LPCSTR text) {
    bool topLevel;
    std::string copy = text ? text : "";
    {
        UserLock lock(userMutex());
        auto window = findWindowLocked(handle);
        if (!window)
            return FALSE;
        window->text = copy;
        topLevel = !window->isChild();
    }
    if (topLevel)
        display().setTitle(handle, copy);
    return TRUE;
}

LRESULT getText(HWND handle, WPARAM bufferSize, LPSTR buffer) {
    if (!buffer || bufferSize == 0)
        return 0;
    UserLock lock(userMutex());
    auto window = findWindowLocked(handle);
    if (!window)
        return 0;
    size_t length = std::min(window->text.size(), static_cast<size_t>(bufferSize - 1));
    std::memcpy(buffer, window->text.data(), length);
    buffer[length] = '\0';
    return static_cast<LRESULT>(length);
}

LRESULT setCursorFromClass(HWND handle, LPARAM lParam) {
    if (LOWORD(lParam) != HTCLIENT)
        return FALSE;
    HCURSOR cursor;
    {
        UserLock lock(userMutex());
        auto window = findWindowLocked(handle);
        if (!window || !window->windowClass || !window->windowClass->cursor)
            return FALSE;
        cursor = window->windowClass->cursor;
    }
    SetCursor(cursor);
    return TRUE;
}

} // namespace

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_PAINT:
        paintByDefault(window);
        return 0;
    case WM_ERASEBKGND:
        return eraseBackground(window);
    case WM_SETTEXT:
        return setText(window, reinterpret_cast<LPCSTR>(lParam));
    case WM_GETTEXT:
        return getText(window, wParam, reinterpret_cast<LPSTR>(lParam));
    case WM_GETTEXTLENGTH: {
        UserLock lock(userMutex());
        auto found = findWindowLocked(window);
        return found ? static_cast<LRESULT>(found->text.size()) : 0;
    }
    case WM_SETCURSOR:
        return setCursorFromClass(window, lParam);
    default:
        return 0;
    }
}
