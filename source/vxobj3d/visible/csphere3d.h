// cSphere3D: a GLU sphere centred on the origin.
#pragma once

#include "scene/cnode.h"
#include "vxobj3d/quadric.h"

// A scene node whose drawing data is the radius, the slice and stack counts and a quadric style;
// its quadric is made once, when the node is built.
struct cSphere3D : cNode {
    static constexpr int typeNumber = 1015;

    // The quadric is made in the initializer list, before the body calls set, so it already exists
    // by the time set runs.
    cSphere3D(float radius, int slices, int stacks, int drawStyle, int normals, int orientation)
        : cNode(typeNumber), quadric(newQuadric()) {
        set(radius, slices, stacks, drawStyle, normals, orientation);
    }
    // Takes the same six arguments as the constructor, which forwards all of them here.
    void set(float newRadius, int newSlices, int newStacks, int drawStyle, int normals, int orientation);
    void draw() override;

    Quadric quadric;
    float radius = 0;
    int slices = 0;
    int stacks = 0;
    QuadricStyle style{};
};
