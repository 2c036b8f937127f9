/*
 * Stores three corners and draws them as one flat-shaded triangle; snTriangle goes through
 * createOrModify.
 */
#include "vxobj3d/visible/ctriangle3d.h"

#include "scene/node_frame.h"
#include "vxobj3d/face_normal.h"

void cTriangle3D::set(Vec3 p1, Vec3 p2, Vec3 p3) {
    corners[0] = p1;
    corners[1] = p2;
    corners[2] = p3;
}

void cTriangle3D::draw() {
    // Culling is switched on here and not switched off in this file, so it also applies to
    // whatever is drawn afterwards.
    glEnable(GL_CULL_FACE);
    GLVertexSink sink;
    glBegin(GL_TRIANGLES);
    sendFlatTriangle(sink, corners[0], corners[1], corners[2]);
    glEnd();
}

extern "C" cNode *snTriangle(cNode *Node, Vec3 p1, Vec3 p2, Vec3 p3) {
    return createOrModify<cTriangle3D>("snTriangle", Node, p1, p2, p3);
}
