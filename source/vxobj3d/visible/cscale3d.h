// cScale3D: multiplies a scaling onto the modelview matrix.
#pragma once

#include "scene/cnode.h"

struct cScale3D : cNode {
    static constexpr int typeNumber = 2010;

    explicit cScale3D(Vec3 factors) : cNode(typeNumber) { set(factors); }
    void set(Vec3 newFactors) { factors = newFactors; }
    void draw() override;

    Vec3 factors = {};
};
