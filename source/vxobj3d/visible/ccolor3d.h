// cColor3D: sets the current OpenGL colour for the nodes drawn after it.
#pragma once

#include "scene/cnode.h"

struct cColor3D : cNode {
    static constexpr int typeNumber = 2001;

    explicit cColor3D(const float *rgb) : cNode(typeNumber) { set(rgb); }
    cColor3D(float red, float green, float blue) : cNode(typeNumber) { set(red, green, blue); }
    void set(const float *rgb) { set(rgb[0], rgb[1], rgb[2]); }
    void set(float red, float green, float blue);
    void draw() override;

    float color[3] = {};
};
