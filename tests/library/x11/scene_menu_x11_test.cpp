// The scene menu on a real display: the user right-clicks the scene's window, goes down the
// menu with the keys and chooses a viewpoint, and the camera moves there.
#include "xvfb_fixture.h"

#include "scene/cscene.h"
#include "scene/cspwhlist.h"
#include "scene/current_scene.h"

#include <X11/keysym.h>

#include <Dizivava.h>

#include <thread>

// Fixture whose window procedure passes paint, the right button and the menu's commands to the
// library, on a scene holding a box at the origin.
class SceneMenuX11Test : public X11Test {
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
        window_ = makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, nullptr, "menu scene");
        ASSERT_NE(window_, nullptr);
        scene_ = seOnCreate(window_, "x11 menu");
        ASSERT_NE(scene_, nullptr);
        snBox(nullptr, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, VX_OUTSIDE);
        ASSERT_NE(viewableXWindow("menu scene"), 0u);
        // The right click must come after the first paint, so this pumps until the window is
        // validated.
        pumpUntil([&] { return !GetUpdateRect(window_, nullptr, FALSE); });
    }

    void TearDown() override {
        // Clearing the registry and both current pointers leaves no scene behind for the next
        // test.
        sceneRegistry.clear();
        CURRENT_SCENE = ActiveScene = nullptr;
        X11Test::TearDown();
    }

    HWND window_ = nullptr;
    cScene *scene_ = nullptr;
};

TEST_F(SceneMenuX11Test, AViewpointChosenFromTheMenuMovesTheCamera) {
    // The camera is saved at z 9 as "far", then moved to 2, so only the menu's choice can bring it
    // back to 9.
    smTranslation(0, 0, 9);
    smViewpointAdd("far", nullptr);
    smTranslation(0, 0, 2);

    POINT inside = {150, 100};
    ClientToScreen(window_, &inside);
    moveTo(inside.x, inside.y);
    button(Button3, true);
    button(Button3, false);
    // The user goes down the open menu: "Viewpoints", into it, past "Default" to "far".
    std::thread user([this] {
        // Keys tapped before the menu holds the keyboard would be lost.
        if (!waitUntil([this] { return menuHasKeyboard(); }))
            return;
        for (KeySym symbol : {XK_Down, XK_Right, XK_Down, XK_Return})
            tap(symbol);
    });
    // The menu runs only while this thread pumps messages, so it waits by pumping.
    const bool moved = pumpUntil([&] { return scene_->eyePos[2] == 9.0f; });
    user.join();
    EXPECT_TRUE(moved);
    EXPECT_EQ(scene_->viewpoints.current->id, 20201);
}
