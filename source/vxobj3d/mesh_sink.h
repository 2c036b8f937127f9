// What a mesh node sends while its display list is compiled (or, in a pick frame, while it is
// drawn directly): OpenGL calls when drawing, a recorder in the tests.
#pragma once

#include "scene/vec3_math.h"

struct GLMeshSink {
    void cullFace(bool on) { on ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE); }
    void pushCurrent() { glPushAttrib(GL_CURRENT_BIT); }
    void popCurrent() { glPopAttrib(); }
    void shadeModel(GLenum model) { glShadeModel(model); }
    void begin(GLenum mode) { glBegin(mode); }
    void end() { glEnd(); }
    void color(const float *rgb) { glColor3fv(rgb); }
    void normal(const Vec3 &n) { glNormal3f(n.x, n.y, n.z); }
    void vertex(const Vec3 &v) { glVertex3f(v.x, v.y, v.z); }
};

// How the list treats culling: the state is read once, when the list is built. A solid mesh
// turns culling on for itself when it is off; a mesh that is not solid turns it off when it is on.
struct MeshCulling {
    bool solid;
    bool wasOn;
    template <class Sink> void open(Sink &sink) const {
        if (solid != wasOn) {
            sink.cullFace(solid);
        }
    }
    template <class Sink> void close(Sink &sink) const {
        if (solid != wasOn) {
            sink.cullFace(wasOn);
        }
    }
};

// Sends `n` unless it is not finite (a degenerate face): the previous normal then stays current.
template <class Sink> void sendFiniteNormal(Sink &sink, const Vec3 &n) {
    if (isFinite(n)) {
        sink.normal(n);
    }
}
