/*
 * Exercises the window message queue through the WindowTest fixture. It covers the order of
 * posted, quit and paint messages, filters by window and by range, peeking without removing,
 * dispatch, key translation, injected keys and mouse input, capture and focus. The drain helper
 * empties the queue through PeekMessageA with an optional filter and returns the message numbers
 * it took. Most tests call it first, so messages left over from creating the window cannot reach
 * their checks. Input enters through dzhostInjectKey and dzhostInjectMouse, and the handler and
 * received-message records come from the fixture.
 */
#include "window_fixture.h"

#include <host_test.h>

namespace {

using Messages = WindowTest;

// With PM_REMOVE, each matching message is taken off the queue while non-matching ones stay. A
// filtered drain followed by a plain drain() therefore clears everything.
std::vector<UINT> drain(HWND filter = nullptr, UINT low = 0, UINT high = 0) {
    std::vector<UINT> taken;
    MSG msg;
    while (PeekMessageA(&msg, filter, low, high, PM_REMOVE))
        taken.push_back(msg.message);
    return taken;
}

TEST_F(Messages, PostedMessagesComeInOrderThenQuitThenPaint) {
    HWND window = makeWindow();
    drain();
    // Marks the client area for repaint. WM_PAINT is not posted but produced when nothing else is
    // queued.
    InvalidateRect(window, nullptr, FALSE);
    PostMessageA(window, WM_USER + 1, 0, 0);
    PostQuitMessage(7);
    PostMessageA(window, WM_USER + 2, 0, 0);
    PostMessageA(nullptr, WM_USER + 3, 0, 0);

    MSG msg;
    std::vector<UINT> order;
    // GetMessageA returns 0 on WM_QUIT, ending the loop with the quit in msg. Messages posted
    // after the quit still arrive before it. The WM_PAINT branch would stop a repeated paint, but
    // the expected order shows none comes before the quit.
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        order.push_back(msg.message);
        if (msg.message == WM_PAINT)
            ValidateRect(window, nullptr);
    }
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_USER + 3}));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_EQ(drain(), (std::vector<UINT>{WM_PAINT})); // the paint waits behind the quit
}

TEST_F(Messages, FiltersSelectByRangeAndWindow) {
    HWND first = makeWindow(0);
    HWND second = makeWindow(0);
    drain();
    struct Post {
        HWND window;
        UINT message;
    } posts[] = {{first, WM_USER + 1}, {second, WM_USER + 2}, {nullptr, WM_USER + 3}, {first, WM_APP}};
    struct Case {
        const char *name;
        HWND filter;
        UINT low, high;
        std::vector<UINT> expected;
    } cases[] = {
        {"all", nullptr, 0, 0, {WM_USER + 1, WM_USER + 2, WM_USER + 3, WM_APP}},
        {"range", nullptr, WM_USER + 2, WM_USER + 3, {WM_USER + 2, WM_USER + 3}},
        {"window", first, 0, 0, {WM_USER + 1, WM_APP}},
        {"window and range", first, WM_APP, WM_APP, {WM_APP}},
        {"thread messages only", reinterpret_cast<HWND>(-1), 0, 0, {WM_USER + 3}},
    };
    for (auto &c : cases) {
        // Each case reposts all four messages, drains with its own filter, then clears the rest so
        // no case sees another's leftovers.
        for (auto &post : posts)
            PostMessageA(post.window, post.message, 0, 0);
        EXPECT_EQ(drain(c.filter, c.low, c.high), c.expected) << c.name;
        drain();
    }
}

TEST_F(Messages, PeekWithoutRemovingLeavesTheMessage) {
    MSG msg;
    PostMessageA(nullptr, WM_USER, 1, 2);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
    EXPECT_EQ(msg.wParam, 1u);
    EXPECT_EQ(msg.lParam, 2);
    EXPECT_EQ(drain(), (std::vector<UINT>{WM_USER}));
    // After the PM_REMOVE drain, a PM_NOREMOVE peek finds nothing.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(Messages, QuitPassesEveryRangeFilter) {
    PostMessageA(nullptr, WM_USER, 0, 0);
    PostQuitMessage(3);
    MSG msg;
    // The WM_PAINT-only range excludes WM_USER, yet the quit still passes. GetMessageA returns 0
    // with exit code 3, and the WM_USER stays queued.
    EXPECT_EQ(GetMessageA(&msg, nullptr, WM_PAINT, WM_PAINT), 0);
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_EQ(drain(), (std::vector<UINT>{WM_USER}));
}

TEST_F(Messages, GetMessageRefusesAnInvalidWindowFilter) {
    HWND window = makeWindow(0);
    DestroyWindow(window);
    MSG msg;
    // A destroyed window used as the filter makes GetMessageA return -1 instead of waiting.
    EXPECT_EQ(GetMessageA(&msg, window, 0, 0), -1);
}

TEST_F(Messages, PostingToADestroyedWindowFails) {
    HWND window = makeWindow(0);
    DestroyWindow(window);
    EXPECT_FALSE(PostMessageA(window, WM_USER, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(PostThreadMessageA(0xFFFFFF, WM_USER, 0, 0));
}

TEST_F(Messages, DispatchCallsTheWindowProcedure) {
    HWND window = makeWindow(0);
    // Returns wParam * 2, so the posted 21 comes back as 42 through DispatchMessageA. This shows
    // the procedure's result is passed back.
    setHandler([](HWND, UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        return message == WM_USER ? wParam * 2 : 0;
    });
    PostMessageA(window, WM_USER, 21, 0);
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(DispatchMessageA(&msg), 42);
    EXPECT_EQ(msg.hwnd, window);
}

TEST_F(Messages, TranslatedCharacterIsTheNextMessage) {
    HWND window = makeWindow(0);
    drain();
    struct Case {
        UINT key;
        bool shift;
        std::vector<UINT> expected;
        // The WM_CHAR wParam, left at 0 when no WM_CHAR arrives.
        WPARAM character;
    } cases[] = {
        {'A', false, {WM_KEYDOWN, WM_CHAR, WM_USER, WM_KEYUP}, 'a'},
        {'A', true, {WM_KEYDOWN, WM_CHAR, WM_USER, WM_KEYUP}, 'A'},
        {'7', true, {WM_KEYDOWN, WM_CHAR, WM_USER, WM_KEYUP}, '&'},
        {VK_NUMPAD4, false, {WM_KEYDOWN, WM_CHAR, WM_USER, WM_KEYUP}, '4'},
        {VK_LEFT, false, {WM_KEYDOWN, WM_USER, WM_KEYUP}, 0},
    };
    for (auto &c : cases) {
        if (c.shift)
            dzhostInjectKey(window, VK_SHIFT, TRUE);
        drain();
        dzhostInjectKey(window, c.key, TRUE);
        PostMessageA(window, WM_USER, 0, 0);
        dzhostInjectKey(window, c.key, FALSE);
        std::vector<UINT> order;
        WPARAM character = 0;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            order.push_back(msg.message);
            if (msg.message == WM_CHAR)
                character = msg.wParam;
            // Translating the WM_KEYDOWN queues its WM_CHAR next, ahead of the WM_USER posted
            // earlier. VK_LEFT yields no character, so WM_USER follows its keydown directly.
            TranslateMessage(&msg);
        }
        EXPECT_EQ(order, c.expected) << c.key;
        EXPECT_EQ(character, c.character) << c.key;
        // Shift is released and drained so the next case starts with no modifier.
        if (c.shift)
            dzhostInjectKey(window, VK_SHIFT, FALSE);
        drain();
    }
}

TEST_F(Messages, KeyFlagWordCarriesRepeatAndTransition) {
    HWND window = makeWindow(0);
    drain();
    dzhostInjectKey(window, 'Q', TRUE);
    dzhostInjectKey(window, 'Q', TRUE); // held: auto-repeat
    dzhostInjectKey(window, 'Q', FALSE);
    std::vector<LPARAM> flags;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        flags.push_back(msg.lParam);
    ASSERT_EQ(flags.size(), 3u);
    // Low word: repeat count 1. Bits 16 to 23: scan code. Bit 30: previous key state. Bit 31:
    // transition. That gives 0 for a fresh press, 1 for a repeat (already down), and 3 for the
    // release.
    EXPECT_EQ(flags[0] & 0xFFFF, 1);
    EXPECT_EQ((flags[0] >> 16) & 0xFF, 0x10); // scan code of Q
    EXPECT_EQ((flags[0] >> 30) & 3, 0);       // was up, goes down
    EXPECT_EQ((flags[1] >> 30) & 3, 1);       // was down already
    EXPECT_EQ((flags[2] >> 30) & 3, 3);       // goes up
    // After the release, the down bit of GetKeyState is clear.
    EXPECT_EQ(GetKeyState('Q') & 0x8000, 0);
}

TEST_F(Messages, MouseMessagesCarryButtonsModifiersAndThePoint) {
    HWND window = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    drain();
    // Control is held across the mouse events, so each carries MK_CONTROL in wParam.
    dzhostInjectKey(window, VK_CONTROL, TRUE);
    dzhostInjectMouse(window, WM_LBUTTONDOWN, 30, 40);
    dzhostInjectMouse(window, WM_MOUSEMOVE, 31, 45);
    dzhostInjectMouse(window, WM_LBUTTONUP, 31, 45);
    dzhostInjectKey(window, VK_CONTROL, FALSE);
    std::vector<MSG> mouse;
    MSG msg;
    // The mouse range leaves the Control key messages out of the list.
    while (PeekMessageA(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE))
        mouse.push_back(msg);
    ASSERT_EQ(mouse.size(), 3u);
    // The down event carries MK_LBUTTON | MK_CONTROL. After the button goes up, only MK_CONTROL
    // remains. lParam holds client coordinates and pt holds screen coordinates.
    EXPECT_EQ(mouse[0].wParam, static_cast<WPARAM>(MK_LBUTTON | MK_CONTROL));
    EXPECT_EQ(GET_X_LPARAM(mouse[1].lParam), 31);
    EXPECT_EQ(GET_Y_LPARAM(mouse[1].lParam), 45);
    EXPECT_EQ(mouse[2].wParam, static_cast<WPARAM>(MK_CONTROL));
    EXPECT_EQ(mouse[0].pt.x, 10 + 30); // screen point: the window sits at (10, 20)
    EXPECT_EQ(mouse[0].pt.y, 20 + 40);
}

TEST_F(Messages, DoubleClicksOnlyForClassesThatAskForThem) {
    WNDCLASSA windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = "HostTestDoubleClicks";
    RegisterClassA(&windowClass);
    HWND asks = CreateWindowExA(0, "HostTestDoubleClicks", "", WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                nullptr, nullptr);
    HWND plain = makeWindow();
    // Two right clicks on each window. With CS_DBLCLKS the second press becomes WM_RBUTTONDBLCLK;
    // without it, the second press is a plain WM_RBUTTONDOWN.
    for (auto [window, second] :
         {std::pair{asks, UINT(WM_RBUTTONDBLCLK)}, std::pair{plain, UINT(WM_RBUTTONDOWN)}}) {
        drain();
        for (int i = 0; i < 2; ++i) {
            dzhostInjectMouse(window, WM_RBUTTONDOWN, 5, 5);
            dzhostInjectMouse(window, WM_RBUTTONUP, 5, 5);
        }
        EXPECT_EQ(drain(nullptr, WM_MOUSEFIRST, WM_MOUSELAST),
                  (std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP, second, WM_RBUTTONUP}));
    }
    DestroyWindow(asks);
}

TEST_F(Messages, CaptureRedirectsTheMouse) {
    HWND captor = makeWindow();
    HWND other = makeWindow();
    drain();
    // SetCapture returns the previous captor, and there is none yet.
    EXPECT_EQ(SetCapture(captor), nullptr);
    // The move is aimed at other but delivered to captor while capture is held.
    dzhostInjectMouse(other, WM_MOUSEMOVE, 1, 1);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, captor);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    // After ReleaseCapture, the same move goes to other.
    dzhostInjectMouse(other, WM_MOUSEMOVE, 1, 1);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, other);
}

TEST_F(Messages, FocusChangesAreAnnounced) {
    HWND first = makeWindow();
    HWND second = makeWindow();
    SetFocus(first);
    // Cleared after the first SetFocus, so only the second change is recorded.
    clearRecords();
    // SetFocus returns the window that lost focus. The recorded order shows WM_KILLFOCUS before
    // WM_SETFOCUS.
    EXPECT_EQ(SetFocus(second), first);
    EXPECT_EQ(GetFocus(), second);
    EXPECT_EQ(received(nullptr, {WM_KILLFOCUS, WM_SETFOCUS}), (std::vector<UINT>{WM_KILLFOCUS, WM_SETFOCUS}));
    DestroyWindow(second);
    // Destroying the focused window leaves no window with focus.
    EXPECT_EQ(GetFocus(), nullptr);
}

} // namespace
