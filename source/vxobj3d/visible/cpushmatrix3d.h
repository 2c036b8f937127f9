// cPushMatrix3D: saves the modelview matrix (glPushMatrix); paired with a cPopMatrix3D it
// scopes the transforms between them.
#pragma once

#include "scene/cnode.h"

struct cPushMatrix3D : cNode {
    static constexpr int typeNumber = 2009;

    cPushMatrix3D() : cNode(typeNumber) {}
    void draw() override;
};
