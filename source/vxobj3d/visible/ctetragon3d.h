// cTetragon3D: a four-sided polygon drawn as the two triangles p1 p2 p3 and p1 p3 p4, each with
// its own flat normal (a non-planar tetragon shows a crease along p1–p3).
#pragma once

#include "scene/cnode.h"

struct cTetragon3D : cNode {
    static constexpr int typeNumber = 1016;

    cTetragon3D(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) : cNode(typeNumber) { set(p1, p2, p3, p4); }
    void set(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4);
    void draw() override;

    Vec3 corners[4] = {};
};
