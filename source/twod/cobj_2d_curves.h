// The 2D curve and pixel nodes: circle arc, arc and pie in a bounding box, and the single pixel.
#pragma once

#include "scene/cnode.h"

#include <windows.h>

// An arc of the circle round (x, y) with radius r, from `start` degrees counter-clockwise over
// `sweep` degrees; a sweep of 360 draws the whole circle.
struct cCircle2D : cNode {
    static constexpr int typeNumber = 3003;

    cCircle2D(int x, int y, int r, float start, float sweep) : cNode(typeNumber) {
        set(x, y, r, start, sweep);
    }
    void set(int newX, int newY, int newR, float newStart, float newSweep);
    void draw() override;

    int x = 0;
    int y = 0;
    int r = 0;
    float start = 0;
    float sweep = 0;
};

// An arc (outline) or a pie (outlined and filled) of the ellipse in a bounding box, running
// counter-clockwise from the ray through the start point to the ray through the end point.
template <int TypeNumber> struct cBoxArc2D : cNode {
    static constexpr int typeNumber = TypeNumber;

    cBoxArc2D(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
        : cNode(typeNumber) {
        set(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
    }
    void set(int newLeft, int newTop, int newRight, int newBottom, int newXStart, int newYStart, int newXEnd,
             int newYEnd);
    void draw() override;

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int xStart = 0;
    int yStart = 0;
    int xEnd = 0;
    int yEnd = 0;
};

using cArc2D = cBoxArc2D<3001>;
using cPie2D = cBoxArc2D<3007>;

// One pixel in the colour of the scene's recorded pen when the node was given its data.
struct cPixel2D : cNode {
    static constexpr int typeNumber = 3008;

    cPixel2D(int x, int y) : cNode(typeNumber) { set(x, y); }
    void set(int newX, int newY);
    void draw() override;

    int x = 0;
    int y = 0;
    COLORREF colour = 0;
};
