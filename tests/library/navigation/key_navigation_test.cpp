// Keyboard navigation: one step per key in each mode, the modifiers that hold the render back,
// and the event records the keys leave.
#include "navigation_fixture.h"

namespace {

enum Field { eyeX, eyeY, eyeZ, speedField, rotAngleField, angleField };

struct KeyCase {
    const char *name;
    int mode;
    UINT key;
    Field field;
    double expected; // after the key, from the fixture's eye at (0, 0, 5) and the default steps
};

double fieldOf(const cScene &scene, Field field) {
    switch (field) {
    case eyeX:
        return scene.eyePos[0];
    case eyeY:
        return scene.eyePos[1];
    case eyeZ:
        return scene.eyePos[2];
    case speedField:
        return scene.speed;
    case rotAngleField:
        return scene.rotAngle;
    case angleField:
        return scene.angle;
    }
    return 0.0;
}

} // namespace

class KeyStep : public NavigationTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyStep, MovesAsTheModeSays) {
    const KeyCase &c = GetParam();
    smActionMode(c.mode);
    smTranslation(0, 0, 5);
    const double angleBefore = scene_->angle;
    const int before = presented();
    key(c.key);
    const double expected = c.field == angleField ? angleBefore + c.expected : c.expected;
    EXPECT_NEAR(fieldOf(*scene_, c.field), expected, 1e-5);
    EXPECT_GT(presented(), before) << "a key without modifiers renders";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyStep,
    ::testing::Values(
        // Rotate mode shifts the model in eye space: Up moves it away.
        KeyCase{"RotateUp", VX_ROTATE, 0x26, eyeZ, 5.1}, KeyCase{"RotateDown", VX_ROTATE, 0x28, eyeZ, 4.9},
        KeyCase{"RotateLeft", VX_ROTATE, 0x25, eyeX, 0.1},
        KeyCase{"RotateRight", VX_ROTATE, 0x27, eyeX, -0.1},
        KeyCase{"RotatePageUp", VX_ROTATE, 0x21, eyeY, -0.1},
        KeyCase{"RotatePageDown", VX_ROTATE, 0x22, eyeY, 0.1},
        KeyCase{"RotateNumpad6", VX_ROTATE, 0x66, rotAngleField, 15.0},
        KeyCase{"RotateOtherKey", VX_ROTATE, 0x41, rotAngleField, 0.0},
        // Fly mode accumulates speed, and the render moves the eye along −z by it.
        KeyCase{"FlyUp", VX_FLY, 0x26, speedField, 0.005},
        KeyCase{"FlyUpMovesTheEye", VX_FLY, 0x26, eyeZ, 4.995},
        KeyCase{"FlyPageUp", VX_FLY, 0x21, eyeY, -0.1},
        // A walk key makes one step, then the walk stops.
        KeyCase{"WalkUp", VX_WALK, 0x26, eyeZ, 4.9}, KeyCase{"WalkDown", VX_WALK, 0x28, eyeZ, 5.1},
        KeyCase{"WalkUpStops", VX_WALK, 0x26, speedField, 0.0},
        KeyCase{"WalkPageDown", VX_WALK, 0x22, eyeY, 0.1},
        // The view angle keys widen and narrow by a degree.
        KeyCase{"NumpadPlus", VX_ROTATE, 0x6B, angleField, 1.0},
        KeyCase{"NumpadMinus", VX_FLY, 0x6D, angleField, -1.0}),
    [](const ::testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

TEST_F(NavigationTest, HomeAndNumpadZeroPutTheCameraHome) {
    for (UINT home : {0x24u, 0x60u}) {
        smTranslation(1, 2, 3);
        key(home);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(scene_->eyePos[i], scene_->iniPos[i]) << "key " << home;
        }
    }
}

// With Ctrl held a key changes the state without rendering; the change shows with the next
// render. Letting Ctrl go renders again on the next key.
TEST_F(NavigationTest, AKeyWithCtrlHeldRendersNothing) {
    key(0x11);
    const int before = presented();
    eventRecord.position[2] = 42.0f; // every render writes the eye here
    key(0x26);
    EXPECT_NEAR(scene_->eyePos[2], 5.1f, 1e-5f);
    EXPECT_EQ(presented(), before);
    EXPECT_EQ(eventRecord.position[2], 42.0f);
    key(0x11, false);
    key(0x26);
    EXPECT_GT(presented(), before);
}

TEST_F(NavigationTest, KeyboardNavigationOffOrNoContentMovesNothing) {
    enableFlag(*scene_, VX_KEYNAV) = 0;
    key(0x26);
    EXPECT_EQ(scene_->eyePos[2], 5.0f);
    enableFlag(*scene_, VX_KEYNAV) = 1;
    smClearScene();
    key(0x26);
    EXPECT_EQ(scene_->eyePos[2], 5.0f);
}

// A key press in rotate mode stops a spin first.
TEST_F(NavigationTest, AKeyStopsTheSpin) {
    scene_->autoRotate = 1;
    scene_->rotAngle = 3.0f;
    key(0x25);
    EXPECT_EQ(scene_->autoRotate, 0);
    EXPECT_EQ(scene_->rotAngle, 0.0f);
}

// Key presses and characters are queued, key releases are not.
TEST_F(NavigationTest, KeyPressesAndCharactersAreQueuedReleasesAreNot) {
    const int before = scene_->events.count;
    ASSERT_EQ(seOnKeyDown(scene_->window, 0x41, 7), 0);
    ASSERT_EQ(seOnChar(scene_->window, 'a', 7), 0);
    ASSERT_EQ(seOnKeyUp(scene_->window, 0x41, 7), 0);
    ASSERT_EQ(scene_->events.count, before + 2);
    EXPECT_EQ(scene_->events.head->message, static_cast<UINT>(WM_CHAR));
    EXPECT_EQ(scene_->events.head->next->message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(scene_->events.head->next->wParam, 0x41u);
}

// The queue keeps the newest records up to its limit, newest first.
TEST_F(NavigationTest, TheQueueKeepsTheNewestRecords) {
    scene_->events.clear();
    for (WPARAM i = 0; i < 25; ++i) {
        seOnChar(scene_->window, 'a' + i, 0);
    }
    ASSERT_EQ(scene_->events.count, scene_->events.maxCount);
    int listed = 0;
    for (const cEvent *record = scene_->events.head; record != nullptr; record = record->next) {
        EXPECT_EQ(record->wParam, DWORD('a' + 24 - listed));
        ++listed;
    }
    EXPECT_EQ(listed, scene_->events.maxCount);
}
