/*
 * snPopMatrix appends a new node through addNewNode inside guarded; drawing that node only calls
 * glPopMatrix.
 */
#include "vxobj3d/visible/cpopmatrix3d.h"

#include "scene/node_frame.h"

void cPopMatrix3D::draw() {
    glPopMatrix();
}

extern "C" cNode *snPopMatrix(void) {
    return guarded("snPopMatrix", [] { return static_cast<cNode *>(addNewNode<cPopMatrix3D>()); });
}
