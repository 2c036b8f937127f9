// X11 input: the user's pointer and keys, given through XTEST, arrive as the window system's
// messages with the OS's virtual keys, flags, points and characters.
#include "xvfb_fixture.h"

#include <X11/keysym.h>

namespace {

// Bit 30 of a key message's lParam is set when the key was already down before the message.
constexpr LPARAM kPreviousStateBit = LPARAM(1) << 30;

// Each test drives a single visible window that has the X keyboard focus and reads its recorded
// messages.
class X11InputTest : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        window_ = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100, nullptr, "input");
        ASSERT_NE(window_, nullptr);
        xWindow_ = viewableXWindow("input");
        ASSERT_NE(xWindow_, 0u);
        // Without the X focus, key events would not reach this window.
        ASSERT_TRUE(focus(window_, xWindow_));
        // Lets the first paint finish, so its messages are gone before the records are cleared.
        pumpUntil([&] { return !GetUpdateRect(window_, nullptr, FALSE); });
        clearRecords();
    }

    // Taps the key (with Shift held when asked) and waits for its WM_KEYUP.
    void type(KeySym symbol, bool shifted) {
        if (shifted)
            key(XK_Shift_L, true);
        tap(symbol);
        if (shifted)
            key(XK_Shift_L, false);
        // With Shift, both Shift and the key send WM_KEYUP, so two are awaited.
        UINT ups = shifted ? 2 : 1;
        ASSERT_TRUE(pumpUntil([&] { return recordedOf(window_, WM_KEYUP).size() >= ups; }));
    }

    // The virtual keys of the WM_KEYDOWN messages other than Shift, and the characters of WM_CHAR.
    std::vector<WPARAM> keysDown() {
        std::vector<WPARAM> keys;
        for (const RecordedMessage &record : recordedOf(window_, WM_KEYDOWN))
            if (record.wParam != VK_SHIFT)
                keys.push_back(record.wParam);
        return keys;
    }
    std::vector<WPARAM> characters() {
        std::vector<WPARAM> typed;
        for (const RecordedMessage &record : recordedOf(window_, WM_CHAR))
            typed.push_back(record.wParam);
        return typed;
    }

    bool numLockOn() {
        XWindow root, child;
        int rootX, rootY, x, y;
        unsigned mask = 0;
        // The mask carries the server's lock modifiers as well as the buttons, so it reads NumLock
        // without any key being pressed.
        XQueryPointer(x_, DefaultRootWindow(x_), &root, &child, &rootX, &rootY, &x, &y, &mask);
        return (mask & Mod2Mask) != 0; // NumLock's modifier in the server's keymap
    }

    HWND window_ = nullptr;
    XWindow xWindow_ = 0;
};

TEST_F(X11InputTest, ButtonsArriveAtClientPointsWithTheirFlags) {
    struct Case {
        unsigned button;
        UINT down, up;
        WPARAM flag;
    };
    const Case cases[] = {
        {Button1, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON},
        {Button2, WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON},
        {Button3, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON},
    };
    // Screen point (10 + x, 60) is client point (x, 40): the first case clicks screen (40, 60) and
    // expects MAKELPARAM(30, 40).
    int x = 30;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        clearRecords();
        moveTo(10 + x, 20 + 40); // the window's client area starts at (10, 20)
        button(c.button, true);
        button(c.button, false);
        ASSERT_TRUE(pumpUntil([&] { return !recordedOf(window_, c.up).empty(); }));
        ASSERT_FALSE(recordedOf(window_, WM_MOUSEMOVE).empty());
        EXPECT_EQ(recordedOf(window_, WM_MOUSEMOVE).back().lParam, MAKELPARAM(x, 40));
        ASSERT_EQ(recordedOf(window_, c.down).size(), 1u);
        RecordedMessage down = recordedOf(window_, c.down).front();
        EXPECT_EQ(down.lParam, MAKELPARAM(x, 40));
        // While the button is held its own flag is set; at release no button or modifier is down,
        // so WM_*UP carries 0.
        EXPECT_EQ(down.wParam, c.flag);
        EXPECT_EQ(recordedOf(window_, c.up).front().wParam, 0u);
        // The presses land at x = 30, 50 and 70.
        x += 20; // far enough that the next press is no double click
    }
}

TEST_F(X11InputTest, WheelIsIgnored) {
    moveTo(50, 50);
    // X buttons 4 and 5 are the wheel's up and down steps.
    button(4, true);
    button(4, false);
    button(5, true);
    button(5, false);
    // Waits until the wheel's events have been handled, so the empty result below is not just
    // input that has yet to arrive.
    ASSERT_TRUE(syncWithServer(window_));
    std::vector<UINT> buttons = received(window_, {WM_LBUTTONDOWN, WM_MBUTTONDOWN, WM_RBUTTONDOWN, WM_LBUTTONUP,
                                                   WM_MBUTTONUP, WM_RBUTTONUP});
    EXPECT_TRUE(buttons.empty());
}

// Shift held gives MK_SHIFT whether the window saw the key (it has the keyboard) or not
// (the keyboard goes nowhere): the pointer event's own state says so.
TEST_F(X11InputTest, ShiftHeldGivesMkShift) {
    for (bool windowHasKeyboard : {true, false}) {
        SCOPED_TRACE(windowHasKeyboard);
        if (!windowHasKeyboard) {
            // Focus is never restored, so the case with the keyboard must run first.
            XSetInputFocus(x_, None, RevertToNone, CurrentTime);
            XSync(x_, False);
        }
        clearRecords();
        moveTo(60, 60);
        key(XK_Shift_L, true);
        button(Button1, true);
        button(Button1, false);
        key(XK_Shift_L, false);
        ASSERT_TRUE(pumpUntil([&] { return !recordedOf(window_, WM_LBUTTONUP).empty(); }));
        EXPECT_EQ(recordedOf(window_, WM_LBUTTONDOWN).front().wParam, WPARAM(MK_LBUTTON | MK_SHIFT));
        // The second click, at a different point and without Shift, checks that MK_SHIFT does not
        // linger once Shift is up.
        moveTo(70, 60);
        button(Button1, true);
        button(Button1, false);
        ASSERT_TRUE(pumpUntil([&] { return recordedOf(window_, WM_LBUTTONUP).size() == 2; }));
        EXPECT_EQ(recordedOf(window_, WM_LBUTTONDOWN).back().wParam, WPARAM(MK_LBUTTON));
        // The high bit of GetKeyState is set while the key is down; Shift must read as up after
        // its release.
        EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
    }
}

TEST_F(X11InputTest, KeysArriveAsVirtualKeysAndCharacters) {
    // An all-ones value that no case uses as a character.
    constexpr WPARAM none = ~WPARAM(0);
    struct Case {
        KeySym symbol;
        bool shifted;
        WPARAM virtualKey;
        WPARAM character; // `none`: no WM_CHAR
    };
    const Case cases[] = {
        {XK_a, false, 'A', 'a'},
        {XK_a, true, 'A', 'A'},
        {XK_5, false, '5', '5'},
        {XK_5, true, '5', '%'},
        {XK_space, false, VK_SPACE, ' '},
        {XK_Return, false, VK_RETURN, '\r'},
        {XK_Escape, false, VK_ESCAPE, 0x1B},
        {XK_BackSpace, false, VK_BACK, '\b'},
        {XK_Tab, false, VK_TAB, '\t'},
        {XK_comma, false, VK_OEM_COMMA, ','},
        {XK_slash, true, VK_OEM_2, '?'},
        {XK_Left, false, VK_LEFT, none},
        {XK_Up, false, VK_UP, none},
        {XK_Right, false, VK_RIGHT, none},
        {XK_Down, false, VK_DOWN, none},
        {XK_Prior, false, VK_PRIOR, none},
        {XK_Next, false, VK_NEXT, none},
        {XK_Home, false, VK_HOME, none},
        {XK_End, false, VK_END, none},
        {XK_Insert, false, VK_INSERT, none},
        {XK_Delete, false, VK_DELETE, none},
        {XK_F1, false, VK_F1, none},
        {XK_F12, false, VK_F12, none},
        {XK_KP_Add, false, VK_ADD, '+'},
        {XK_KP_Multiply, false, VK_MULTIPLY, '*'},
    };
    for (const Case &c : cases) {
        // The trace reads like "5 with Shift".
        SCOPED_TRACE(XKeysymToString(c.symbol) + std::string(c.shifted ? " with Shift" : ""));
        clearRecords();
        type(c.symbol, c.shifted);
        EXPECT_EQ(keysDown(), std::vector<WPARAM>{c.virtualKey});
        // For example XK_5 with Shift gives the key '5' and the character '%'; arrows and function
        // keys give no WM_CHAR at all.
        EXPECT_EQ(characters(), c.character == none ? std::vector<WPARAM>{} : std::vector<WPARAM>{c.character});
    }
}

TEST_F(X11InputTest, ModifierKeysAreTheirVirtualKeys) {
    struct Case {
        KeySym symbol;
        WPARAM virtualKey;
        UINT downMessage;
    };
    const Case cases[] = {
        {XK_Shift_L, VK_SHIFT, WM_KEYDOWN},
        {XK_Shift_R, VK_SHIFT, WM_KEYDOWN},
        {XK_Control_L, VK_CONTROL, WM_KEYDOWN},
        {XK_Alt_L, VK_MENU, WM_SYSKEYDOWN},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(XKeysymToString(c.symbol));
        clearRecords();
        tap(c.symbol);
        // Alt sends the system key messages, so its release is WM_SYSKEYUP; the others release
        // with WM_KEYUP.
        UINT upMessage = c.downMessage == WM_KEYDOWN ? WM_KEYUP : WM_SYSKEYUP;
        ASSERT_TRUE(pumpUntil([&] { return !recordedOf(window_, upMessage).empty(); }));
        ASSERT_EQ(recordedOf(window_, c.downMessage).size(), 1u);
        EXPECT_EQ(recordedOf(window_, c.downMessage).front().wParam, c.virtualKey);
    }
}

// The keypad is known by position: with NumLock the key types its digit, without it none,
// and either way it is VK_NUMPAD4.
TEST_F(X11InputTest, KeypadFourIsNumpadFourWhateverNumLock) {
    for (bool numLock : {true, false}) {
        SCOPED_TRACE(numLock ? "NumLock on" : "NumLock off");
        // NumLock is tapped only when its state differs; the first case may or may not tap it,
        // depending on the server's state at start.
        if (numLockOn() != numLock)
            tap(XK_Num_Lock);
        // The server's modifier state changes a little after the tap, so it is polled.
        ASSERT_TRUE(waitUntil([&] { return numLockOn() == numLock; }));
        ASSERT_TRUE(syncWithServer(window_)); // NumLock's own key messages are behind
        clearRecords();
        type(XK_KP_4, false);
        EXPECT_EQ(keysDown(), std::vector<WPARAM>{VK_NUMPAD4});
        EXPECT_EQ(characters(), numLock ? std::vector<WPARAM>{'4'} : std::vector<WPARAM>{});
    }
}

// The server repeats a held key as release-press pairs; the window sees WM_KEYDOWN again and
// again with the previous-state bit, and one WM_KEYUP at the end.
TEST_F(X11InputTest, AutoRepeatIsRepeatedKeyDown) {
    // Repeat starts 100 ms after the press and then comes every 30 ms.
    XkbSetAutoRepeatRate(x_, XkbUseCoreKbd, 100, 30);
    key(XK_a, true);
    // The result is kept and the key released first, so a failed assertion cannot leave 'a' held
    // down.
    bool repeated = pumpUntil([&] { return recordedOf(window_, WM_KEYDOWN).size() >= 3; });
    key(XK_a, false);
    ASSERT_TRUE(repeated);
    ASSERT_TRUE(pumpUntil([&] { return !recordedOf(window_, WM_KEYUP).empty(); }));
    std::vector<RecordedMessage> keys;
    for (const RecordedMessage &record : recorded())
        if (record.message == WM_KEYDOWN || record.message == WM_KEYUP)
            keys.push_back(record);
    // At least the first press, two repeats and the release.
    ASSERT_GE(keys.size(), 4u);
    EXPECT_EQ(keys.front().lParam & kPreviousStateBit, 0);
    // Everything between the first message and the last is a repeated WM_KEYDOWN with bit 30 set;
    // the server's release halves of the pairs give no WM_KEYUP.
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        EXPECT_EQ(keys[i].message, UINT(WM_KEYDOWN));
        EXPECT_NE(keys[i].lParam & kPreviousStateBit, 0);
    }
    EXPECT_EQ(keys.back().message, UINT(WM_KEYUP));
    // Each WM_KEYDOWN, repeats included, types one character.
    EXPECT_EQ(recordedOf(window_, WM_CHAR).size(), recordedOf(window_, WM_KEYDOWN).size());
}

} // namespace
