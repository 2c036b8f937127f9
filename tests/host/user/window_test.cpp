/*
 * Checks window creation and destruction in the host's user layer: the messages a new window gets
 * and their order, class lookup by name, a creation refused in WM_CREATE, destroy order across
 * owned and child windows, handle reuse, thread ownership, window text and stored long values.
 * Windows come from the fixture's makeWindow, received() and recorded() give back what its
 * procedure saw, and setHandler decides the replies.
 */
#include "window_fixture.h"

#include <set>
#include <thread>

namespace {

using Windows = WindowTest;

TEST_F(Windows, CreationSendsCreateSizeMoveThenShows) {
    CREATESTRUCTA seen{};
    setHandler([&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_CREATE)
            seen = *reinterpret_cast<CREATESTRUCTA *>(lParam);
        return DefWindowProcA(window, message, wParam, lParam);
    });
    // The checks below expect the window at (10, 20) with a client area of exactly the 320 by 200
    // asked for.
    HWND window = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 320, 200);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(received(window, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}),
              (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}));
    EXPECT_EQ(seen.cx, 320);
    EXPECT_EQ(seen.cy, 200);
    EXPECT_STREQ(seen.lpszClass, kClassName);
    // WM_SIZE packs width in the low word and height in the high word; WM_MOVE packs x and y the
    // same way.
    for (auto &record : recorded()) {
        if (record.message == WM_SIZE) {
            EXPECT_EQ(record.lParam, MAKELPARAM(320, 200));
        }
        if (record.message == WM_MOVE) {
            EXPECT_EQ(record.lParam, MAKELPARAM(10, 20));
        }
    }
    RECT client, frame;
    GetClientRect(window, &client);
    GetWindowRect(window, &frame);
    EXPECT_EQ(client.right, 320);
    EXPECT_EQ(client.bottom, 200);
    EXPECT_EQ(frame.left, 10);
    EXPECT_EQ(frame.top, 20);
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(Windows, ClassNamesIgnoreCaseAndUnknownClassesFail) {
    HWND window =
        CreateWindowExA(0, "hosttestWINDOW", "x", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(window, nullptr);
    DestroyWindow(window);
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "x", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));

    WNDCLASSA again{};
    again.lpfnWndProc = DefWindowProcA;
    again.lpszClassName = "HOSTTESTWINDOW";
    // Registering the same name in capitals fails as a duplicate, so class names compare without
    // regard to case.
    EXPECT_EQ(RegisterClassA(&again), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
}

TEST_F(Windows, RefusedCreationGivesNullAndNoWindow) {
    setHandler([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_CREATE)
            return -1;
        return DefWindowProcA(window, message, wParam, lParam);
    });
    // Returning -1 from WM_CREATE makes creation return null, yet WM_DESTROY and WM_NCDESTROY are
    // still delivered.
    EXPECT_EQ(makeWindow(), nullptr);
    auto messages = received();
    EXPECT_NE(std::find(messages.begin(), messages.end(), WM_DESTROY), messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(), WM_NCDESTROY), messages.end());
}

TEST_F(Windows, DestroyTakesOwnedWindowsFirstThenParentBeforeChildren) {
    HWND owner = makeWindow();
    // Passing owner as parent without WS_CHILD makes an owned window; with WS_CHILD the next one
    // is a child.
    HWND owned = makeWindow(WS_OVERLAPPEDWINDOW, 50, 50, owner);
    HWND child = makeWindow(WS_CHILD | WS_VISIBLE, 20, 20, owner);
    clearRecords();
    ASSERT_TRUE(DestroyWindow(owner));

    std::vector<std::pair<HWND, UINT>> order;
    for (auto &record : recorded())
        if (record.message == WM_DESTROY || record.message == WM_NCDESTROY)
            order.emplace_back(record.window, record.message);
    // The owned window is destroyed whole first; then the owner gets WM_DESTROY, its child goes
    // entirely, and the owner's WM_NCDESTROY comes last.
    std::vector<std::pair<HWND, UINT>> expected = {{owned, WM_DESTROY},   {owned, WM_NCDESTROY},
                                                   {owner, WM_DESTROY},   {child, WM_DESTROY},
                                                   {child, WM_NCDESTROY}, {owner, WM_NCDESTROY}};
    EXPECT_EQ(order, expected);
    for (HWND window : {owner, owned, child})
        EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(DestroyWindow(owner));
}

TEST_F(Windows, HandlesAreNeverReused) {
    std::set<HWND> seen;
    for (int i = 0; i < 50; ++i) {
        HWND window = makeWindow(0);
        // insert reports false for a handle already seen, so any reuse within the 50 cycles fails
        // here.
        ASSERT_TRUE(seen.insert(window).second);
        DestroyWindow(window);
        EXPECT_FALSE(IsWindow(window));
    }
    EXPECT_FALSE(IsWindow(nullptr));
}

TEST_F(Windows, OnlyTheOwningThreadDestroys) {
    HWND window = makeWindow();
    BOOL result = TRUE;
    DWORD error = 0;
    // result and error are plain variables: the join below orders their writes on the other thread
    // before the reads here.
    std::thread other([&] {
        result = DestroyWindow(window);
        error = GetLastError();
    });
    other.join();
    EXPECT_FALSE(result);
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(IsWindow(window));
}

TEST_F(Windows, WindowsOfAnEndedThreadAreGone) {
    HWND window = nullptr;
    std::thread maker([&] { window = makeWindow(0); });
    maker.join();
    EXPECT_NE(window, nullptr);
    // The window ended with the thread that made it, so the handle is invalid and SendMessageA
    // gives 0.
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(SendMessageA(window, WM_USER, 0, 0), 0);
}

TEST_F(Windows, TextAndLongValues) {
    struct Case {
        const char *text;
    } cases[] = {{""}, {"Dizivava"}, {"\xc4rger \x80 100"}};
    HWND window = makeWindow();
    for (auto &c : cases) {
        ASSERT_TRUE(SetWindowTextA(window, c.text));
        char buffer[64];
        // The count excludes the terminator and must match strlen, with bytes above 127 kept as
        // they are.
        EXPECT_EQ(GetWindowTextA(window, buffer, sizeof buffer), static_cast<int>(strlen(c.text)));
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(GetWindowTextLengthA(window), static_cast<int>(strlen(c.text)));
    }
    char small[4];
    SetWindowTextA(window, "abcdef");
    // A 4-byte buffer holds 3 characters and the terminator, so "abcdef" comes back as "abc" with
    // a count of 3.
    EXPECT_EQ(GetWindowTextA(window, small, sizeof small), 3);
    EXPECT_STREQ(small, "abc");

    // SetWindowLongPtrA returns the previous value, which is 0 for a new window.
    EXPECT_EQ(SetWindowLongPtrA(window, GWLP_USERDATA, 1234), 0);
    EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), 1234);
    // Windows of the fixture's class run the static WindowTest::procedure.
    EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&WindowTest::procedure));
    EXPECT_EQ(GetWindowLongPtrA(window, 0), 0); // the class asked for no extra bytes
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
    EXPECT_EQ(FindWindowA(kClassName, "abcdef"), window);
    EXPECT_EQ(FindWindowA("hosttestwindow", "abcdef"), window);
    EXPECT_EQ(FindWindowA(nullptr, "no such title"), nullptr);
}

TEST_F(Windows, ExtraBytesHoldValuesAtTheirOffsets) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.cbWndExtra = 16;
    windowClass.lpszClassName = "HostTestExtra";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, "HostTestExtra", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    // The LONG at offset 0 takes bytes 0 to 3 and the value at 8 starts at byte 8, so the two
    // writes don't overlap.
    SetWindowLongPtrA(window, 8, -7);
    SetWindowLongA(window, 0, 42);
    EXPECT_EQ(GetWindowLongPtrA(window, 8), -7);
    EXPECT_EQ(GetWindowLongA(window, 0), 42);
    EXPECT_EQ(GetWindowLongPtrA(window, 9), 0); // would run past the 16 bytes
    DestroyWindow(window);
}

// Headless there is no terminal window to find, whatever $WINDOWID says.
TEST_F(Windows, NoConsoleWindowHeadless) {
    setenv("WINDOWID", "12345", 1);
    char title[1024];
    GetConsoleTitleA(title, sizeof title);
    EXPECT_EQ(FindWindowA("ConsoleWindowClass", title), nullptr);
    // EXPECT_EQ never returns early, so the variable is always removed before the next test.
    unsetenv("WINDOWID");
}

} // namespace
