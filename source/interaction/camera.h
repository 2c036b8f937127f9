// The rotation helpers of the camera: conversions between a rotation (axis and angle in
// degrees), its matrix, and the fly/walk camera frame. Matrices are 16 floats in OpenGL's
// column order. They are plain arithmetic and need no rendering context.
#pragma once

void identityMatrix(float matrix[16]);

// The matrix glRotatef(angle, axis) multiplies onto the identity (the identity for a zero axis).
void rotationMatrix(const float axis[3], float angle, float matrix[16]);

// The rotation of the upper-left 3 × 3 part of `matrix` as an axis and an angle in degrees; the
// axis is (0, 0, 0) when the angle is (nearly) zero.
void matrixToAxisAngle(const float matrix[16], float axis[3], float &angle);

// The camera frame of a rotate-mode orientation: the view direction, up and side vectors, and
// the eye position turned with it. The pivot offset is not taken into account.
void rotateToCamera(float angle, const float axis[3], float eyePos[3], float viewDir[3], float viewUp[3],
                    float viewSide[3]);

// The rotate-mode orientation of a camera frame (the inverse of rotateToCamera): the eye position
// turned into the rotated frame, and the axis and angle of the rotation.
void cameraToRotate(const float viewDir[3], const float viewUp[3], float eyePos[3], float &angle,
                    float axis[3]);
