/*
 * Stores four corners and draws them as two flat-shaded triangles that share the
 * corners[0]–corners[2] diagonal. snTetragon passes the corners to createOrModify under its own
 * name.
 */
#include "vxobj3d/visible/ctetragon3d.h"

#include "scene/node_frame.h"
#include "vxobj3d/face_normal.h"

void cTetragon3D::set(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
    corners[0] = p1;
    corners[1] = p2;
    corners[2] = p3;
    corners[3] = p4;
}

void cTetragon3D::draw() {
    GLVertexSink sink;
    glBegin(GL_TRIANGLES);
    sendFlatTriangle(sink, corners[0], corners[1], corners[2]);
    // This triangle reuses corners[0] and corners[2], so the two halves meet along that diagonal.
    sendFlatTriangle(sink, corners[0], corners[2], corners[3]);
    glEnd();
}

extern "C" cNode *snTetragon(cNode *Node, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
    return createOrModify<cTetragon3D>("snTetragon", Node, p1, p2, p3, p4);
}
