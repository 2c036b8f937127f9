/*
 * Gives the circle, box-arc and pixel nodes their data and draws them with GDI on the drawing DC.
 * Each set stores the values, passes the points through placeRelative and then hands the node to
 * drawIfImmediate. The circle keeps its angles in degrees until draw turns them into the two end
 * points Arc needs. Arc and pie share one template, which picks its GDI call by type number.
 */
#include "twod/cobj_2d_curves.h"

#include "twod/cobj_2d_placement.h"
#include "scene/node_frame.h"

#include <cmath>

namespace {

constexpr double radiansPerDegree = 0.01745329251994;

// x + trunc(r · cos a), y − trunc(r · sin a): a point of the circle, angles counter-clockwise on
// the screen. An angle that is not a number gives the centre.
POINT pointOnCircle(int x, int y, int r, double angle) {
    // Worked example: r 100 at 30 degrees gives dx 86 (86.6 truncated) and dy 50, so the centre
    // (200, 200) yields (286, 150). y is subtracted because screen y grows downwards.
    const double dx = std::trunc(r * std::cos(angle));
    const double dy = std::trunc(r * std::sin(angle));
    if (!std::isfinite(dx) || !std::isfinite(dy)) {
        return {x, y};
    }
    // |dx| and |dy| are at most |r|: the sums fit 64 bits and wrap into 32 like the device's.
    return {static_cast<int>(x + static_cast<long long>(dx)),
            static_cast<int>(y - static_cast<long long>(dy))};
}

} // namespace

void cCircle2D::set(int newX, int newY, int newR, float newStart, float newSweep) {
    x = newX;
    y = newY;
    r = newR;
    start = newStart;
    sweep = newSweep;
    // Only the centre is placed; the radius and both angles are kept as given.
    placeRelative(x, y);
    drawIfImmediate(*this);
}

void cCircle2D::draw() {
    // start + sweep is summed in float and only then scaled to radians as a double.
    const POINT from = pointOnCircle(x, y, r, start * radiansPerDegree);
    const POINT to = pointOnCircle(x, y, r, (start + sweep) * radiansPerDegree);
    // The bounding box is the square from (x − r, y − r) to (x + r, y + r), built with wrapping
    // sums and differences.
    Arc(drawingDC(), wrappingDifference(x, r), wrappingDifference(y, r), wrappingSum(x, r), wrappingSum(y, r),
        from.x, from.y, to.x, to.y);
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
    // Pie and Arc take the same nine arguments, so one function pointer serves, and the type
    // number decides which one.
    const auto call = TypeNumber == cPie2D::typeNumber ? Pie : Arc;
    call(drawingDC(), left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

// set and draw are defined only in this file, so these explicit instantiations are what users of
// cArc2D and cPie2D link against.
template struct cBoxArc2D<cArc2D::typeNumber>;
template struct cBoxArc2D<cPie2D::typeNumber>;

void cPixel2D::set(int newX, int newY) {
    x = newX;
    y = newY;
    placeRelative(x, y);
    // The colour is captured when set runs, so a later pen change does not recolour a pixel that
    // is already stored.
    colour = currentPenColour();
    drawIfImmediate(*this);
}

void cPixel2D::draw() {
    SetPixel(drawingDC(), x, y, colour);
}

extern "C" {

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
