// The light dialog on a real display: the person opens it from the scene menu with a right click
// and the keys, drags the diffuse red trackbar's thumb to the left end, and the scene darkens.
#include "xvfb_fixture.h"

#include "scene/cscene.h"
#include "scene/cspwhlist.h"
#include "scene/current_scene.h"

#include <X11/keysym.h>

#include <Dizivava.h>

#include <thread>

class LightDialogX11Test : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        setHandler([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            switch (message) {
            case WM_PAINT:
                return seOnPaint(window);
            case WM_RBUTTONDOWN:
                return seOnRButtonDown(window, wParam, lParam);
            case WM_COMMAND:
                return seOnCommand(window, wParam, lParam);
            default:
                return DefWindowProcA(window, message, wParam, lParam);
            }
        });
        window_ = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, nullptr, "light scene");
        ASSERT_NE(window_, nullptr);
        scene_ = seOnCreate(window_, "x11 lights");
        ASSERT_NE(scene_, nullptr);
        snBox(nullptr, {-1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f}, VX_OUTSIDE);
        xWindow_ = viewableXWindow("light scene");
        ASSERT_NE(xWindow_, 0u);
        pumpUntil([&] { return !GetUpdateRect(window_, nullptr, FALSE); });
    }

    void TearDown() override {
        sceneRegistry.clear();
        CURRENT_SCENE = ActiveScene = nullptr;
        X11Test::TearDown();
    }

    // The scene's middle as the server shows it, as the sum of its colour components.
    int shownBrightness() {
        const unsigned long shown = pixel(xWindow_, 150, 100);
        return static_cast<int>(((shown >> 16) & 0xFF) + ((shown >> 8) & 0xFF) + (shown & 0xFF));
    }

    HWND window_ = nullptr;
    XWindow xWindow_ = 0;
    cScene *scene_ = nullptr;
};

TEST_F(LightDialogX11Test, DraggingADiffuseTrackbarDarkensTheScene) {
    const int before = shownBrightness();
    ASSERT_GT(before, 60);

    POINT inside = {150, 100};
    ClientToScreen(window_, &inside);
    moveTo(inside.x, inside.y);
    button(Button3, true);
    button(Button3, false);
    // Down the "3D" menu past the separator to "Setting Dialogs", into it (on "View Setting"),
    // down to "Light Setting".
    std::thread user([this] {
        if (!waitUntil([this] { return menuHasKeyboard(); }))
            return;
        for (int i = 0; i < 7; ++i)
            tap(XK_Down);
        for (KeySym symbol : {XK_Right, XK_Down, XK_Return})
            tap(symbol);
    });
    const bool opened = pumpUntil([&] { return IsWindow(scene_->lightDialog) != FALSE; });
    user.join();
    ASSERT_TRUE(opened);
    HWND dialog = scene_->lightDialog;
    ASSERT_NE(viewableXWindow("Light Settings"), 0u);
    pumpUntil([&] { return !GetUpdateRect(dialog, nullptr, FALSE); });

    // The thumb of the diffuse red trackbar stands at 60 of 0 … 100; the person drags it left.
    HWND bar = GetDlgItem(dialog, 135);
    RECT rect;
    GetWindowRect(bar, &rect);
    const int thumbX = rect.left + 5 + (rect.right - rect.left - 10) * 60 / 100;
    const int middleY = (rect.top + rect.bottom) / 2;
    moveTo(thumbX, middleY);
    syncWithServer(dialog);
    moveTo(thumbX, middleY);
    button(Button1, true);
    // The press has reached the trackbar before the drag goes on.
    ASSERT_TRUE(pumpUntil([&] { return GetCapture() == bar; }));
    for (int x = thumbX; x >= rect.left - 10; x -= 6) {
        moveTo(x, middleY);
        dzhostPumpMessages(100);
    }
    button(Button1, false);
    EXPECT_TRUE(pumpUntil([&] { return scene_->lights[0].diffuse[0] < 0.3f; }));
    EXPECT_FLOAT_EQ(scene_->lights[0].diffuse[1], scene_->lights[0].diffuse[0]); // "equal " is checked
    EXPECT_TRUE(pumpUntil([&] { return shownBrightness() < before - 30; }))
        << before << " " << shownBrightness();
}
