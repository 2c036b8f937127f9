// cPopMatrix3D: restores the modelview matrix the last cPushMatrix3D saved (glPopMatrix).
#pragma once

#include "scene/cnode.h"

struct cPopMatrix3D : cNode {
    static constexpr int typeNumber = 2008;

    cPopMatrix3D() : cNode(typeNumber) {}
    void draw() override;
};
