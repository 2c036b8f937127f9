// cRotate3D: multiplies a rotation onto the modelview matrix, then turns its own angle further
// by `step` degrees, so that each draw (each render, and each draw through a cUse3D) rotates a
// step more.
#pragma once

#include "scene/cnode.h"

struct cRotate3D : cNode {
    static constexpr int typeNumber = 2007;

    cRotate3D(float angle, Vec3 axis, float step) : cNode(typeNumber) { set(angle, axis, step); }
    void set(float newAngle, Vec3 newAxis, float newStep);
    void draw() override;

    float angle = 0; // degrees
    Vec3 axis = {};
    float step = 0; // degrees
};
