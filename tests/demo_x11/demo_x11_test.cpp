// The demo on a real display: its window shows the menu bar above the scene, and a drag with the
// left button turns the texts.
#include "xvfb_fixture.h"

#include <framework.h>

#include "scene/cscene.h"
#include "scene/current_scene.h"

#include <Dizivava.h>

#include <vector>

class DemoX11Test : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        app_ = CWinApp::current();
        ASSERT_NE(app_, nullptr);
        ASSERT_TRUE(app_->initInstance());
        window_ = app_->mainWindow->handle();
        scene_ = CURRENT_SCENE;
        ASSERT_NE(scene_, nullptr);
        xWindow_ = viewableXWindow(" Dizivava: MFC Example");
        ASSERT_NE(xWindow_, 0u);
        pumpUntil([&] { return !GetUpdateRect(window_, nullptr, FALSE); });
    }

    void TearDown() override {
        if (app_ && IsWindow(window_))
            DestroyWindow(window_);
        if (app_)
            app_->mainWindow = nullptr;
        MSG quit;
        while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        X11Test::TearDown();
    }

    // The client area as the server shows it, row by row (0x00RRGGBB).
    std::vector<unsigned long> shownClient() {
        RECT client, window;
        GetClientRect(window_, &client);
        GetWindowRect(window_, &window);
        POINT origin = {0, 0};
        ClientToScreen(window_, &origin);
        std::vector<unsigned long> pixels;
        XImage *image = XGetImage(x_, xWindow_, origin.x - window.left, origin.y - window.top, client.right,
                                  client.bottom, AllPlanes, ZPixmap);
        if (!image)
            return pixels;
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x)
                pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
        XDestroyImage(image);
        return pixels;
    }

    CWinApp *app_ = nullptr;
    HWND window_ = nullptr;
    XWindow xWindow_ = 0;
    cScene *scene_ = nullptr;
};

// The window is the demo's 500 × 350 rectangle; the menu bar takes its top, with its own colour
// behind "&About", and the client area, where the scene draws, lies below it.
TEST_F(DemoX11Test, TheWindowShowsItsMenuBarAboveTheScene) {
    const XWindowAttributes shown = attributes(xWindow_);
    EXPECT_EQ(shown.width, 500);
    EXPECT_EQ(shown.height, 350);
    const int bar = GetSystemMetrics(SM_CYMENU);
    ASSERT_GT(bar, 0);
    RECT client;
    GetClientRect(window_, &client);
    EXPECT_EQ(client.right, 500);
    EXPECT_EQ(client.bottom, 350 - bar);
    const DWORD menuColour = GetSysColor(COLOR_MENU);
    const unsigned long expected =
        (menuColour & 0xFF) << 16 | (menuColour & 0xFF00) | (menuColour >> 16 & 0xFF);
    EXPECT_EQ(pixel(xWindow_, 300, bar / 2), expected) << "the bar, right of its item";
    EXPECT_EQ(pixel(xWindow_, 2, bar + 2), 0u) << "the scene's black background, below the bar";
}

// A drag with the left button across the middle of the window turns the texts: the model's
// rotation changes and so does the picture the server shows.
TEST_F(DemoX11Test, ADragTurnsTheTexts) {
    const std::vector<unsigned long> before = shownClient();
    ASSERT_FALSE(before.empty());
    POINT from = {200, 150};
    ClientToScreen(window_, &from);
    moveTo(from.x, from.y);
    button(Button1, true);
    for (int step = 1; step <= 6; ++step)
        moveTo(from.x + 10 * step, from.y + 3 * step);
    button(Button1, false);
    EXPECT_TRUE(pumpUntil([&] { return scene_->rotMatrix[0] < 0.999f; })) << "the model turned";
    smStopMotion();
    pumpUntil([&] { return !GetUpdateRect(window_, nullptr, FALSE); });
    std::vector<unsigned long> after;
    EXPECT_TRUE(waitUntil([&] {
        after = shownClient();
        size_t differing = 0;
        for (size_t i = 0; i < after.size() && i < before.size(); ++i)
            differing += after[i] != before[i];
        return differing > 1000;
    })) << "the picture on the server changed";
}
