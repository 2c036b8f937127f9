/*
 * Stores two endpoints and draws them as one GL_LINES segment; snLine passes both points to
 * createOrModify.
 */
#include "vxobj3d/visible/cline3d.h"

#include "scene/node_frame.h"

void cLine3D::set(Vec3 p1, Vec3 p2) {
    points[0] = p1;
    points[1] = p2;
}

void cLine3D::draw() {
    glBegin(GL_LINES);
    glVertex3f(points[0].x, points[0].y, points[0].z);
    glVertex3f(points[1].x, points[1].y, points[1].z);
    glEnd();
}

extern "C" cNode *snLine(cNode *Node, Vec3 p1, Vec3 p2) {
    return createOrModify<cLine3D>("snLine", Node, p1, p2);
}
