/*
 * Copies a vertex list together with an OpenGL primitive mode; draw wraps sendVertices between
 * glBegin(mode) and glEnd, feeding a GLVertexSink.
 */
#include "vxobj3d/visible/cprimitive3d.h"

#include "scene/argument_checks.h"
#include "scene/node_frame.h"
#include "vxobj3d/face_normal.h"

#include <algorithm>

void cPrimitive3D::set(int newMode, const Vec3 *vects, int newCount) {
    vertices.reset();
    count = 0;
    mode = 0;
    // For example, a count of −1 leaves mode 0 and count 0; draw still opens glBegin with 0, which
    // is GL_POINTS, but sends no vertices.
    if (vects == nullptr || newCount < 0) {
        return;
    }
    // With nothrow, a failed allocation gives null instead of throwing, and the node stays empty.
    vertices.reset(new (std::nothrow) Vec3[static_cast<size_t>(newCount)]);
    if (vertices == nullptr) {
        return;
    }
    std::copy(vects, vects + newCount, vertices.get());
    count = newCount;
    mode = newMode;
}

void cPrimitive3D::draw() {
    GLVertexSink sink;
    glBegin(static_cast<GLenum>(mode));
    sendVertices(sink);
    glEnd();
}

extern "C" cNode *snPrimitive(cNode *Node, int mode, const Vec3 *vects, int count) {
    if (!probeArgument(vects, "snPrimitive(vects)")) {
        return nullptr;
    }
    return createOrModify<cPrimitive3D>("snPrimitive", Node, mode, vects, count);
}
