/*
 * Gives the point-based 2D nodes their data and draws them with GDI on the drawing DC. Every
 * coordinate passes placeRelative when set. The point-list nodes keep their own copy in
 * PointList2D, so the caller's array is read only during the call. When drawn, line-to and the
 * paths drawn from the current position write ActiveScene's pos2D, and the plain line reads it
 * back. The two-point and path templates are instantiated here for their two type numbers each.
 */
#include "twod/cobj_2d_lines.h"

#include "scene/argument_checks.h"
#include "twod/cobj_2d_placement.h"
#include "scene/error_box.h"
#include "scene/node_frame.h"

#include <new>
#include <string>

void cLineTo2D::set(int newX, int newY) {
    x = newX;
    y = newY;
    placeRelative(x, y);
    drawIfImmediate(*this);
}

void cLineTo2D::draw() {
    LineTo(drawingDC(), x, y);
    // pos2D follows the device's current position, so that the plain line can restore it
    // afterwards.
    ActiveScene->pos2D[0] = x;
    ActiveScene->pos2D[1] = y;
}

template <int TypeNumber> void cTwoPoints2D<TypeNumber>::set(int newX1, int newY1, int newX2, int newY2) {
    x1 = newX1;
    y1 = newY1;
    x2 = newX2;
    y2 = newY2;
    placeRelative(x1, y1);
    placeRelative(x2, y2);
    drawIfImmediate(*this);
}

template <> void cLine2D::draw() {
    const HDC dc = drawingDC();
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    // This puts the device position back at pos2D, so drawing a plain line does not shift the
    // start of later line-to or path nodes.
    MoveToEx(dc, ActiveScene->pos2D[0], ActiveScene->pos2D[1], nullptr);
}

// GDI leaves out the right and bottom edges: one more takes in the second corner.
template <> void cRectangle2D::draw() {
    // For example, corners (10, 10) and (20, 20) pass 21, 21 to Rectangle, which covers 11 pixels
    // each way.
    Rectangle(drawingDC(), x1, y1, wrappingSum(x2, 1), wrappingSum(y2, 1));
}

template struct cTwoPoints2D<cLine2D::typeNumber>;
template struct cTwoPoints2D<cRectangle2D::typeNumber>;

bool PointList2D::assign(const char *className, const POINT *points, int n) {
    // The old copy is released first, so an empty or failed assignment leaves no stale points for
    // draw.
    delete[] points_;
    points_ = nullptr;
    count_ = 0;
    if (points == nullptr || n <= 0) {
        return true;
    }
    // With nothrow new, an allocation failure comes back as null and is reported here instead of
    // being thrown through the exported call.
    points_ = new (std::nothrow) POINT[static_cast<size_t>(n)];
    if (points_ == nullptr) {
        showErrorBox(("Error in " + std::string(className) + ": Allocation failed").c_str());
        return false;
    }
    count_ = n;
    for (int i = 0; i < n; ++i) {
        points_[i] = points[i];
        // Placement is applied to the copy, so the caller's array is never written.
        placeRelative(points_[i].x, points_[i].y);
    }
    return true;
}

namespace {

template <int TypeNumber> const char *pathClassName();
template <> const char *pathClassName<cPolyLine2D::typeNumber>() {
    return "cPolyLine2D";
}
template <> const char *pathClassName<cPolyBezier2D::typeNumber>() {
    return "cPolyBezier2D";
}

// The last point of a path drawn from the current position becomes the pen position.
void endPathAt(const PointList2D &points) {
    // endPathAt is reached only after draw's n == 0 return, so there is at least one point.
    const POINT &last = points.points()[points.count() - 1];
    ActiveScene->pos2D[0] = last.x;
    ActiveScene->pos2D[1] = last.y;
}

} // namespace

template <int TypeNumber>
void cPointPath2D<TypeNumber>::set(const POINT *newPoints, int n, BOOL newFromCurrentPos) {
    const bool copied = points.assign(pathClassName<TypeNumber>(), newPoints, n);
    // When the copy failed, the node drops back to plain mode as well as keeping an empty list.
    fromCurrentPos = copied ? newFromCurrentPos : 0;
    drawIfImmediate(*this);
}

template <int TypeNumber> void cPointPath2D<TypeNumber>::draw() {
    const int n = points.count();
    if (n == 0) {
        return;
    }
    const HDC dc = drawingDC();
    // bezier is fixed for each instantiation. PolyBezier counts its points in a DWORD, while
    // Polyline counts them in an int.
    const bool bezier = TypeNumber == cPolyBezier2D::typeNumber;
    if (fromCurrentPos == 0) {
        bezier ? PolyBezier(dc, points.points(), static_cast<DWORD>(n)) : Polyline(dc, points.points(), n);
        return;
    }
    // The To variants start at the device's current position and leave it on the last point, and
    // endPathAt mirrors that point into pos2D.
    bezier ? PolyBezierTo(dc, points.points(), static_cast<DWORD>(n))
           : PolylineTo(dc, points.points(), static_cast<DWORD>(n));
    endPathAt(points);
}

template struct cPointPath2D<cPolyLine2D::typeNumber>;
template struct cPointPath2D<cPolyBezier2D::typeNumber>;

void cPolygon2D::set(const POINT *newPoints, int n, int newFillMode) {
    // The result of assign is not looked at here. A failed copy leaves an empty list, which draw
    // skips.
    points.assign("cPolygon2D", newPoints, n);
    fillMode = newFillMode;
    drawIfImmediate(*this);
}

void cPolygon2D::draw() {
    if (points.count() == 0) {
        return;
    }
    const HDC dc = drawingDC();
    // The fill mode is set on the drawing DC at every draw and stays set there after Polygon
    // returns.
    SetPolyFillMode(dc, fillMode);
    Polygon(dc, points.points(), points.count());
}

extern "C" {

cNode *snLineTo2D(cNode *Node, int x, int y) {
    return createOrModify<cLineTo2D>("snLineTo2D", Node, x, y);
}

cNode *snLine2D(cNode *Node, int x1, int y1, int x2, int y2) {
    // Of these exports, only snLine2D probes CURRENT_SCENE before creating or modifying its node.
    if (!probeArgument(CURRENT_SCENE, "snLine2D(CurrentScene)")) {
        return nullptr;
    }
    return createOrModify<cLine2D>("snLine2D", Node, x1, y1, x2, y2);
}

cNode *snRectangle2D(cNode *Node, int x1, int y1, int x2, int y2) {
    return createOrModify<cRectangle2D>("snRectangele2D", Node, x1, y1, x2, y2);
}

cNode *snPolyLine2D(cNode *Node, const POINT *points, int n, BOOL fromCurrentPos) {
    // Only the pointer is probed here; a count of 0 or less reaches PointList2D::assign, which
    // keeps an empty list.
    if (!probeArgument(points, "snPolyLine2D(points)")) {
        return nullptr;
    }
    return createOrModify<cPolyLine2D>("snPolyLine2D", Node, points, n, fromCurrentPos);
}

cNode *snPolyBezier2D(cNode *Node, const POINT *points, int n, BOOL fromCurrentPos) {
    if (!probeArgument(points, "snPolyBezier2D(points)")) {
        return nullptr;
    }
    return createOrModify<cPolyBezier2D>("snPolyBezier2D", Node, points, n, fromCurrentPos);
}

cNode *snPolygon2D(cNode *Node, const POINT *points, int n, int fillMode) {
    if (!probeArgument(points, "snPolygon2D(points)")) {
        return nullptr;
    }
    return createOrModify<cPolygon2D>("snPolygon2D", Node, points, n, fillMode);
}

} // extern "C"
