#include "vxobj3d/visible/cuse3d.h"

#include "scene/argument_checks.h"
#include "scene/node_frame.h"

void cUse3D::draw() {
    // A cUse3D reached again while it draws its target (a use of its own enclosing group)
    // draws nothing the second time instead of recursing without end.
    if (drawing_) {
        return;
    }
    drawing_ = true;
    target->draw();
    drawing_ = false;
}

// A null target gives no node: nothing is created and the result is null.
extern "C" cNode *snUse(cNode *ParentNode) {
    if (!probeArgument(ParentNode, "snUse(ParentNode)")) {
        return nullptr;
    }
    return guarded("snUse", [&]() -> cNode * {
        if (ParentNode == nullptr) {
            return nullptr;
        }
        return addNewNode<cUse3D>(ParentNode);
    });
}
