// Mouse navigation: the trackball of the rotate mode, the drags of fly and walk, the release that
// ends or keeps motion, the pick of a click, and the cursor of each mode.
#include "navigation_fixture.h"

#include <cmath>

namespace {

float length(const float v[3]) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

} // namespace

// A drag from the projected model origin to the right by a tenth of the window turns about y by
// 90 · |p − t| degrees, and the render applies that turn to the model's rotation.
TEST_F(NavigationTest, ARotateDragToTheRightTurnsAboutY) {
    for (const float sensitivity : {1.0f, 2.5f}) {
        scene_->sensib_rotate = sensitivity;
        scene_->resetRotation();
        press(50, 50);
        move(60, 50);
        // The expected step, from the trackball of the scene's camera: p is straight up the
        // hemisphere at the model origin.
        const float px = 0.2f, pz = std::cos(0.2f * 1.5707963f), norm = std::sqrt(px * px + pz * pz);
        const float dx = px / norm, dz = 1.0f - pz / norm;
        const float expected = std::sqrt(dx * dx + dz * dz) * sensitivity * 90.0f;
        EXPECT_NEAR(scene_->rotAngle, expected, 1e-3f);
        EXPECT_GT(scene_->rotAxis[1], 0.0f);
        EXPECT_NEAR(scene_->rotAxis[0], 0.0f, 1e-6f);
        EXPECT_NEAR(scene_->rotAxis[2], 0.0f, 1e-6f);
        // rotMatrix now turns by the step about y: its x column is (cos a, 0, −sin a).
        const float radians = expected * 3.14159265f / 180.0f;
        EXPECT_NEAR(scene_->rotMatrix[0], std::cos(radians), 1e-4f);
        EXPECT_NEAR(scene_->rotMatrix[2], -std::sin(radians), 1e-4f);
        dzhostSetProcessClock(5000); // a late release: no spin
        release(60, 50);
        EXPECT_EQ(scene_->autoRotate, 0);
        EXPECT_EQ(scene_->rotAngle, 0.0f);
        dzhostSetProcessClock(1000);
    }
}

// Fly and walk: the first move after the press only takes the mouse position; the next one sets
// the deltas that the render turns into rates; the release stops a walk and keeps a flight.
struct DragCase {
    const char *name;
    int mode;
    float yawRate, pitchRate, speed; // after the second move's render
    bool keepsMoving;                // after the release
};

class CameraDrag : public NavigationTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(CameraDrag, MovesRatesAndRelease) {
    const DragCase &c = GetParam();
    scene_->yawRollRatio = 0.0f;
    ASSERT_EQ(smActionMode(c.mode), 1);
    press(50, 50);
    move(70, 30);
    EXPECT_EQ(scene_->yawRate, 0.0f) << "the first move has no delta";
    EXPECT_EQ(scene_->pitchRate, 0.0f);
    EXPECT_EQ(scene_->speed, 0.0f);
    move(60, 40); // dx = 10 (to the left), dy = −10 (downwards)
    EXPECT_NEAR(scene_->yawRate, c.yawRate, 1e-6f);
    EXPECT_NEAR(scene_->pitchRate, c.pitchRate, 1e-6f);
    EXPECT_NEAR(scene_->speed, c.speed, 1e-6f);
    release(60, 40);
    EXPECT_EQ(scene_->speed != 0.0f || scene_->yawRate != 0.0f, c.keepsMoving);
    EXPECT_EQ(scene_->deltaYaw, 0.0f);
    EXPECT_EQ(scene_->deltaPitch, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Modes, CameraDrag,
                         ::testing::Values(DragCase{"Fly", VX_FLY, 0.1f, 0.1f, 0.0f, true},
                                           DragCase{"Walk", VX_WALK, 0.1f, 0.0f, -0.005f, false}),
                         [](const ::testing::TestParamInfo<DragCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(NavigationTest, AMoveWithoutThePressOrWithoutMouseNavigationChangesNothing) {
    move(70, 30);
    EXPECT_EQ(scene_->rotAngle, 0.0f);
    enableFlag(*scene_, VX_MOUSENAV) = 0;
    press(50, 50);
    move(70, 30);
    EXPECT_EQ(scene_->rotAngle, 0.0f);
    release(70, 30);
}

// A release within the grace period after the last trackball move spins the model by the last
// step with every render; a left press stops the spin.
TEST_F(NavigationTest, AQuickReleaseKeepsTheModelSpinning) {
    scene_->autoDelay = 50;
    press(50, 50);
    move(60, 50);
    const float step = scene_->rotAngle;
    ASSERT_GT(step, 0.0f);
    dzhostSetProcessClock(1010);
    release(60, 50);
    EXPECT_EQ(scene_->autoRotate, 1);
    EXPECT_EQ(scene_->atRest, 0);
    scene_->resetRotation();
    render();
    EXPECT_NEAR(std::acos(scene_->rotMatrix[0]) * 180.0f / 3.14159265f, step, 1e-2f);
    press(50, 50);
    EXPECT_EQ(scene_->autoRotate, 0);
    EXPECT_EQ(scene_->rotAngle, 0.0f);
    release(50, 50);
}

// With selection on, a click while a program waits for a button picks the front node under it
// into the event record; without a waiting program no pick frame is rendered.
TEST_F(NavigationTest, AClickPicksTheFrontNodeWhenSelectionIsOn) {
    scene_->root3D->clear();
    cNode *back = cube({0.2f, 0, -1}, 0.3f);
    cNode *front = cube({0, 0, 1}, 0.3f);
    ASSERT_NE(back, nullptr);
    enableFlag(*scene_, VX_SELECTION) = 1;
    press(55, 50);
    release(55, 50);
    EXPECT_EQ(eventRecord.picked, nullptr) << "no pick while nobody waits";
    EXPECT_EQ(eventRecord.button, 0);
    waitForButtonPress();
    enableFlag(*scene_, VX_SELECTION) = 0;
    eventRecord.hits = 5;
    press(55, 50);
    release(55, 50);
    EXPECT_EQ(eventRecord.picked, nullptr) << "no pick while selection is off";
    EXPECT_EQ(eventRecord.hits, 0);
    enableFlag(*scene_, VX_SELECTION) = 1;
    press(55, 50);
    release(55, 50);
    EXPECT_EQ(eventRecord.hits, 2);
    EXPECT_EQ(eventRecord.picked, front);
    EXPECT_EQ(eventRecord.x, 55);
    EXPECT_EQ(eventRecord.y, 50);
    EXPECT_EQ(eventRecord.button, 1);
    EXPECT_EQ(scene_->renderMode, static_cast<GLenum>(GL_RENDER));
}

// The cursor follows the mode and, in rotate mode, Ctrl before Shift; without 3D content it is
// the arrow.
TEST_F(NavigationTest, TheCursorFollowsModeAndModifiers) {
    struct CursorCase {
        int mode;
        UINT heldKey; // 0 for none
        int cursor;
    };
    const CursorCase cases[] = {
        {VX_ROTATE, 0, 0}, {VX_ROTATE, 0x11, 1}, {VX_ROTATE, 0x10, 2}, {VX_FLY, 0x11, 3}, {VX_WALK, 0, 4}};
    for (const CursorCase &c : cases) {
        smActionMode(c.mode);
        if (c.heldKey != 0) {
            key(c.heldKey);
        }
        move(10, 10);
        EXPECT_EQ(GetCursor(), scene_->cursors[c.cursor]) << "mode " << c.mode << " key " << c.heldKey;
        if (c.heldKey != 0) {
            key(c.heldKey, false);
        }
    }
    key(0x11);
    key(0x10);
    smActionMode(VX_ROTATE);
    move(10, 10);
    EXPECT_EQ(GetCursor(), scene_->cursors[1]) << "Ctrl is tested first";
    smClearScene();
    move(10, 10);
    EXPECT_EQ(GetCursor(), scene_->cursors[5]);
}

// The middle button puts the camera home whatever the mode and switches.
TEST_F(NavigationTest, TheMiddleButtonResetsThePosition) {
    smActionMode(VX_FLY);
    smTranslation(1, 2, 3);
    scene_->speed = 0.5f;
    enableFlag(*scene_, VX_MOUSENAV) = 0;
    waitForButtonPress();
    mouse(WM_MBUTTONDOWN, 20, 30);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(scene_->eyePos[i], scene_->iniPos[i]);
        EXPECT_EQ(scene_->viewDir[i], scene_->homeDir[i]);
    }
    EXPECT_EQ(scene_->speed, 0.0f);
    EXPECT_EQ(eventRecord.button, 2);
    ASSERT_NE(scene_->events.head, nullptr);
    EXPECT_EQ(scene_->events.head->message, static_cast<UINT>(WM_MBUTTONDOWN));
}

// With the eye in the model's plane the visible height is zero: the trackball stays a unit
// vector instead of dividing by it.
TEST_F(NavigationTest, TheTrackballStaysFiniteWithTheEyeInTheModelPlane) {
    scene_->eyePos[2] = 0.0f;
    float vector[3];
    scene_->trackballVector(70, 20, vector);
    EXPECT_NEAR(length(vector), 1.0f, 1e-5f);
}

// A captured drag past the left or top edge brings negative coordinates: both words of the
// point are signed, so the camera turns by the ten pixels moved, the way they were moved.
TEST_F(NavigationTest, ACapturedDragPastTheEdgeKeepsNegativeCoordinates) {
    struct EdgeCase {
        const char *edge;
        int fromX, fromY, toX, toY;
        float yawRate, pitchRate;
    };
    const EdgeCase cases[] = {{"left", 4, 50, -6, 50, 0.1f, 0.0f}, {"top", 50, 4, 50, -6, 0.0f, -0.1f}};
    scene_->yawRollRatio = 0.0f;
    for (const EdgeCase &c : cases) {
        ASSERT_EQ(smActionMode(VX_FLY), 1);
        SetCapture(scene_->window);
        press(c.fromX, c.fromY);
        move(c.fromX, c.fromY);
        move(c.toX, c.toY);
        EXPECT_NEAR(scene_->yawRate, c.yawRate, 1e-6f) << c.edge;
        EXPECT_NEAR(scene_->pitchRate, c.pitchRate, 1e-6f) << c.edge;
        release(c.toX, c.toY);
        ReleaseCapture();
    }
}

// The release window holds across the wrap of the 32-bit millisecond clock.
TEST_F(NavigationTest, AQuickReleaseAcrossTheClockWrapSpins) {
    dzhostSetProcessClock(0x7FFFFFFA);
    press(50, 50);
    move(60, 50);
    dzhostSetProcessClock(-0x7FFFFFFF + 3); // 10 ms later, wrapped
    release(60, 50);
    EXPECT_EQ(scene_->autoRotate, 1);
    smStopMotion();
}

// The right button opens the scene menu's "3D" popup (the "2D" one without 3D content) at the
// click's screen point, unless the popup menu is switched off.
TEST_F(NavigationTest, TheRightButtonOpensThePopup) {
    struct Shown {
        HMENU menu = nullptr;
        int x = 0, y = 0, count = 0;
    } shown;
    DZHOSTRESPONDER responder = {};
    responder.context = &shown;
    responder.popupMenu = [](void *context, HMENU menu, UINT, int x, int y, HWND) -> UINT {
        auto &s = *static_cast<Shown *>(context);
        s = {menu, x, y, s.count + 1};
        return 0;
    };
    dzhostSetResponder(&responder);
    waitForButtonPress();
    mouse(WM_RBUTTONDOWN, 20, 30);
    ASSERT_EQ(shown.count, 1);
    EXPECT_EQ(shown.menu, GetSubMenu(scene_->sceneMenu, 0));
    POINT expected = {20, 30};
    ClientToScreen(scene_->window, &expected);
    EXPECT_EQ(shown.x, expected.x);
    EXPECT_EQ(shown.y, expected.y);
    EXPECT_EQ(GetCursor(), scene_->cursors[5]);
    EXPECT_EQ(eventRecord.button, 3);
    smClearScene();
    mouse(WM_RBUTTONDOWN, 20, 30);
    EXPECT_EQ(shown.menu, GetSubMenu(scene_->sceneMenu, 1));
    enableFlag(*scene_, VX_POPUPMENU) = 0;
    mouse(WM_RBUTTONDOWN, 20, 30);
    EXPECT_EQ(shown.count, 2);
}
