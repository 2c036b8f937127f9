/*
 * Multiplies the stored translation onto the current matrix at draw time; snTranslate goes through
 * createOrModify.
 */
#include "vxobj3d/visible/ctranslate3d.h"

#include "scene/node_frame.h"

void cTranslate3D::draw() {
    glTranslatef(translation.x, translation.y, translation.z);
}

extern "C" cNode *snTranslate(cNode *Node, Vec3 translation) {
    return createOrModify<cTranslate3D>("snTranslate", Node, translation);
}
