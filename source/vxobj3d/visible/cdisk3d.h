// cDisk3D: a GLU disk, ring or disk sector round the z axis at z = 0.
#pragma once

#include "scene/cnode.h"
#include "vxobj3d/quadric.h"

struct cDisk3D : cNode {
    static constexpr int typeNumber = 1005;

    cDisk3D(float innerRadius, float outerRadius, int slices, int loops, float startAngle, float sweepAngle,
            int drawStyle, int normals, int orientation)
        : cNode(typeNumber), quadric(newQuadric()) {
        set(innerRadius, outerRadius, slices, loops, startAngle, sweepAngle, drawStyle, normals, orientation);
    }
    void set(float newInnerRadius, float newOuterRadius, int newSlices, int newLoops, float newStartAngle,
             float newSweepAngle, int drawStyle, int normals, int orientation);
    void draw() override;

    Quadric quadric;
    float innerRadius = 0;
    float outerRadius = 0;
    int slices = 0;
    int loops = 0;
    float startAngle = 0; // degrees
    float sweepAngle = 0; // degrees; 360 for a whole disk or ring
    QuadricStyle style{};
};
