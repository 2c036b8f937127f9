// The camera model: the rotation helpers, and the camera stage of the render in the rotate, fly
// and walk modes, which advances continuous motion by one step per render.
#include "render_fixture.h"

#include "interaction/camera.h"
#include "scene/event_record.h"
#include "scene/vec3_math.h"

#include <GL/glu.h>

namespace {

void expectNear(const float *actual, std::initializer_list<float> expected, float tolerance = 1e-5f) {
    int i = 0;
    for (const float value : expected) {
        EXPECT_NEAR(actual[i], value, tolerance) << "component " << i;
        ++i;
    }
}

} // namespace

struct AxisAngle {
    float axis[3];
    float angle;
};

class RotationRoundTrip : public ::testing::TestWithParam<AxisAngle> {};

TEST_P(RotationRoundTrip, MatrixGivesBackAxisAndAngle) {
    const AxisAngle &c = GetParam();
    float matrix[16], axis[3], angle = 0;
    rotationMatrix(c.axis, c.angle, matrix);
    matrixToAxisAngle(matrix, axis, angle);
    const float length = std::sqrt(c.axis[0] * c.axis[0] + c.axis[1] * c.axis[1] + c.axis[2] * c.axis[2]);
    EXPECT_NEAR(angle, c.angle, 1e-3);
    // Close to a half turn the axis comes from small differences of the matrix's elements.
    expectNear(axis, {c.axis[0] / length, c.axis[1] / length, c.axis[2] / length}, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Rotations, RotationRoundTrip,
                         ::testing::Values(AxisAngle{{0, 1, 0}, 10}, AxisAngle{{1, 0, 0}, 90},
                                           AxisAngle{{1, 2, 3}, 33}, AxisAngle{{-1, 0.5f, 0.2f}, 150},
                                           AxisAngle{{0, 0, 1}, 179.5f}),
                         [](const ::testing::TestParamInfo<AxisAngle> &info) {
                             return "Case" + std::to_string(info.index);
                         });

TEST(RotationHelpers, AHalfTurnAndNoTurn) {
    const float halfTurns[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const auto &turnAxis : halfTurns) {
        float matrix[16], axis[3], angle = 0;
        rotationMatrix(turnAxis, 180, matrix);
        matrixToAxisAngle(matrix, axis, angle);
        EXPECT_NEAR(angle, 180.0f, 1e-3);
        expectNear(axis, {turnAxis[0], turnAxis[1], turnAxis[2]}, 1e-4f);
    }
    float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, axis[3], angle = 1;
    matrixToAxisAngle(identity, axis, angle);
    EXPECT_EQ(angle, 0.0f);
    expectNear(axis, {0, 0, 0});
}

// The camera frame of a rotation and back: the same orientation and eye position.
TEST(RotationHelpers, CameraAndRotateStatesConvertIntoEachOther) {
    const float axis[3] = {0.2f, 1, -0.4f};
    float eye[3] = {0.5f, -1, 5}, dir[3], up[3], side[3];
    rotateToCamera(40, axis, eye, dir, up, side);
    float back[3], angle = 0;
    cameraToRotate(dir, up, eye, angle, back);
    const float length = std::sqrt(0.04f + 1 + 0.16f);
    EXPECT_NEAR(angle, 40.0f, 1e-3);
    expectNear(back, {axis[0] / length, axis[1] / length, axis[2] / length}, 1e-4f);
    expectNear(eye, {0.5f, -1, 5}, 1e-4f);
    // With no rotation the camera looks down −z with y up.
    const float none[3] = {0, 1, 0};
    float eye0[3] = {0, 0, 5};
    rotateToCamera(0, none, eye0, dir, up, side);
    expectNear(dir, {0, 0, -1});
    expectNear(up, {0, 1, 0});
    expectNear(side, {1, 0, 0});
}

class CameraTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        eventRecord = EventRecord{};
        cube({0, 0, 0}, 0.2f);
    }

    void fly(int mode = VX_FLY) {
        scene_->actionMode = mode;
        const float dir[3] = {0, 0, -1}, up[3] = {0, 1, 0}, side[3] = {1, 0, 0};
        std::copy(dir, dir + 3, scene_->viewDir);
        std::copy(up, up + 3, scene_->viewUp);
        std::copy(side, side + 3, scene_->viewSide);
    }
};

// The matrices equal those OpenGL makes.
TEST_F(CameraTest, TheRotationMatrixIsThatOfOpenGL) {
    const float axis[3] = {1, -2, 0.5f};
    float ours[16], theirs[16];
    rotationMatrix(axis, 37, ours);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRotatef(37, axis[0], axis[1], axis[2]);
    glGetFloatv(GL_MODELVIEW_MATRIX, theirs);
    glLoadIdentity();
    // gluLookAt followed by a translation back to the eye is the camera's pure rotation.
    const float dir[3] = {0.3f, -0.2f, -1}, up[3] = {0.1f, 1, 0};
    float eye[3] = {1, 2, 3}, angle = 0, rotationAxis[3];
    gluLookAt(eye[0], eye[1], eye[2], eye[0] + dir[0], eye[1] + dir[1], eye[2] + dir[2], up[0], up[1], up[2]);
    glTranslated(eye[0], eye[1], eye[2]);
    float lookAt[16], fromCamera[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, lookAt);
    glPopMatrix();
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(ours[i], theirs[i], 1e-6) << i;
    }
    cameraToRotate(dir, up, eye, angle, rotationAxis);
    rotationMatrix(rotationAxis, angle, fromCamera);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(fromCamera[i], lookAt[i], 1e-5) << i;
    }
}

TEST_F(CameraTest, RotateModeTurnsTheModelByTheIncrementOnEveryRender) {
    const float before[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    render();
    render();
    EXPECT_TRUE(std::equal(before, before + 16, scene_->rotMatrix));

    scene_->rotAngle = 10;
    scene_->rotAxis[1] = 1;
    for (int i = 0; i < 3; ++i) {
        render();
    }
    float axis[3], angle = 0;
    matrixToAxisAngle(scene_->rotMatrix, axis, angle);
    EXPECT_NEAR(angle, 30.0f, 1e-3);
    expectNear(axis, {0, 1, 0}, 1e-4f);
    expectNear(eventRecord.axis, {0, 1, 0});
    EXPECT_EQ(eventRecord.angle, 10.0f);
    expectNear(eventRecord.position, {0, 0, 5});
    EXPECT_EQ(scene_->rotAngle, 10.0f) << "the increment is not cleared by the render";
}

TEST_F(CameraTest, DeltasMoveThePivotInRotateMode) {
    scene_->deltaYaw = 0.1f;
    render();
    render();
    EXPECT_FLOAT_EQ(scene_->pivotOffset[0], 0.2f);
}

TEST_F(CameraTest, FlyingMovesTheEyeBySpeedAlongTheViewDirection) {
    fly();
    scene_->speed = 0.5f;
    render();
    expectNear(scene_->eyePos, {0, 0, 4.5f});
    render();
    expectNear(scene_->eyePos, {0, 0, 4.0f});
    expectNear(eventRecord.position, {0, 0, 4.0f});
    expectNear(eventRecord.direction, {0, 0, -1});
    expectNear(eventRecord.up, {0, 1, 0});
}

// Yaw about the world y axis whatever the up vector, when yawAroundY is set.
TEST_F(CameraTest, FlyingYawsAboutTheWorldYAxis) {
    fly();
    const float xAxis[3] = {1, 0, 0};
    float pitch[16];
    rotationMatrix(xAxis, 30, pitch);
    storeVec3(scene_->viewDir, rotateVector(pitch, toVec3(scene_->viewDir)));
    storeVec3(scene_->viewUp, rotateVector(pitch, toVec3(scene_->viewUp)));
    const Vec3 dir = toVec3(scene_->viewDir);
    scene_->yawAroundY = 1;
    scene_->yawRate = 90;
    render();
    expectNear(scene_->viewDir, {dir.z, dir.y, -dir.x});
}

// The horizontal delta becomes yaw or roll by yawRollRatio; the deltas are used up.
TEST_F(CameraTest, FlyingSplitsTheHorizontalDeltaIntoYawAndRoll) {
    struct {
        float ratio;
        float yaw;
        float roll;
    } const cases[] = {{0, 2, 0}, {1, 0, -2}, {0.25f, 1.5f, -0.5f}};
    for (const auto &c : cases) {
        fly();
        scene_->yawRate = scene_->rollRate = scene_->pitchRate = 0;
        scene_->yawRollRatio = c.ratio;
        scene_->deltaYaw = 2;
        scene_->deltaPitch = 1;
        render();
        EXPECT_FLOAT_EQ(scene_->yawRate, c.yaw) << "ratio " << c.ratio;
        EXPECT_FLOAT_EQ(scene_->rollRate, c.roll) << "ratio " << c.ratio;
        EXPECT_FLOAT_EQ(scene_->pitchRate, 1);
        EXPECT_EQ(scene_->deltaYaw, 0.0f);
        EXPECT_EQ(scene_->deltaPitch, 0.0f);
    }
}

TEST_F(CameraTest, WalkingTurnsByTheRatesAndStepsForward) {
    fly(VX_WALK);
    scene_->yawRollRatio = 1; // not used in walk mode
    scene_->deltaYaw = 90;
    scene_->speed = 1;
    render();
    EXPECT_FLOAT_EQ(scene_->yawRate, 90);
    EXPECT_EQ(scene_->rollRate, 0.0f);
    // Turned 90° to the left about the up vector, then one step along the new direction.
    expectNear(scene_->viewDir, {-1, 0, 0});
    expectNear(scene_->eyePos, {-1, 0, 5});
}

// A scene started in fly mode looks along the home frame.
TEST_F(CameraTest, AFrameNeverGivenIsTheHomeFrame) {
    scene_->actionMode = VX_FLY;
    unlit();
    render();
    expectNear(scene_->viewDir, {0, 0, -1});
    expectNear(scene_->viewUp, {0, 1, 0});
    EXPECT_EQ(pixel(50, 50), white());
}
