// The face-normal rule of every faceted node, and the sink the nodes send their normals and
// vertices to: OpenGL when drawing, a recorder in the tests.
#pragma once

#include "scene/vec3_math.h"

// The unit normal of the triangle p0, p1, p2: (p0 − p1) × (p1 − p2), normalised. Counter-clockwise
// corners seen from the viewer give a normal towards the viewer. Not finite for a degenerate
// triangle (collinear or coincident corners).
inline Vec3 faceNormal(const Vec3 &p0, const Vec3 &p1, const Vec3 &p2) {
    const Vec3 n = cross(p0 - p1, p1 - p2);
    const float factor = 1.0f / std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    return {n.x * factor, n.y * factor, n.z * factor};
}

// Sends the face normal of p0, p1, p2 unless the face is degenerate: then the previous normal
// stays current (OpenGL starts with (0, 0, 1)), so no normal sent is ever non-finite.
template <class Sink> void sendFaceNormal(Sink &sink, const Vec3 &p0, const Vec3 &p1, const Vec3 &p2) {
    const Vec3 n = faceNormal(p0, p1, p2);
    if (isFinite(n)) {
        sink.normal(n);
    }
}

// The sink of drawing: immediate-mode OpenGL inside the node's glBegin/glEnd block.
struct GLVertexSink {
    void normal(const Vec3 &n) { glNormal3f(n.x, n.y, n.z); }
    void vertex(const Vec3 &v) { glVertex3f(v.x, v.y, v.z); }
};

// One flat triangle: its face normal, then its three corners.
template <class Sink> void sendFlatTriangle(Sink &sink, const Vec3 &p0, const Vec3 &p1, const Vec3 &p2) {
    sendFaceNormal(sink, p0, p1, p2);
    sink.vertex(p0);
    sink.vertex(p1);
    sink.vertex(p2);
}
