/*
 * Stores an angle, axis and step; each draw rotates by the current angle and then adds the step.
 */
#include "vxobj3d/visible/crotate3d.h"

#include "scene/node_frame.h"

void cRotate3D::set(float newAngle, Vec3 newAxis, float newStep) {
    angle = newAngle;
    axis = newAxis;
    step = newStep;
}

void cRotate3D::draw() {
    glRotatef(angle, axis.x, axis.y, axis.z);
    // The step is added after the rotation: with angle 10 and step 5, draws rotate by 10, then 15,
    // then 20.
    angle += step;
}

extern "C" cNode *snRotate(cNode *Node, float angle, Vec3 axis, float step) {
    return createOrModify<cRotate3D>("snRotate", Node, angle, axis, step);
}
