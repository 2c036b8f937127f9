/*
 * snPushMatrix appends a new node through addNewNode inside guarded; drawing that node only calls
 * glPushMatrix.
 */
#include "vxobj3d/visible/cpushmatrix3d.h"

#include "scene/node_frame.h"

void cPushMatrix3D::draw() {
    glPushMatrix();
}

extern "C" cNode *snPushMatrix(void) {
    return guarded("snPushMatrix", [] { return static_cast<cNode *>(addNewNode<cPushMatrix3D>()); });
}
