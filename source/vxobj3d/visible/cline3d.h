// cLine3D: a line segment between two points; no normal, no colour.
#pragma once

#include "scene/cnode.h"

struct cLine3D : cNode {
    static constexpr int typeNumber = 1009;

    cLine3D(Vec3 p1, Vec3 p2) : cNode(typeNumber) { set(p1, p2); }
    void set(Vec3 p1, Vec3 p2);
    void draw() override;

    Vec3 points[2] = {};
};
