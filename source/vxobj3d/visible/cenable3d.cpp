#include "vxobj3d/visible/cenable3d.h"

#include "scene/current_scene.h"
#include "scene/enable_flags.h"
#include "scene/node_frame.h"

void cEnable3D::set(int newCode, BOOL newValue) {
    code = newCode;
    value = newValue;
}

void cEnable3D::draw() {
    // The flags of the scene being drawn, which need not be the current scene.
    if (enableFlagIndex(code) < 0 || ActiveScene == nullptr) {
        return;
    }
    enableFlag(*ActiveScene, code) = value;
    if (code == VX_CULLFACE) {
        if (value == 1) {
            glEnable(GL_CULL_FACE);
        } else if (value == 0) {
            glDisable(GL_CULL_FACE);
        }
    }
}

extern "C" {

cNode *snEnable(cNode *Node, int code) {
    return createOrModify<cEnable3D>("snEnable", Node, code, TRUE);
}

cNode *snDisable(cNode *Node, int code) {
    return createOrModify<cEnable3D>("snDisable", Node, code, FALSE);
}

} // extern "C"
