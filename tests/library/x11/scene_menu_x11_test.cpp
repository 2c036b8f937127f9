// The scene menu on a real display: the user right-clicks the scene's window, goes down the
// menu with the keys and chooses a viewpoint, and the camera moves there.
#include "scene_x11_fixture.h"

#include <X11/keysym.h>
#include <thread>

class SceneMenuX11Test : public SceneX11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        openScene("menu scene", 0.5f);
    }
};

TEST_F(SceneMenuX11Test, AViewpointChosenFromTheMenuMovesTheCamera) {
    smTranslation(0, 0, 9);
    smViewpointAdd("far", nullptr);
    smTranslation(0, 0, 2);

    rightClickMiddle();
    // The user goes down the open menu: "Viewpoints", into it, past "Default" to "far".
    std::thread user([this] {
        if (!waitUntil([this] { return menuHasKeyboard(); }))
            return;
        for (KeySym symbol : {XK_Down, XK_Right, XK_Down, XK_Return})
            tap(symbol);
    });
    const bool moved = pumpUntil([&] { return scene_->eyePos[2] == 9.0f; });
    user.join();
    EXPECT_TRUE(moved);
    EXPECT_EQ(scene_->viewpoints.current->id, 20201);
}
