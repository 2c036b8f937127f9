// cCylinder3D: a GLU cylinder or cone along the z axis from z = 0 (base) to z = height (top),
// with optional end caps that face away from the cylinder (or into it for GLU_INSIDE).
#pragma once

#include "scene/cnode.h"
#include "vxobj3d/quadric.h"

struct cCylinder3D : cNode {
    static constexpr int typeNumber = 1004;

    cCylinder3D(float height, float baseRadius, float topRadius, BOOL bottomCap, BOOL topCap, int slices,
                int stacks, int drawStyle, int normals, int orientation)
        : cNode(typeNumber), side(newQuadric()) {
        set(height, baseRadius, topRadius, bottomCap, topCap, slices, stacks, drawStyle, normals,
            orientation);
    }
    // Makes the cap quadrics anew: one for each cap flag that is set.
    void set(float newHeight, float newBaseRadius, float newTopRadius, BOOL bottomCap, BOOL topCap,
             int newSlices, int newStacks, int drawStyle, int normals, int orientation);
    void draw() override;

    Quadric side;
    Quadric topCap;    // null without a top cap
    Quadric bottomCap; // null without a bottom cap
    float height = 0;
    float baseRadius = 0;
    float topRadius = 0; // 0 for a cone
    int slices = 0;
    int stacks = 0;
    QuadricStyle style{};
};
