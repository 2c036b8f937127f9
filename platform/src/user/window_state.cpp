// Window text, long values, and the questions asked about a window.
#include "display/display.h"
#include "host_kernel.h"
#include "user/window.h"
#include "user/window_class.h"

#include <cstring>
#include <strings.h>
#include <unistd.h>

using namespace dzhost;

namespace {

// The extra bytes of a window hold values of the caller's width at the caller's offset.
template <class Value> bool extraBytesFit(const Window &window, int offset) {
    // With 8 extra bytes and a 4-byte value, offset 4 fits (4 + 4 ≤ 8) but offset 5 does not.
    return offset >= 0 && static_cast<size_t>(offset) + sizeof(Value) <= window.extraBytes.size();
}

template <class Value> Value readExtra(const Window &window, int offset) {
    Value value;
    // memcpy lets the offset be unaligned.
    std::memcpy(&value, window.extraBytes.data() + offset, sizeof value);
    return value;
}

template <class Value> void writeExtra(Window &window, int offset, Value value) {
    std::memcpy(window.extraBytes.data() + offset, &value, sizeof value);
}

LONG_PTR longValueLocked(const Window &window, int index) {
    switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(window.procedure);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(window.instance);
    // One slot holds the parent of a child and the owner of a top-level window, as in makeWindow.
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(window.isChild() ? window.parent : window.owner);
    case GWLP_ID: return reinterpret_cast<LONG_PTR>(window.menuOrId);
    // The stored style never holds WS_VISIBLE, so the bit is added from the visible flag.
    case GWL_STYLE: return static_cast<LONG>(window.style | (window.visible ? WS_VISIBLE : 0));
    case GWL_EXSTYLE: return static_cast<LONG>(window.exStyle);
    case GWLP_USERDATA: return window.userData;
    // Unknown negative indices read 0, and getLong sets no error for them.
    default: return 0;
    }
}

void setLongValueLocked(Window &window, int index, LONG_PTR value) {
    switch (index) {
    case GWLP_WNDPROC: window.procedure = reinterpret_cast<WNDPROC>(value); break;
    case GWLP_HINSTANCE: window.instance = reinterpret_cast<HINSTANCE>(value); break;
    case GWLP_HWNDPARENT:
        (window.isChild() ? window.parent : window.owner) = reinterpret_cast<HWND>(value);
        break;
    case GWLP_ID: window.menuOrId = reinterpret_cast<HMENU>(value); break;
    // Setting a style cannot show or hide the window.
    case GWL_STYLE: window.style = static_cast<DWORD>(value) & ~WS_VISIBLE; break; // ShowWindow shows
    case GWL_EXSTYLE: window.exStyle = static_cast<DWORD>(value); break;
    case GWLP_USERDATA: window.userData = value; break;
    default: break;
    }
}

// Only setLong consults this, so writing an unknown index fails with ERROR_INVALID_INDEX while
// reading one returns 0 with no error.
bool isKnownIndex(int index) {
    return index == GWLP_WNDPROC || index == GWLP_HINSTANCE || index == GWLP_HWNDPARENT || index == GWLP_ID ||
           index == GWL_STYLE || index == GWL_EXSTYLE || index == GWLP_USERDATA;
}

// Non-negative indices are byte offsets into the extra bytes; negative ones select the named
// values. GetWindowLongA narrows the result to LONG through Value.
template <class Value> Value getLong(HWND handle, int index) {
    UserLock lock(userMutex());
    auto window = findWindowLocked(handle);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (index >= 0) {
        if (extraBytesFit<Value>(*window, index))
            return readExtra<Value>(*window, index);
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    return static_cast<Value>(longValueLocked(*window, index));
}

template <class Value> Value setLong(HWND handle, int index, Value value) {
    UserLock lock(userMutex());
    auto window = findWindowLocked(handle);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (index >= 0) {
        if (!extraBytesFit<Value>(*window, index)) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        Value previous = readExtra<Value>(*window, index);
        writeExtra(*window, index, value);
        return previous;
    }
    if (!isKnownIndex(index)) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    // The old value is read before the write and returned, and the same holds for the extra-bytes
    // path.
    Value previous = static_cast<Value>(longValueLocked(*window, index));
    setLongValueLocked(*window, index, static_cast<LONG_PTR>(value));
    return previous;
}

} // namespace

// finishDestroy removes the window only at the end, so a window in the middle of DestroyWindow
// still counts as a window.
BOOL IsWindow(HWND handle) { return findWindow(handle) != nullptr; }

BOOL IsWindowVisible(HWND handle) {
    UserLock lock(userMutex());
    auto window = findWindowLocked(handle);
    return window && reallyVisibleLocked(*window);
}

BOOL IsWindowEnabled(HWND handle) {
    UserLock lock(userMutex());
    auto window = findWindowLocked(handle);
    return window && !(window->style & WS_DISABLED);
}

BOOL EnableWindow(HWND handle, BOOL enable) {
    bool wasDisabled;
    {
        UserLock lock(userMutex());
        auto window = findWindowLocked(handle);
        if (!window)
            return FALSE;
        wasDisabled = (window->style & WS_DISABLED) != 0;
        // Nothing changes and no WM_ENABLE is sent when the state already matches. Enabling a
        // disabled window clears WS_DISABLED, sends WM_ENABLE with 1 and returns TRUE, the old
        // disabled state.
        if (wasDisabled == !enable)
            return wasDisabled;
        window->style = enable ? (window->style & ~WS_DISABLED) : (window->style | WS_DISABLED);
    }
    // Sent after the lock is released, so the procedure may call back in.
    SendMessageA(handle, WM_ENABLE, enable != FALSE, 0);
    return wasDisabled;
}

HWND FindWindowA(LPCSTR className, LPCSTR windowName) {
    UserLock lock(userMutex());
    // A null class name matches every class; a name that finds no registered class returns null at
    // once. The first top-level window in list order that matches wins, and titles compare
    // exactly.
    auto windowClass = className ? findWindowClassLocked(className) : nullptr;
    if (className && !windowClass)
        return nullptr;
    for (auto &window : windowList()) {
        if (window->isChild() || window->destroying)
            continue;
        if (windowClass && window->windowClass != windowClass)
            continue;
        if (windowName && window->text != windowName)
            continue;
        return window->handle;
    }
    return nullptr;
}

HWND GetParent(HWND handle) {
    UserLock lock(userMutex());
    auto window = findWindowLocked(handle);
    if (!window)
        return nullptr;
    // Top-level windows report their owner.
    return window->isChild() ? window->parent : window->owner;
}

int GetWindowTextA(HWND window, LPSTR buffer, int bufferSize) {
    if (!buffer || bufferSize <= 0)
        return 0;
    // The buffer is emptied first, so it holds an empty string when the procedure copies nothing.
    buffer[0] = '\0';
    return static_cast<int>(SendMessageA(window, WM_GETTEXT, bufferSize, reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND window) { return static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0)); }

BOOL SetWindowTextA(HWND window, LPCSTR text) {
    return static_cast<BOOL>(SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)));
}

DWORD GetWindowThreadProcessId(HWND handle, LPDWORD processId) {
    auto window = findWindow(handle);
    if (!window)
        return 0;
    if (processId)
        *processId = static_cast<DWORD>(getpid());
    return window->queue->threadId;
}

LONG_PTR GetWindowLongPtrA(HWND window, int index) { return getLong<LONG_PTR>(window, index); }
LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) { return setLong<LONG_PTR>(window, index, value); }
LONG GetWindowLongA(HWND window, int index) { return getLong<LONG>(window, index); }
LONG SetWindowLongA(HWND window, int index, LONG value) { return setLong<LONG>(window, index, value); }

LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null procedure yields 0.
    return procedure ? procedure(window, message, wParam, lParam) : 0;
}
