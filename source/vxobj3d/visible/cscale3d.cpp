/*
 * Stores three factors and applies them through glScalef on each draw; snScale passes them to
 * createOrModify.
 */
#include "vxobj3d/visible/cscale3d.h"

#include "scene/node_frame.h"

void cScale3D::draw() {
    glScalef(factors.x, factors.y, factors.z);
}

extern "C" cNode *snScale(cNode *Node, Vec3 factors) {
    return createOrModify<cScale3D>("snScale", Node, factors);
}
