// cTriangle3D: one flat triangle. Drawing it switches back-face culling on, and culling stays
// on for the nodes after it until the next frame starts.
#pragma once

#include "scene/cnode.h"

struct cTriangle3D : cNode {
    static constexpr int typeNumber = 1017;

    cTriangle3D(Vec3 p1, Vec3 p2, Vec3 p3) : cNode(typeNumber) { set(p1, p2, p3); }
    void set(Vec3 p1, Vec3 p2, Vec3 p3);
    void draw() override;

    Vec3 corners[3] = {};
};
