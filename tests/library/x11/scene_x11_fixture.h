// A scene on a real window whose procedure hands paint, the right button and the menu's commands
// to the library, as an application's own window procedure does.
#ifndef DZ_TESTS_SCENE_X11_FIXTURE_H
#define DZ_TESTS_SCENE_X11_FIXTURE_H

#include "xvfb_fixture.h"

#include "scene/cscene.h"
#include "scene/cspwhlist.h"
#include "scene/current_scene.h"

#include <Dizivava.h>

class SceneX11Test : public X11Test {
protected:
    // Opens a 300 × 200 window titled `title` on a scene holding a box of half size `half` at the
    // origin, and waits until the server shows it painted.
    void openScene(const char *title, float half) {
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
        window_ = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, nullptr, title);
        ASSERT_NE(window_, nullptr);
        scene_ = seOnCreate(window_, title);
        ASSERT_NE(scene_, nullptr);
        snBox(nullptr, {-half, -half, -half}, {half, half, half}, VX_OUTSIDE);
        xWindow_ = viewableXWindow(title);
        ASSERT_NE(xWindow_, 0u);
        pumpUntil([&] { return !GetUpdateRect(window_, nullptr, FALSE); });
    }

    // The person right-clicks the middle of the window, where the scene menu opens.
    void rightClickMiddle() {
        POINT inside = {150, 100};
        ClientToScreen(window_, &inside);
        moveTo(inside.x, inside.y);
        button(Button3, true);
        button(Button3, false);
    }

    void TearDown() override {
        sceneRegistry.clear();
        CURRENT_SCENE = ActiveScene = nullptr;
        X11Test::TearDown();
    }

    HWND window_ = nullptr;
    XWindow xWindow_ = 0;
    cScene *scene_ = nullptr;
};

#endif
