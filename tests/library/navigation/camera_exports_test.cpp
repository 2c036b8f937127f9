// The camera exports: smActionMode between the modes, smTranslation, smRotation, smLookAt,
// smStopMotion and smResetPos.
#include "navigation_fixture.h"

#include "scene/settings.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

constexpr float pi = 3.14159265f;

} // namespace

// A switch from rotate to fly mode derives the camera from the model's rotation: the picture
// stays (perspective, so the eye's distance alone decides the size).
TEST_F(NavigationTest, SwitchingToFlyKeepsThePicture) {
    scene_->projectMode = VX_PERSPECTIVE;
    scene_->root3D->clear();
    cube({0.5f, 0.2f, 0}, 0.2f);
    cube({-0.3f, -0.4f, 0.3f}, 0.1f);
    unlit();
    smRotation(30, 0, 1, 0);
    smRotation(20, 1, 0, 0);
    render();
    std::vector<COLORREF> before;
    for (int y = 5; y < size; y += 10) {
        for (int x = 5; x < size; x += 10) {
            before.push_back(pixel(x, y));
        }
    }
    ASSERT_EQ(smActionMode(VX_FLY), 1);
    int differing = 0;
    size_t index = 0;
    for (int y = 5; y < size; y += 10) {
        for (int x = 5; x < size; x += 10) {
            differing += pixel(x, y) != before[index++];
        }
    }
    EXPECT_LE(differing, 2) << "at most edge pixels may differ";
    ASSERT_EQ(smActionMode(VX_ROTATE), 1);
    EXPECT_EQ(scene_->viewDir[0], 0.0f);
    EXPECT_EQ(eventRecord.direction[2], 0.0f);
}

// smRotation adds to the model's orientation in rotate mode and sets the camera in fly mode.
TEST_F(NavigationTest, RotationIsRelativeInRotateModeAndAbsoluteInFlyMode) {
    ASSERT_EQ(smRotation(30, 0, 1, 0), 1);
    ASSERT_EQ(smRotation(30, 0, 1, 0), 1);
    EXPECT_NEAR(scene_->rotMatrix[0], std::cos(60 * pi / 180), 1e-5f);
    EXPECT_EQ(scene_->rotAngle, 0.0f);
    smActionMode(VX_FLY);
    smLookAt(0, 0, 5, 0, 0, -1, 0, 1, 0);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(smRotation(30, 0, 1, 0), 1);
        // The camera of a model turned by 30 degrees about y: it looks along −z turned by −30
        // degrees, both times.
        EXPECT_NEAR(scene_->viewDir[0], std::sin(30 * pi / 180), 1e-5f);
        EXPECT_NEAR(scene_->viewDir[2], -std::cos(30 * pi / 180), 1e-5f);
    }
}

TEST_F(NavigationTest, TranslationAndLookAtSetTheEye) {
    ASSERT_EQ(smTranslation(1, -2, 7), 1);
    EXPECT_EQ(scene_->eyePos[0], 1.0f);
    EXPECT_EQ(scene_->eyePos[1], -2.0f);
    EXPECT_EQ(eventRecord.position[2], 7.0f);
    smActionMode(VX_WALK);
    ASSERT_EQ(smLookAt(1, 2, 3, 1, 0, 0, 0, 1, 0), 1);
    EXPECT_EQ(eventRecord.position[0], 1.0f);
    EXPECT_EQ(eventRecord.direction[0], 1.0f);
    EXPECT_EQ(eventRecord.up[1], 1.0f);
}

// Stop Motion ends flight and spin without drawing; the reset puts the camera home, and the next
// render shows the initial rotation. (Every render writes the eye into the event record.)
TEST_F(NavigationTest, StopMotionAndResetPosition) {
    smActionMode(VX_FLY);
    scene_->speed = 0.2f;
    scene_->yawRate = 1.0f;
    eventRecord.position[0] = 42.0f;
    ASSERT_EQ(smStopMotion(), 1);
    EXPECT_EQ(scene_->speed, 0.0f);
    EXPECT_EQ(scene_->yawRate, 0.0f);
    EXPECT_EQ(eventRecord.position[0], 42.0f) << "no render";
    smActionMode(VX_ROTATE);
    scene_->iniRot = 90.0f;
    scene_->iniAxis[0] = 0;
    scene_->iniAxis[1] = 0;
    scene_->iniAxis[2] = 1;
    smTranslation(1, 1, 1);
    ASSERT_EQ(smResetPos(), 1);
    EXPECT_EQ(eventRecord.position[0], 1.0f) << "no render";
    ASSERT_EQ(smRefreshScene(scene_), 0);
    EXPECT_EQ(scene_->eyePos[2], scene_->iniPos[2]);
    EXPECT_NEAR(scene_->rotMatrix[1], 1.0f, 1e-5f); // x turned onto y
    EXPECT_EQ(scene_->atRest, 1);
}

// A scene the settings file starts in fly mode has the home camera frame from its creation: a
// switch to rotate mode before the first render keeps the eye where the settings put it, and
// smLookAt leaves a side vector to pitch about.
TEST_F(NavigationTest, ASceneStartedInFlyModeHasTheHomeFrameFromCreation) {
    char windowsDirectory[MAX_PATH];
    GetWindowsDirectoryA(windowsDirectory, sizeof windowsDirectory);
    cScene flying;
    flying.actionMode = VX_FLY;
    std::ofstream(std::filesystem::path(windowsDirectory) / settingsFileName, std::ios::binary)
        << formatSettings(flying);
    for (bool lookFirst : {false, true}) {
        SCOPED_TRACE(lookFirst ? "smLookAt first" : "smActionMode first");
        cScene *scene = sceneOnNewWindow("flying", size, size);
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->actionMode, VX_FLY);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(scene->viewDir[i], scene->homeDir[i]);
            EXPECT_EQ(scene->viewUp[i], scene->homeUp[i]);
            EXPECT_EQ(scene->viewSide[i], scene->homeSide[i]);
        }
        cube({0, 0, 0}, 0.2f); // the camera is applied to a scene with 3D content
        if (lookFirst) {
            smLookAt(0, 0, 4, 0, 0, -1, 0, 1, 0);
            scene->pitchRate = 90;
            scene->render();
            EXPECT_NEAR(scene->viewDir[1], 1.0f, 1e-5f) << "pitched up about the side vector";
        } else {
            ASSERT_EQ(smActionMode(VX_ROTATE), 1);
            EXPECT_EQ(scene->eyePos[2], 5.0f) << "not moved to the origin";
            EXPECT_EQ(scene->eyePos[0], 0.0f);
        }
    }
}

// The reset sets the identity itself: after a scene was destroyed no context is current, and
// reading the identity back from none would leave the rotation as it was.
TEST_F(NavigationTest, TheResetRotationIsTheIdentityAlsoWithoutACurrentContext) {
    cScene *other = sceneOnNewWindow("other", 50, 50);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(sceneRegistry.removeScene(other));
    ASSERT_EQ(wglGetCurrentContext(), nullptr);
    smCurrentScene(scene_);
    smRotation(40, 0, 1, 0);
    wglMakeCurrent(nullptr, nullptr);
    ASSERT_NE(scene_->rotMatrix[0], 1.0f);
    ASSERT_EQ(smResetPos(), 1);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(scene_->rotMatrix[i], identity[i]) << i;
    }
}
