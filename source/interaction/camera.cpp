// The camera model: the rotation helpers, and the camera stage of every render, which also
// advances continuous motion by one step and copies the camera into the event record.
#include "interaction/camera.h"

#include "scene/cscene.h"
#include "scene/event_record.h"
#include "scene/vec3_math.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double degreesToRadians = 3.14159265358979323846 / 180.0;

// Each of the camera frame's vectors turned by `degrees` about `axis`.
void turnFrame(const Vec3 &axis, float degrees, float *dir, float *up, float *side) {
    float matrix[16];
    const float axisValues[3] = {axis.x, axis.y, axis.z};
    rotationMatrix(axisValues, degrees, matrix);
    // All three vectors turn by one matrix, so the frame keeps its angles and lengths.
    for (float *vector : {dir, up, side}) {
        storeVec3(vector, rotateVector(matrix, toVec3(vector)));
    }
}

} // namespace

void identityMatrix(float matrix[16]) {
    std::fill(matrix, matrix + 16, 0.0f);
    matrix[0] = matrix[5] = matrix[10] = matrix[15] = 1.0f;
}

void rotationMatrix(const float axis[3], float angle, float matrix[16]) {
    identityMatrix(matrix);
    const double length =
        std::sqrt(double(axis[0]) * axis[0] + double(axis[1]) * axis[1] + double(axis[2]) * axis[2]);
    // A zero axis leaves the identity, so a rotation with no axis changes nothing.
    if (length == 0.0) {
        return;
    }
    const double x = axis[0] / length, y = axis[1] / length, z = axis[2] / length;
    const double c = std::cos(angle * degreesToRadians), s = std::sin(angle * degreesToRadians), t = 1.0 - c;
    // Rotation about the unit axis (x, y, z). For example, axis (0, 0, 1) at 90 degrees gives c =
    // 0 and s = 1, so the rows are (0, −1, 0), (1, 0, 0), (0, 0, 1), which carry x onto y.
    const double rows[3][3] = {{x * x * t + c, x * y * t - z * s, x * z * t + y * s},
                               {y * x * t + z * s, y * y * t + c, y * z * t - x * s},
                               {x * z * t - y * s, y * z * t + x * s, z * z * t + c}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Element (row, column) is stored at 4·column + row, OpenGL's column order.
            matrix[4 * column + row] = static_cast<float>(rows[row][column]);
        }
    }
}

void matrixToAxisAngle(const float m[16], float axis[3], float &angle) {
    const auto at = [m](int row, int column) { return double(m[4 * column + row]); };
    const double m00 = at(0, 0), m11 = at(1, 1), m22 = at(2, 2);
    // For a rotation matrix this sum equals 4w², with w the quaternion's scalar part. When it is
    // not positive, the branch of the largest diagonal element is used so that s stays away from
    // zero.
    const double trace = m00 + m11 + m22 + 1.0;
    double x, y, z, w;
    if (trace > 0.0) {
        const double s = 0.5 / std::sqrt(trace);
        w = 0.25 / s;
        x = (at(2, 1) - at(1, 2)) * s;
        y = (at(0, 2) - at(2, 0)) * s;
        z = (at(1, 0) - at(0, 1)) * s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = 2.0 * std::sqrt(1.0 + m00 - m11 - m22);
        x = s / 4;
        y = (at(0, 1) + at(1, 0)) / s;
        z = (at(0, 2) + at(2, 0)) / s;
        w = (at(2, 1) - at(1, 2)) / s;
    } else if (m11 > m00 && m11 > m22) {
        const double s = 2.0 * std::sqrt(1.0 + m11 - m00 - m22);
        x = (at(0, 1) + at(1, 0)) / s;
        y = s / 4;
        z = (at(1, 2) + at(2, 1)) / s;
        w = (at(0, 2) - at(2, 0)) / s;
    } else {
        const double s = 2.0 * std::sqrt(1.0 + m22 - m00 - m11);
        x = (at(0, 2) + at(2, 0)) / s;
        y = (at(1, 2) + at(2, 1)) / s;
        z = s / 4;
        w = (at(1, 0) - at(0, 1)) / s;
    }
    w = std::clamp(w, -1.0, 1.0); // rounding may carry w past ±1, where acos has no value
    angle = static_cast<float>(std::acos(w) * 114.59155902618629);
    const double sine = std::sqrt(1.0 - w * w);
    // Near a zero angle the sine vanishes and the axis cannot be found; it is returned as zero,
    // which rotationMatrix reads as the identity.
    const double scale = std::fabs(sine) >= 5e-05 ? 1.0 / sine : 0.0;
    axis[0] = static_cast<float>(x * scale);
    axis[1] = static_cast<float>(y * scale);
    axis[2] = static_cast<float>(z * scale);
}

void rotateToCamera(float angle, const float axis[3], float eyePos[3], float viewDir[3], float viewUp[3],
                    float viewSide[3]) {
    float m[16];
    // R(−angle) undoes the rotate-mode rotation, so its columns are the world directions of the
    // eye's x, y and z axes. The view looks along the eye's −z.
    rotationMatrix(axis, -angle, m);
    storeVec3(viewDir, {-m[8], -m[9], -m[10]});
    storeVec3(viewUp, {m[4], m[5], m[6]});
    storeVec3(viewSide, {m[0], m[1], m[2]});
    storeVec3(eyePos, rotateVector(m, toVec3(eyePos)));
}

void cameraToRotate(const float viewDir[3], const float viewUp[3], float eyePos[3], float &angle,
                    float axis[3]) {
    // The rotation of gluLookAt(eye, eye + dir, up): rows side, up, −dir (the translation by −eye
    // is taken back by the translation by eye).
    const auto unit = [](Vec3 v) {
        const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        // A zero vector is returned unchanged, so there is no division by zero.
        return length == 0.0f ? v : Vec3{v.x / length, v.y / length, v.z / length};
    };
    const Vec3 forward = unit(toVec3(viewDir));
    const Vec3 side = unit(cross(forward, toVec3(viewUp)));
    // up is rebuilt from side and forward. This keeps the three rows orthonormal even when the
    // given up is not perpendicular to dir.
    const Vec3 up = cross(side, forward);
    float r[16];
    identityMatrix(r);
    const Vec3 rows[3] = {side, up, {-forward.x, -forward.y, -forward.z}};
    for (int row = 0; row < 3; ++row) {
        // Each row is spread across the columns at 4·column + row.
        r[row] = rows[row].x;
        r[4 + row] = rows[row].y;
        r[8 + row] = rows[row].z;
    }
    storeVec3(eyePos, rotateVector(r, toVec3(eyePos)));
    matrixToAxisAngle(r, axis, angle);
}

void cScene::applyCamera() {
    if (actionMode == VX_ROTATE) {
        glTranslatef(-eyePos[0], -eyePos[1], -eyePos[2]);
        float increment[16], turned[16];
        // Every render composes the increment with the accumulated rotMatrix, so a nonzero
        // rotAngle keeps turning the scene by that angle each frame.
        rotationMatrix(rotAxis, rotAngle, increment);
        multiplyMatrices(increment, rotMatrix, turned);
        std::copy(turned, turned + 16, rotMatrix);
        glMultMatrixf(rotMatrix);
        // This branch does not reset the deltas, so a nonzero delta moves the pivot again on every
        // render.
        pivotOffset[0] += deltaYaw;
        pivotOffset[1] += deltaPitch;
        pivotOffset[2] += deltaDepth;
        glTranslatef(-pivotOffset[0], -pivotOffset[1], -pivotOffset[2]);
        std::copy(eyePos, eyePos + 3, eventRecord.position);
        // The record gets the increment's axis and angle, not the accumulated rotMatrix.
        std::copy(rotAxis, rotAxis + 3, eventRecord.axis);
        eventRecord.angle = rotAngle;
        return;
    }
    // Other modes leave the modelview matrix untouched.
    if (actionMode != VX_FLY && actionMode != VX_WALK) {
        return;
    }
    // A frame that was never given (the action mode set on the scene's record) or was cleared
    // by a switch to rotate mode looks along the home frame.
    if (viewDir[0] == 0.0f && viewDir[1] == 0.0f && viewDir[2] == 0.0f) {
        std::copy(homeDir, homeDir + 3, viewDir);
        std::copy(homeUp, homeUp + 3, viewUp);
        std::copy(homeSide, homeSide + 3, viewSide);
    }
    // The deltas add to rates that persist, so one input keeps turning the frame on every render
    // until an opposite input cancels it.
    pitchRate += deltaPitch;
    if (actionMode == VX_FLY) {
        // In fly mode the yaw input is split: yawRollRatio of it rolls, with the opposite sign,
        // and the rest yaws. For example, ratio 0.25 and deltaYaw 4 change roll by −1 and yaw by
        // 3.
        rollRate -= deltaYaw * yawRollRatio;
        yawRate += deltaYaw * (1.0f - yawRollRatio);
    } else {
        yawRate += deltaYaw;
    }
    if (pitchRate != 0.0f) {
        // Pitch, yaw and roll are applied in that order, each to the frame already turned by the
        // one before.
        turnFrame(toVec3(viewSide), pitchRate, viewDir, viewUp, viewSide);
    }
    if (yawRate != 0.0f) {
        // In fly mode with yawAroundY set, yaw turns about world y instead of the view's up.
        const Vec3 yawAxis = actionMode == VX_FLY && yawAroundY ? Vec3{0, 1, 0} : toVec3(viewUp);
        turnFrame(yawAxis, yawRate, viewDir, viewUp, viewSide);
    }
    if (rollRate != 0.0f) {
        turnFrame(toVec3(viewDir), rollRate, viewDir, viewUp, viewSide);
    }
    for (int i = 0; i < 3; ++i) {
        // The eye advances by speed along the view direction on every render; a speed of zero
        // holds it still.
        eyePos[i] += speed * viewDir[i];
    }
    gluLookAt(eyePos[0], eyePos[1], eyePos[2], eyePos[0] + viewDir[0], eyePos[1] + viewDir[1],
              eyePos[2] + viewDir[2], viewUp[0], viewUp[1], viewUp[2]);
    std::copy(eyePos, eyePos + 3, eventRecord.position);
    std::copy(viewDir, viewDir + 3, eventRecord.direction);
    std::copy(viewUp, viewUp + 3, eventRecord.up);
    // The inputs are used up, but the rates they fed keep acting.
    deltaYaw = deltaPitch = deltaDepth = 0;
}
