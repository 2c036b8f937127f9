// Menu bars on the X11 display: the bar is drawn in the window the user sees, a real click on it
// opens the popup, a click on the popup's item (or Alt with the underlined letter, then Enter)
// sends WM_COMMAND, and mouse input below the bar arrives in client coordinates.
#include "xvfb_fixture.h"

#include <X11/keysym.h>

#include <atomic>

namespace {

class X11MenuBarTest : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        HMENU popup = CreatePopupMenu();
        AppendMenuA(popup, MF_STRING, 57664, "&About Dizivava with MFC");
        AppendMenuA(popup, MF_STRING, 57665, "&Second");
        HMENU bar = CreateMenu();
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&About");
        window_ = CreateWindowExA(0, kClassName, "with a menu bar", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100,
                                  120, 300, 200, nullptr, bar, nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
        xWindow_ = viewableXWindow("with a menu bar");
        ASSERT_NE(xWindow_, 0u);
        pumpUntil([&] { return !GetUpdateRect(window_, nullptr, FALSE); });
        barHeight_ = GetSystemMetrics(SM_CYMENU);
        GetWindowRect(window_, &whole_);
    }
    void TearDown() override {
        if (window_)
            DestroyWindow(window_);
        X11Test::TearDown();
    }

    void clickAt(int screenX, int screenY) {
        moveTo(screenX, screenY);
        button(Button1, true);
        button(Button1, false);
    }

    // Runs the window's messages (the bar's menu loop among them) while the user acts on a
    // thread of its own, until WM_COMMAND comes; its wParam, or 0.
    WPARAM commandWhile(std::function<bool()> act) {
        std::atomic<bool> acted{false};
        std::thread user([&] { acted = act(); });
        bool came = pumpUntil([&] { return !recordedOf(window_, WM_COMMAND).empty(); });
        user.join();
        EXPECT_TRUE(acted);
        return came ? recordedOf(window_, WM_COMMAND).front().wParam : 0;
    }

    HWND window_ = nullptr;
    XWindow xWindow_ = 0;
    int barHeight_ = 0;
    RECT whole_{};
};

TEST_F(X11MenuBarTest, TheBarIsDrawnInTheWindowAboveTheClientArea) {
    EXPECT_EQ(attributes(xWindow_).height, 200) << "the X window holds the bar and the client area";
    EXPECT_EQ(pixel(xWindow_, 250, 2), 0xC0C0C0ul) << "menu grey";
    EXPECT_EQ(pixel(xWindow_, 250, barHeight_ - 1), 0x808080ul) << "the closing line";
    EXPECT_EQ(pixel(xWindow_, 250, barHeight_), 0xFFFFFFul) << "the client area's window colour";
    int dark = 0;
    for (int x = 0; x < 40; ++x)
        dark += pixel(xWindow_, x, barHeight_ / 2) == 0;
    EXPECT_GT(dark, 0) << "the item's text";

    moveTo(whole_.left + 50, whole_.top + barHeight_ + 30);
    button(Button1, true);
    button(Button1, false);
    ASSERT_TRUE(pumpUntil([&] { return !recordedOf(window_, WM_LBUTTONDOWN).empty(); }));
    EXPECT_EQ(recordedOf(window_, WM_LBUTTONDOWN).front().lParam, MAKELPARAM(50, 30)) << "client coordinates";
}

TEST_F(X11MenuBarTest, AClickOnTheBarAndOneOnTheItemSendTheCommand) {
    WPARAM command = commandWhile([&] {
        clickAt(whole_.left + 8, whole_.top + barHeight_ / 2);
        if (!waitUntil([&] { return menuHasKeyboard(); }))
            return false;
        clickAt(whole_.left + 2 + 20, whole_.top + barHeight_ + 9); // the popup's first item
        return true;
    });
    EXPECT_EQ(command, MAKEWPARAM(57664, 0));
    EXPECT_EQ(recordedOf(window_, WM_INITMENUPOPUP).size(), 1u);
    EXPECT_TRUE(recordedOf(window_, WM_LBUTTONDOWN).empty()) << "neither click was the client's";
    EXPECT_TRUE(waitUntil([&] { return !menuHasKeyboard(); }));
}

TEST_F(X11MenuBarTest, AltWithTheUnderlinedLetterOpensThePopup) {
    ASSERT_TRUE(focus(window_, xWindow_));
    WPARAM command = commandWhile([&] {
        key(XK_Alt_L, true);
        tap(XK_a);
        key(XK_Alt_L, false);
        if (!waitUntil([&] { return menuHasKeyboard(); }))
            return false;
        tap(XK_Down);
        tap(XK_Down);
        tap(XK_Return);
        return true;
    });
    EXPECT_EQ(command, MAKEWPARAM(57665, 0));
}

TEST_F(X11MenuBarTest, F10ThenEnterOpensTheFirstPopup) {
    ASSERT_TRUE(focus(window_, xWindow_));
    WPARAM command = commandWhile([&] {
        tap(XK_F10);
        tap(XK_Return);
        if (!waitUntil([&] { return menuHasKeyboard(); }))
            return false;
        tap(XK_s); // the underlined letter of "&Second"
        return true;
    });
    EXPECT_EQ(command, MAKEWPARAM(57665, 0));
}

} // namespace
