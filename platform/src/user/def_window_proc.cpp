// What a window does with the messages its procedure leaves to the system.
#include "display/display.h"
#include "host_gdi.h"
#include "user/menu_bar.h"
#include "user/window.h"

#include <algorithm>
#include <cstring>

using namespace dzhost;

namespace {

// Fills the client area with the class background; FALSE when the class has none.
LRESULT eraseBackground(HWND handle, HDC dc) {
    // The brush is copied out while the lock is held, so the lock is already released when GetDC,
    // FillRect and ReleaseDC run.
    HBRUSH background;
    {
        UserLock lock(userMutex());
        auto window = findWindowLocked(handle);
        if (!window || !window->windowClass || !window->windowClass->background)
            return FALSE;
        background = window->windowClass->background;
    }
    // WM_ERASEBKGND may arrive without a device context. Then the window's own DC is borrowed and
    // released again below, while a caller's DC is left to the caller.
    HDC target = dc ? dc : GetDC(handle);
    RECT client;
    GetClientRect(handle, &client);
    FillRect(target, &client, background);
    if (!dc)
        ReleaseDC(handle, target);
    return TRUE;
}

LRESULT setText(HWND handle, LPCSTR text) {
    bool topLevel;
    // A null text is stored as an empty string, so WM_GETTEXTLENGTH then answers 0.
    std::string copy = text ? text : "";
    {
        UserLock lock(userMutex());
        auto window = findWindowLocked(handle);
        if (!window)
            return FALSE;
        window->text = copy;
        topLevel = !window->isChild();
    }
    // Only top-level windows carry their text as a title on the display, and the title is set
    // after the lock is dropped.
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
    // One byte is kept for the terminator. With bufferSize 5 and the text "Hello world", 4
    // characters are copied, "Hell" ends in a zero, and 4 is returned.
    size_t length = std::min(window->text.size(), static_cast<size_t>(bufferSize - 1));
    std::memcpy(buffer, window->text.data(), length);
    buffer[length] = '\0';
    return static_cast<LRESULT>(length);
}

LRESULT setCursorFromClass(HWND handle, LPARAM lParam) {
    // Only the client area takes the class cursor. Elsewhere FALSE is returned and the cursor is
    // left as it is.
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
        // Answering TRUE lets window creation go on.
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return eraseBackground(window, reinterpret_cast<HDC>(wParam));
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
    case WM_NCLBUTTONDOWN:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        // Clicks on the non-client area and the system keys go to the menu bar code, and its
        // answer is returned.
        return menuBarMessage(window, message, wParam, lParam);
    default:
        // Every other message is ignored and answers 0.
        return 0;
    }
}
