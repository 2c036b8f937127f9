// cPrimitive3D: a vertex list drawn as any OpenGL primitive type, with flat face normals where
// the primitive has faces. The node owns a copy of the caller's vertices. Vertices that do not
// make a whole face of the primitive are not sent, and nothing is ever read beyond the copy.
#pragma once

#include "scene/cnode.h"
#include "vxobj3d/face_normal.h"

#include <initializer_list>
#include <memory>

struct cPrimitive3D : cNode {
    static constexpr int typeNumber = 1013;

    cPrimitive3D(int mode, const Vec3 *vects, int count) : cNode(typeNumber) { set(mode, vects, count); }
    // A null `vects`, a negative count or a failed copy leave an empty node (mode 0, count 0).
    void set(int newMode, const Vec3 *vects, int newCount);
    void draw() override;

    // What goes between glBegin(mode) and glEnd.
    template <class Sink> void sendVertices(Sink &sink) const;

    std::unique_ptr<Vec3[]> vertices;
    int count = 0;
    int mode = 0;
};

template <class Sink> void cPrimitive3D::sendVertices(Sink &sink) const {
    const Vec3 *V = vertices.get();
    const int n = count;
    const auto N = [&](int a, int b, int c) { sendFaceNormal(sink, V[a], V[b], V[c]); };
    switch (mode) {
    case GL_POINTS:
    case GL_LINES:
    case GL_LINE_LOOP:
    case GL_LINE_STRIP:
        for (int i = 0; i < n; ++i) {
            sink.vertex(V[i]);
        }
        break;
    case GL_TRIANGLES:
        for (int i = 0; i + 2 < n; i += 3) {
            sendFlatTriangle(sink, V[i], V[i + 1], V[i + 2]);
        }
        break;
    case GL_TRIANGLE_STRIP:
    case GL_TRIANGLE_FAN:
        if (n < 3) {
            break;
        }
        sendFlatTriangle(sink, V[0], V[1], V[2]);
        for (int k = 3; k < n; ++k) {
            if (mode == GL_TRIANGLE_FAN) {
                N(0, k - 1, k);
            } else if (k % 2 == 1) {
                N(k - 2, k, k - 1); // every triangle of the strip gets its normal on the same side
            } else {
                N(k - 2, k - 1, k);
            }
            sink.vertex(V[k]);
        }
        break;
    case GL_QUADS:
        // Each quad is given in strip order and sent in the order of the primitive.
        for (int i = 0; i + 3 < n; i += 4) {
            N(i, i + 1, i + 2);
            for (const int corner : {i, i + 1, i + 3, i + 2}) {
                sink.vertex(V[corner]);
            }
        }
        break;
    case GL_QUAD_STRIP:
        if (n < 4) {
            break;
        }
        N(0, 1, 2);
        for (int i = 0; i < 4; ++i) {
            sink.vertex(V[i]);
        }
        for (int i = 4; i + 1 < n; i += 2) {
            N(i - 2, i - 1, i);
            sink.vertex(V[i]);
            sink.vertex(V[i + 1]);
        }
        break;
    case GL_POLYGON:
        if (n < 3) {
            break;
        }
        N(0, 1, 2);
        for (int i = 0; i < n; ++i) {
            sink.vertex(V[i]);
        }
        break;
    default:
        break;
    }
}
