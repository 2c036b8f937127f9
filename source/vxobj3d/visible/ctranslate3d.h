// cTranslate3D: multiplies a translation onto the modelview matrix.
#pragma once

#include "scene/cnode.h"

struct cTranslate3D : cNode {
    static constexpr int typeNumber = 2011;

    explicit cTranslate3D(Vec3 translation) : cNode(typeNumber) { set(translation); }
    void set(Vec3 newTranslation) { translation = newTranslation; }
    void draw() override;

    Vec3 translation = {};
};
