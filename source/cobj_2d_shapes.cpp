/*
 * Stores and draws the flat 2D shapes with GDI. Each set() stores its coordinates, passes each
 * point through placeRelative and then calls drawIfImmediate. Each draw() sends the stored values
 * to drawingDC(). The extern "C" functions hand a node and the arguments to createOrModify for one
 * shape type. Arc and pie share one template and differ only in the GDI call.
 */
#include "cobj_2d_shapes.h"

#include "cobj_2d_placement.h"
#include "node_frame.h"

#include <cmath>

namespace {

constexpr double radiansPerDegree = 0.01745329251994;

// x + trunc(r · cos a), y − trunc(r · sin a): a point of the circle, angles counter-clockwise on
// the screen. An angle that is not a number gives the centre.
POINT pointOnCircle(int x, int y, int r, double angle) {
    // trunc rounds toward zero: r 10 at 30° gives dx 8 (from 8.66) and dy 5, so the point is (x +
    // 8, y − 5), above the centre because screen y grows downward.
    const double dx = std::trunc(r * std::cos(angle));
    const double dy = std::trunc(r * std::sin(angle));
    // An infinite angle also gives a NaN cosine, so it too lands on the centre.
    if (!std::isfinite(dx) || !std::isfinite(dy)) {
        return {x, y};
    }
    // |dx| and |dy| are at most |r|: the sums fit 64 bits and wrap into 32 like the device's.
    return {static_cast<int>(x + static_cast<long long>(dx)),
            static_cast<int>(y - static_cast<long long>(dy))};
}

} // namespace

void cRectangle2D::set(int newX1, int newY1, int newX2, int newY2) {
    x1 = newX1;
    y1 = newY1;
    x2 = newX2;
    y2 = newY2;
    placeRelative(x1, y1);
    placeRelative(x2, y2);
    drawIfImmediate(*this);
}

void cRectangle2D::draw() {
    // GDI's Rectangle stops short of its right and bottom coordinates; adding 1 makes x2 and y2
    // part of the drawn rectangle.
    Rectangle(drawingDC(), x1, y1, wrappingSum(x2, 1), wrappingSum(y2, 1));
}

void cCircle2D::set(int newX, int newY, int newR, float newStart, float newSweep) {
    x = newX;
    y = newY;
    r = newR;
    start = newStart;
    sweep = newSweep;
    placeRelative(x, y);
    drawIfImmediate(*this);
}

void cCircle2D::draw() {
    // Angles are in degrees and run from start to start + sweep. At (50, 50) with r 10, start 0
    // and sweep 90, the arc goes from (60, 50) to (50, 40).
    const POINT from = pointOnCircle(x, y, r, start * radiansPerDegree);
    const POINT to = pointOnCircle(x, y, r, (start + sweep) * radiansPerDegree);
    Arc(drawingDC(), wrappingSum(x, -r), wrappingSum(y, -r), wrappingSum(x, r), wrappingSum(y, r), from.x,
        from.y, to.x, to.y);
}

template <int TypeNumber>
void cBoxArc2D<TypeNumber>::set(int newLeft, int newTop, int newRight, int newBottom, int newXStart,
                                int newYStart, int newXEnd, int newYEnd) {
    left = newLeft;
    top = newTop;
    right = newRight;
    bottom = newBottom;
    xStart = newXStart;
    yStart = newYStart;
    xEnd = newXEnd;
    yEnd = newYEnd;
    placeRelative(left, top);
    placeRelative(right, bottom);
    placeRelative(xStart, yStart);
    placeRelative(xEnd, yEnd);
    drawIfImmediate(*this);
}

template <int TypeNumber> void cBoxArc2D<TypeNumber>::draw() {
    // The call is chosen per instantiation. Pie and Arc take the same arguments, and any type
    // number other than the pie's draws an arc.
    const auto call = TypeNumber == cPie2D::typeNumber ? Pie : Arc;
    call(drawingDC(), left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

// set and draw are defined in this file, so both instantiations the shapes use are made here.
template struct cBoxArc2D<cArc2D::typeNumber>;
template struct cBoxArc2D<cPie2D::typeNumber>;

void cPixel2D::set(int newX, int newY) {
    x = newX;
    y = newY;
    placeRelative(x, y);
    // The pen colour is read once, in set, and draw reuses the stored value.
    colour = currentPenColour();
    drawIfImmediate(*this);
}

void cPixel2D::draw() {
    SetPixel(drawingDC(), x, y, colour);
}

extern "C" {

cNode *snRectangle2D(cNode *Node, int x1, int y1, int x2, int y2) {
    return createOrModify<cRectangle2D>("snRectangele2D", Node, x1, y1, x2, y2);
}

cNode *snCircle2D(cNode *Node, int x, int y, int r, float startAngle, float sweepAngle) {
    return createOrModify<cCircle2D>("snCircle2D", Node, x, y, r, startAngle, sweepAngle);
}

cNode *snArc2D(cNode *Node, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
               int yEnd) {
    return createOrModify<cArc2D>("snArc2D", Node, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

cNode *snPie2D(cNode *Node, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
               int yEnd) {
    return createOrModify<cPie2D>("snPie2D", Node, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

cNode *snPixel2D(cNode *Node, int x, int y) {
    return createOrModify<cPixel2D>("snPixel2D", Node, x, y);
}

} // extern "C"
