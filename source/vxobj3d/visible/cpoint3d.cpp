/*
 * Stores one position with an optional colour and draws it as a single GL_POINTS vertex, sending
 * glColor3f first only when a colour was given.
 */
#include "vxobj3d/visible/cpoint3d.h"

#include "scene/node_frame.h"

void cPoint3D::set(Vec3 newPosition, const float *newColor) {
    position = newPosition;
    // hasColor follows whether a colour pointer was given; with null, the old colour values stay
    // but are never sent.
    hasColor = newColor != nullptr;
    if (newColor != nullptr) {
        color[0] = newColor[0];
        color[1] = newColor[1];
        color[2] = newColor[2];
    }
}

void cPoint3D::draw() {
    glBegin(GL_POINTS);
    if (hasColor) {
        glColor3f(color[0], color[1], color[2]);
    }
    glVertex3f(position.x, position.y, position.z);
    glEnd();
}

extern "C" cNode *snPoint(cNode *Node, Vec3 position, const float *color) {
    return createOrModify<cPoint3D>("snPoint", Node, position, color);
}
