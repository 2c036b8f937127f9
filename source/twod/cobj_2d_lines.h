// The 2D nodes given by points: a line to a point, a line or a rectangle between two points, and
// the three nodes of a point list (polyline, Bézier curve, polygon). The line-to and the "from
// the current position" variants move the scene's pen position pos2D to their last point when
// drawn; the plain line puts the device's position back where pos2D says. The rectangle holds
// both its corners: it is outlined with the selected pen and filled with the selected brush.
#pragma once

#include "scene/cnode.h"

#include <windows.h>

struct cLineTo2D : cNode {
    static constexpr int typeNumber = 3004;

    cLineTo2D(int x, int y) : cNode(typeNumber) { set(x, y); }
    void set(int newX, int newY);
    void draw() override;

    int x = 0;
    int y = 0;
};

template <int TypeNumber> struct cTwoPoints2D : cNode {
    static constexpr int typeNumber = TypeNumber;

    cTwoPoints2D(int x1, int y1, int x2, int y2) : cNode(typeNumber) { set(x1, y1, x2, y2); }
    void set(int newX1, int newY1, int newX2, int newY2);
    void draw() override;

    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

using cLine2D = cTwoPoints2D<3005>;
using cRectangle2D = cTwoPoints2D<3006>;
template <> void cLine2D::draw();
template <> void cRectangle2D::draw();

// An owned copy of a point list, placed relative to the pen position like every 2D coordinate.
// A count of 0 or less, or no points, keeps an empty list; a copy that cannot be allocated shows
// "Error in <class>: Allocation failed" and keeps an empty list too.
class PointList2D {
public:
    PointList2D() = default;
    ~PointList2D() { delete[] points_; }
    PointList2D(const PointList2D &) = delete;
    PointList2D &operator=(const PointList2D &) = delete;

    // Releases the previous copy, then copies `n` points; false when the copy could not be made.
    bool assign(const char *className, const POINT *points, int n);

    const POINT *points() const { return points_; }
    int count() const { return count_; }

private:
    POINT *points_ = nullptr;
    int count_ = 0;
};

// A polyline or a Bézier curve: drawn through its points alone, or from the current position on
// (then pos2D ends at the last point).
template <int TypeNumber> struct cPointPath2D : cNode {
    static constexpr int typeNumber = TypeNumber;

    cPointPath2D(const POINT *points, int n, BOOL fromCurrentPos) : cNode(typeNumber) {
        set(points, n, fromCurrentPos);
    }
    void set(const POINT *points, int n, BOOL newFromCurrentPos);
    void draw() override;

    PointList2D points;
    BOOL fromCurrentPos = 0;
};

using cPolyLine2D = cPointPath2D<3011>;
using cPolyBezier2D = cPointPath2D<3009>; // 3k + 1 points, or 3k from the current position

// Always closed, filled with the selected brush in its fill mode.
struct cPolygon2D : cNode {
    static constexpr int typeNumber = 3010;

    cPolygon2D(const POINT *points, int n, int fillMode) : cNode(typeNumber) { set(points, n, fillMode); }
    void set(const POINT *newPoints, int n, int newFillMode);
    void draw() override;

    PointList2D points;
    int fillMode = 0; // ALTERNATE 1, WINDING 2
};
