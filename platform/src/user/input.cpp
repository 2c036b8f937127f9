/*
 * Turns pointer and key events from a display into queued window messages, and keeps the
 * process-wide input state that the Win32 calls at the end read and change. deliverMouse and
 * deliverKey take the user lock and update the cursor and the key and button bits in InputState.
 * They then pick a target window (the capture window, the menu bar, the deepest child under the
 * point, or the focus window) and post a stamped message to that window's queue. SetFocus,
 * SetCapture and ReleaseCapture change focus or capture under the lock, then send their
 * notifications after the lock's scope ends.
 */
#include "user/input.h"

#include "user/input_state.h"
#include "user/window.h"

#include <cstdlib>

namespace dzhost {
namespace {

// The subtraction is done on DWORD, so a tick count that wraps between the two presses still gives
// the small difference.
constexpr DWORD kDoubleClickMilliseconds = 500;
// The limit applies to each axis separately, so the second press must land in a 9-by-9 square
// centred on the first.
constexpr int kDoubleClickDistance = 4;

// One record for the whole process: a press on another window or with another button replaces it.
struct LastClick {
    HWND window = nullptr;
    UINT message = 0;
    DWORD time = 0;
    POINT point{};
};

LastClick &lastClickLocked() {
    static LastClick click;
    return click;
}

// Scan codes of the keys of a standard keyboard, for the key-flag word.
BYTE scanCodeOf(UINT virtualKey) {
    // Indexed by the letter's distance from 'A', with one byte for each letter from 'A' to 'Z'.
    static const char *letters = "\x1e\x30\x2e\x20\x12\x21\x22\x23\x17\x24\x25\x26\x32\x31\x18\x19\x10\x13"
                                 "\x1f\x14\x16\x2f\x11\x2d\x15\x2c";
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return static_cast<BYTE>(letters[virtualKey - 'A']);
    // Example: '3' gives 0x02 + 2 = 0x04. '0' comes after '9' on the keyboard but not in ASCII, so
    // the switch handles it.
    if (virtualKey >= '1' && virtualKey <= '9')
        return static_cast<BYTE>(0x02 + virtualKey - '1');
    if (virtualKey >= VK_F1 && virtualKey <= VK_F10)
        return static_cast<BYTE>(0x3B + virtualKey - VK_F1);
    switch (virtualKey) {
    case '0': return 0x0B;
    case VK_ESCAPE: return 0x01;
    case VK_BACK: return 0x0E;
    case VK_TAB: return 0x0F;
    case VK_RETURN: return 0x1C;
    case VK_CONTROL: return 0x1D;
    case VK_SHIFT: return 0x2A;
    case VK_MENU: return 0x38;
    case VK_SPACE: return 0x39;
    case VK_CAPITAL: return 0x3A;
    case VK_F11: return 0x57;
    case VK_F12: return 0x58;
    case VK_NUMLOCK: return 0x45;
    // A navigation key and the keypad digit on the same key share a scan code; isExtendedKey sets
    // bit 24 to tell them apart.
    case VK_HOME: case VK_NUMPAD7: return 0x47;
    case VK_UP: case VK_NUMPAD8: return 0x48;
    case VK_PRIOR: case VK_NUMPAD9: return 0x49;
    case VK_SUBTRACT: return 0x4A;
    case VK_LEFT: case VK_NUMPAD4: return 0x4B;
    case VK_NUMPAD5: return 0x4C;
    case VK_RIGHT: case VK_NUMPAD6: return 0x4D;
    case VK_ADD: return 0x4E;
    case VK_END: case VK_NUMPAD1: return 0x4F;
    case VK_DOWN: case VK_NUMPAD2: return 0x50;
    case VK_NEXT: case VK_NUMPAD3: return 0x51;
    case VK_INSERT: case VK_NUMPAD0: return 0x52;
    case VK_DELETE: case VK_DECIMAL: return 0x53;
    default: return 0;
    }
}

// The navigation block beside the numeric keypad sends extended scan codes.
bool isExtendedKey(UINT virtualKey) {
    return (virtualKey >= VK_PRIOR && virtualKey <= VK_DOWN) || virtualKey == VK_INSERT ||
           virtualKey == VK_DELETE || virtualKey == VK_DIVIDE;
}

bool isDown(BYTE state) { return (state & 0x80) != 0; }

WPARAM mouseKeyFlagsLocked() {
    const BYTE *keys = inputStateLocked().keys;
    WPARAM flags = 0;
    if (isDown(keys[VK_LBUTTON]))
        flags |= MK_LBUTTON;
    if (isDown(keys[VK_RBUTTON]))
        flags |= MK_RBUTTON;
    if (isDown(keys[VK_MBUTTON]))
        flags |= MK_MBUTTON;
    if (isDown(keys[VK_SHIFT]))
        flags |= MK_SHIFT;
    if (isDown(keys[VK_CONTROL]))
        flags |= MK_CONTROL;
    return flags;
}

void updateButtonLocked(UINT message) {
    BYTE *keys = inputStateLocked().keys;
    switch (message) {
    case WM_LBUTTONDOWN: keys[VK_LBUTTON] |= 0x80; break;
    case WM_LBUTTONUP: keys[VK_LBUTTON] &= ~0x80; break;
    case WM_RBUTTONDOWN: keys[VK_RBUTTON] |= 0x80; break;
    case WM_RBUTTONUP: keys[VK_RBUTTON] &= ~0x80; break;
    case WM_MBUTTONDOWN: keys[VK_MBUTTON] |= 0x80; break;
    case WM_MBUTTONUP: keys[VK_MBUTTON] &= ~0x80; break;
    default: break;
    }
}

bool isButtonDown(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

// A second press of the same button, soon and near the first, on a window whose class asks for it.
UINT doubleClickOrSameLocked(const Window &window, UINT message, const MSG &stamped, POINT screen) {
    LastClick &last = lastClickLocked();
    if (!isButtonDown(message))
        return message;
    // Only a window whose class has CS_DBLCLKS gets double clicks; a window without a class gets
    // none.
    bool wanted = window.windowClass && (window.windowClass->style & CS_DBLCLKS);
    // Example: a left press at screen (100, 50) at time 1000, then another on the same window at
    // (103, 52) at 1400. Since 400 <= 500 and both offsets are <= 4, this is a double click.
    bool isDouble = wanted && last.window == window.handle && last.message == message &&
                    stamped.time - last.time <= kDoubleClickMilliseconds &&
                    std::abs(last.point.x - screen.x) <= kDoubleClickDistance &&
                    std::abs(last.point.y - screen.y) <= kDoubleClickDistance;
    if (isDouble) {
        // Clearing the record makes a third quick press start a new pair instead of giving a
        // second double click.
        last = LastClick{};
        // Each button's double-click message sits the same distance above its press message, for
        // left, right and middle alike.
        return message + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN);
    }
    last = LastClick{window.handle, message, stamped.time, screen};
    return message;
}

// The deepest visible child of `window` under the screen point, or `window` itself; children
// that let the mouse through (statics, group boxes) are passed over.
std::shared_ptr<Window> windowAtLocked(const std::shared_ptr<Window> &window, POINT screen) {
    // The first child in windowList order that contains the point wins, and its own children are
    // searched next.
    for (auto &child : windowList()) {
        if (!child->isChild() || child->parent != window->handle || !child->visible || child->destroying ||
            child->mouseTransparent)
            continue;
        POINT origin = clientOriginLocked(*child);
        RECT area{origin.x, origin.y, origin.x + child->width(), origin.y + child->height()};
        if (PtInRect(&area, screen))
            return windowAtLocked(child, screen);
    }
    return window;
}

// Whether a screen point lies on the menu bar of the top-level window.
bool onMenuBarLocked(const Window &top, POINT screen) {
    POINT corner = windowOriginLocked(top);
    // With nonClientTop 0 the rectangle is empty and no point lies on it.
    RECT bar{corner.x, corner.y, corner.x + top.width(), corner.y + top.nonClientTop};
    return PtInRect(&bar, screen) != FALSE;
}

bool isDescendantOrSelfLocked(HWND candidate, HWND ancestor) {
    // Walks up the parents until a handle names no window; the starting window counts as matching
    // itself.
    for (auto window = findWindowLocked(candidate); window; window = findWindowLocked(window->parent))
        if (window->handle == ancestor)
            return true;
    return false;
}

} // namespace

InputState &inputStateLocked() {
    static InputState state;
    return state;
}

void forgetWindowLocked(HWND window) {
    InputState &state = inputStateLocked();
    if (state.focus == window)
        state.focus = nullptr;
    if (state.capture == window)
        state.capture = nullptr;
    if (state.foreground == window)
        state.foreground = nullptr;
}

bool deliverMouse(HWND handle, UINT message, POINT client) {
    UserLock lock(userMutex());
    auto window = findWindowLocked(handle);
    if (!window)
        return false;
    InputState &state = inputStateLocked();
    POINT origin = clientOriginLocked(*window);
    POINT screen{client.x + origin.x, client.y + origin.y};
    // The cursor moves even when the event is then dropped.
    state.cursor = screen;
    // Capture comes ahead of the menu bar and the child lookup; the client point is recomputed
    // against it below, so it may lie outside its client area.
    if (auto capture = findWindowLocked(state.capture)) {
        window = capture;
    } else if (auto top = topLevelOfLocked(window); onMenuBarLocked(*top, screen)) {
        // The bar is the window system's: a press there opens its menu, nothing reaches the client.
        updateButtonLocked(message);
        // Only a left press on an enabled window posts anything. lParam carries the screen point,
        // which menuBarMessage reads back as screen coordinates.
        if (message == WM_LBUTTONDOWN && !(top->style & WS_DISABLED))
            postToQueueLocked(*top->queue,
                              QueuedMessage(stampedMessageLocked(top->handle, WM_NCLBUTTONDOWN, HTMENU,
                                                                 MAKELPARAM(screen.x, screen.y))));
        return true;
    } else {
        // A disabled target drops the event before updateButtonLocked runs, so a press on it
        // leaves the button up.
        window = windowAtLocked(window, screen);
        if (window->style & WS_DISABLED)
            return false; // a disabled window takes no input
    }
    POINT targetOrigin = clientOriginLocked(*window);
    // Example: screen point (150, 90) with a target client origin of (100, 60) gives client point
    // (50, 30).
    client = POINT{screen.x - targetOrigin.x, screen.y - targetOrigin.y};
    // Updating the buttons before reading the flags means a left press carries MK_LBUTTON and a
    // left release does not.
    updateButtonLocked(message);
    MSG msg = stampedMessageLocked(window->handle, message, mouseKeyFlagsLocked(), MAKELPARAM(client.x, client.y));
    // The message is stamped first because the double-click test needs msg.time; wParam and lParam
    // stay as they were for the press.
    msg.message = doubleClickOrSameLocked(*window, message, msg, screen);
    postToQueueLocked(*window->queue, QueuedMessage(msg));
    return true;
}

bool deliverKey(HWND handle, UINT virtualKey, bool down, int character) {
    UserLock lock(userMutex());
    auto window = findWindowLocked(handle);
    // A code above 0xFF would index past the 256-byte key table.
    if (!window || virtualKey > 0xFF)
        return false;
    InputState &state = inputStateLocked();
    auto top = topLevelOfLocked(window);
    // The focus window is used only when it lies inside this top-level window; otherwise the key
    // goes to `window` itself.
    if (state.focus && isDescendantOrSelfLocked(state.focus, top->handle))
        window = findWindowLocked(state.focus);
    if (!window || (window->style & WS_DISABLED))
        return false;

    BYTE &key = state.keys[virtualKey];
    bool wasDown = isDown(key);
    // The toggle bit flips only on a fresh press, so an auto-repeat of Caps Lock does not flip it
    // again.
    if (down && !wasDown && (virtualKey == VK_CAPITAL || virtualKey == VK_NUMLOCK))
        key ^= 0x01;
    // The state is written before Alt is read below, so pressing Alt itself sets bit 29 and
    // releasing Alt does not.
    key = down ? (key | 0x80) : (key & ~0x80);

    bool alt = isDown(state.keys[VK_MENU]);
    // Repeat count 1 goes in bits 0 to 15 and the scan code in bits 16 to 23, the Win32 lParam
    // layout for key messages.
    DWORD flags = 1u | (DWORD(scanCodeOf(virtualKey)) << 16);
    if (isExtendedKey(virtualKey))
        flags |= 1u << 24;
    if (alt)
        flags |= 1u << 29;
    if (!down || wasDown)
        flags |= 1u << 30;
    if (!down)
        flags |= 1u << 31;
    // When Alt is released, alt is already false, but the VK_MENU check keeps the message a
    // WM_SYSKEYUP.
    bool system = alt || virtualKey == VK_MENU || virtualKey == VK_F10;
    UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    QueuedMessage queued(stampedMessageLocked(window->handle, message, virtualKey, static_cast<LPARAM>(flags)));
    queued.character = character;
    postToQueueLocked(*window->queue, std::move(queued));
    return true;
}

POINT clientPointOfWindowPoint(HWND handle, POINT windowPoint) {
    UserLock lock(userMutex());
    auto window = findWindowLocked(handle);
    // Example: with a 20-pixel bar, window point (5, 10) gives client point (5, -10). An unknown
    // window leaves the point as it is.
    return POINT{windowPoint.x, windowPoint.y - (window ? window->nonClientTop : 0)};
}

void syncModifierKeys(bool shift, bool control) {
    UserLock lock(userMutex());
    BYTE *keys = inputStateLocked().keys;
    // Only the down bit changes; each key keeps its toggle bit.
    keys[VK_SHIFT] = shift ? (keys[VK_SHIFT] | 0x80) : (keys[VK_SHIFT] & ~0x80);
    keys[VK_CONTROL] = control ? (keys[VK_CONTROL] | 0x80) : (keys[VK_CONTROL] & ~0x80);
}

} // namespace dzhost

using namespace dzhost;

HWND SetFocus(HWND handle) {
    HWND previous;
    {
        UserLock lock(userMutex());
        // A null handle clears the focus; an unknown handle fails and changes nothing.
        if (handle && !findWindowLocked(handle))
            return nullptr;
        previous = inputStateLocked().focus;
        if (previous == handle)
            return previous;
        inputStateLocked().focus = handle;
    }
    // The messages go out after the lock's scope ends, because the window procedures they reach
    // may call GetFocus, which takes the user lock.
    if (previous)
        SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handle), 0);
    // The old window may have moved the focus on while it lost it: then that move stands.
    if (handle && GetFocus() == handle)
        SendMessageA(handle, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND GetFocus(void) {
    UserLock lock(userMutex());
    return inputStateLocked().focus;
}

HWND SetCapture(HWND handle) {
    HWND previous;
    {
        UserLock lock(userMutex());
        if (!findWindowLocked(handle))
            return nullptr;
        previous = inputStateLocked().capture;
        inputStateLocked().capture = handle;
    }
    // Capturing again with the same window sends no WM_CAPTURECHANGED.
    if (previous && previous != handle)
        SendMessageA(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(handle));
    return previous;
}

BOOL ReleaseCapture(void) {
    HWND previous;
    {
        UserLock lock(userMutex());
        previous = inputStateLocked().capture;
        inputStateLocked().capture = nullptr;
    }
    if (previous)
        SendMessageA(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture(void) {
    UserLock lock(userMutex());
    return inputStateLocked().capture;
}

SHORT GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 0xFF)
        return 0;
    UserLock lock(userMutex());
    BYTE key = inputStateLocked().keys[virtualKey];
    // A key that is down gives 0x8000, making the SHORT negative. Example: Caps Lock held and
    // toggled on gives 0x8001.
    return static_cast<SHORT>((isDown(key) ? 0x8000 : 0) | (key & 0x01));
}

SHORT GetAsyncKeyState(int virtualKey) { return static_cast<SHORT>(GetKeyState(virtualKey) & 0x8000); }

BOOL GetCursorPos(LPPOINT point) {
    if (!point)
        return FALSE;
    UserLock lock(userMutex());
    *point = inputStateLocked().cursor;
    return TRUE;
}
