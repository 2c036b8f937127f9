// cAxis3D: the three coordinate axes, centred on the origin, as red, green and blue shafts with
// a pyramid arrow head at both ends and a stroke letter beyond the positive end.
#pragma once

#include "scene/cnode.h"
#include "vxobj3d/quadric.h"

#include <vector>

struct cAxis3D : cNode {
    static constexpr int typeNumber = 1001;

    cAxis3D(float xLength, float yLength, float zLength, float arrowLength, float arrowRadius,
            float letterSize)
        : cNode(typeNumber), arrow(newQuadric()), arrowBase(newQuadric()) {
        set(xLength, yLength, zLength, arrowLength, arrowRadius, letterSize);
    }
    void set(float newXLength, float newYLength, float newZLength, float newArrowLength, float newArrowRadius,
             float newLetterSize);
    void draw() override;

    // One line of a shaft or letter, in the colour of its axis (0 x red, 1 y green, 2 z blue).
    struct Segment {
        int axis;
        Vec3 from, to;
    };
    // The shafts and letters, axis by axis, shaft first.
    std::vector<Segment> segments() const;

    Quadric arrow;
    Quadric arrowBase;
    float xLength = 0;
    float yLength = 0;
    float zLength = 0;
    float arrowLength = 0;
    float arrowRadius = 0;
    float letterSize = 0;

private:
    void drawArrowHead(float angle, float axisX, float axisY, float length) const;
};
