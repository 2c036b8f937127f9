/*
 * Stores a radius, subdivision counts and quadric style, and draws the sphere with gluSphere on
 * the node's quadric; snSphere passes all arguments to createOrModify.
 */
#include "vxobj3d/visible/csphere3d.h"

#include "scene/node_frame.h"

void cSphere3D::set(float newRadius, int newSlices, int newStacks, int drawStyle, int normals,
                    int orientation) {
    radius = newRadius;
    slices = newSlices;
    stacks = newStacks;
    style = {drawStyle, normals, orientation};
}

void cSphere3D::draw() {
    // Without a quadric, the sphere is not drawn at all.
    if (quadric == nullptr) {
        return;
    }
    // The style is applied on every draw, so its draw style, normals and orientation hold for this
    // gluSphere call.
    style.applyTo(quadric.get());
    gluSphere(quadric.get(), radius, slices, stacks);
}

extern "C" cNode *snSphere(cNode *Node, float radius, int slices, int stacks, int drawStyle, int normals,
                           int orientation) {
    return createOrModify<cSphere3D>("snSphere", Node, radius, slices, stacks, drawStyle, normals,
                                     orientation);
}
