// cPoint3D: one point, optionally with a colour that stays current for the nodes after it.
#pragma once

#include "scene/cnode.h"

struct cPoint3D : cNode {
    static constexpr int typeNumber = 1012;

    cPoint3D(Vec3 position, const float *color) : cNode(typeNumber) { set(position, color); }
    void set(Vec3 newPosition, const float *newColor);
    void draw() override;

    Vec3 position = {};
    float color[3] = {};
    BOOL hasColor = 0;
};
