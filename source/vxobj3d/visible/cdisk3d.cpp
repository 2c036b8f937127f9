/*
 * Stores a disk's radii, subdivisions, angles and GLU style. It draws every shape with
 * gluPartialDisk: an innerRadius of 0 gives a filled disk or sector, and a sweep of 360 a whole
 * disk or ring.
 */
#include "vxobj3d/visible/cdisk3d.h"

#include "scene/node_frame.h"

void cDisk3D::set(float newInnerRadius, float newOuterRadius, int newSlices, int newLoops,
                  float newStartAngle, float newSweepAngle, int drawStyle, int normals, int orientation) {
    innerRadius = newInnerRadius;
    outerRadius = newOuterRadius;
    slices = newSlices;
    loops = newLoops;
    startAngle = newStartAngle;
    sweepAngle = newSweepAngle;
    style = {drawStyle, normals, orientation};
}

void cDisk3D::draw() {
    // A quadric that could not be made draws nothing.
    if (quadric == nullptr) {
        return;
    }
    // The style is set again before every draw, so changes made by set take effect at the next
    // frame.
    style.applyTo(quadric.get());
    gluPartialDisk(quadric.get(), innerRadius, outerRadius, slices, loops, startAngle, sweepAngle);
}

extern "C" cNode *snDisk(cNode *Node, float innerRadius, float outerRadius, int slices, int loops,
                         float startAngle, float sweepAngle, int drawStyle, int normals, int orientation) {
    return createOrModify<cDisk3D>("snDisk", Node, innerRadius, outerRadius, slices, loops, startAngle,
                                   sweepAngle, drawStyle, normals, orientation);
}
