// A GLU quadric owned by a node. Quadrics are client objects, independent of any rendering
// context, so nodes holding them can be made before their scene's window and freed while the
// library unloads. A quadric that could not be made is null, and what it would draw is left out.
#pragma once

#include <Dizivava.h>

#include <GL/glu.h>

#include <memory>

struct QuadricDeleter {
    void operator()(GLUquadric *quadric) const { gluDeleteQuadric(quadric); }
};
using Quadric = std::unique_ptr<GLUquadric, QuadricDeleter>;

inline Quadric newQuadric() {
    return Quadric(gluNewQuadric());
}

// The three GLU settings a quadric node applies before every draw.
struct QuadricStyle {
    int drawStyle;
    int normals;
    int orientation;
    void applyTo(GLUquadric *quadric) const {
        gluQuadricDrawStyle(quadric, static_cast<GLenum>(drawStyle));
        gluQuadricNormals(quadric, static_cast<GLenum>(normals));
        gluQuadricOrientation(quadric, static_cast<GLenum>(orientation));
    }
};
