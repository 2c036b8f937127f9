// cEnable3D: switches one of the nine capabilities of the scene being drawn on or off. The flag
// of the depth test, lighting and colour material is read at the start of the next frame; the
// culling node also switches culling at once.
#pragma once

#include "scene/cnode.h"

struct cEnable3D : cNode {
    static constexpr int typeNumber = 2002;

    cEnable3D(int code, BOOL value) : cNode(typeNumber) { set(code, value); }
    void set(int newCode, BOOL newValue);
    void draw() override;

    int code = 0;
    BOOL value = 0;
};
