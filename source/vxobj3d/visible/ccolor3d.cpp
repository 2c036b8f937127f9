#include "vxobj3d/visible/ccolor3d.h"

#include "scene/node_frame.h"

void cColor3D::set(float red, float green, float blue) {
    color[0] = red;
    color[1] = green;
    color[2] = blue;
}

void cColor3D::draw() {
    glColor3f(color[0], color[1], color[2]);
}

extern "C" {

// A null colour gives no node: nothing is created or changed, and the result is null.
cNode *snColor(cNode *Node, const float *color) {
    if (color == nullptr) {
        return nullptr;
    }
    return createOrModify<cColor3D>("snColor", Node, color);
}

cNode *snColorRGB(cNode *Node, float red, float green, float blue) {
    return createOrModify<cColor3D>("snColorRGB", Node, red, green, blue);
}

} // extern "C"
