// Small vector and matrix helpers of the 3D code. Matrices are 16 floats in OpenGL's column
// order: element (row r, column c) is m[4c + r].
#pragma once

#include <Dizivava.h>

#include <cmath>

inline Vec3 operator-(const Vec3 &a, const Vec3 &b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

inline Vec3 cross(const Vec3 &a, const Vec3 &b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline bool isFinite(const Vec3 &v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline Vec3 toVec3(const float *v) {
    return {v[0], v[1], v[2]};
}

inline void storeVec3(float *target, const Vec3 &v) {
    target[0] = v.x;
    target[1] = v.y;
    target[2] = v.z;
}

// The upper-left 3 × 3 part of `m` times `v`.
inline Vec3 rotateVector(const float *m, const Vec3 &v) {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

// product := a · b (product may be neither a nor b).
inline void multiplyMatrices(const float *a, const float *b, float *product) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a[4 * k + row] * b[4 * column + k];
            }
            product[4 * column + row] = sum;
        }
    }
}
