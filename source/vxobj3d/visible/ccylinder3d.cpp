/*
 * Draws the side with its own quadric and each cap with a separate one, the top cap moved up to z
 * = height. set rebuilds the cap quadrics from the flags on every call. draw skips any quadric
 * that is null, so a failed or absent cap simply leaves that end open.
 */
#include "vxobj3d/visible/ccylinder3d.h"

#include "scene/node_frame.h"

void cCylinder3D::set(float newHeight, float newBaseRadius, float newTopRadius, BOOL withBottomCap,
                      BOOL withTopCap, int newSlices, int newStacks, int drawStyle, int normals,
                      int orientation) {
    // Both caps are dropped first, so a call with a flag cleared releases a cap made by an earlier
    // call.
    topCap.reset();
    bottomCap.reset();
    if (withBottomCap) {
        bottomCap = newQuadric();
    }
    if (withTopCap) {
        topCap = newQuadric();
    }
    height = newHeight;
    baseRadius = newBaseRadius;
    topRadius = newTopRadius;
    slices = newSlices;
    stacks = newStacks;
    // Stored in the order applyTo reads them: draw style, normals, orientation.
    style = {drawStyle, normals, orientation};
}

void cCylinder3D::draw() {
    if (side != nullptr) {
        style.applyTo(side.get());
        gluCylinder(side.get(), baseRadius, topRadius, height, slices, stacks);
    }
    // The caps keep GLU's own smooth normals; only their draw style and facing follow the side.
    const bool outside = style.orientation == GLU_OUTSIDE;
    if (bottomCap != nullptr) {
        // The bottom cap at z = 0 must face -z to face away from an outside cylinder, so its
        // orientation is the opposite of the side's.
        gluQuadricOrientation(bottomCap.get(), outside ? GLU_INSIDE : GLU_OUTSIDE);
        gluQuadricDrawStyle(bottomCap.get(), static_cast<GLenum>(style.drawStyle));
        gluDisk(bottomCap.get(), 0, baseRadius, slices, 1);
    }
    if (topCap != nullptr) {
        // The top cap faces +z for an outside cylinder, which is GLU's own disk direction, so it
        // keeps the side's orientation.
        gluQuadricOrientation(topCap.get(), outside ? GLU_OUTSIDE : GLU_INSIDE);
        gluQuadricDrawStyle(topCap.get(), static_cast<GLenum>(style.drawStyle));
        glPushMatrix();
        // Lifts the disk to the top end. Its radius is topRadius, so a cone's top cap has zero
        // size.
        glTranslatef(0, 0, height);
        gluDisk(topCap.get(), 0, topRadius, slices, 1);
        glPopMatrix();
    }
}

extern "C" cNode *snCylinder(cNode *Node, float height, float baseRadius, float topRadius, BOOL bottomCap,
                             BOOL topCap, int slices, int stacks, int drawStyle, int normals,
                             int orientation) {
    return createOrModify<cCylinder3D>("snCylinder", Node, height, baseRadius, topRadius, bottomCap, topCap,
                                       slices, stacks, drawStyle, normals, orientation);
}
