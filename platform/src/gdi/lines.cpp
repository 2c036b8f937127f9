// Lines and Bézier curves: LineTo, Polyline, PolylineTo, PolyBezier, PolyBezierTo. The last
// point of each call is not drawn; the ...To functions start at the current position and move
// it to their last point, the others leave it alone.
#include "gdi/bezier.h"
#include "gdi/pen_painter.h"

using namespace dzhost;

namespace {

// `start` followed by `count` points.
Path pathFrom(PathPoint start, const POINT *points, size_t count) {
    Path path;
    path.reserve(count + 1);
    path.push_back(start);
    for (size_t i = 0; i < count; ++i)
        path.push_back(pathPoint(points[i]));
    return path;
}

// The curves from `start` through `points`, three points (two controls and an end) a curve.
Path bezierPath(const DeviceContext &dc, PathPoint start, const POINT *points, size_t count) {
    RECT visible = penReach(dc);
    Path path{start};
    PathPoint from = start;
    for (size_t i = 0; i + 2 < count; i += 3) {
        PathPoint end = pathPoint(points[i + 2]);
        appendBezier(path, from, pathPoint(points[i]), pathPoint(points[i + 1]), end, visible);
        from = end;
    }
    return path;
}

} // namespace

BOOL LineTo(HDC handle, int x, int y) {
    auto dc = findDC(handle);
    if (!dc)
        return FALSE;
    Path path{pathPoint(dc->state.position), PathPoint{x, y}};
    dc->state.position = POINT{x, y};
    return drawFigure(*dc, path, Figure::Line);
}

BOOL Polyline(HDC handle, const POINT *points, int count) {
    auto dc = findDC(handle);
    if (!dc || !points || count < 2)
        return FALSE;
    return drawFigure(*dc, pathFrom(pathPoint(points[0]), points + 1, static_cast<size_t>(count) - 1),
                      Figure::Line);
}

BOOL PolylineTo(HDC handle, const POINT *points, DWORD count) {
    auto dc = findDC(handle);
    if (!dc || !points || count == 0)
        return FALSE;
    Path path = pathFrom(pathPoint(dc->state.position), points, count);
    dc->state.position = points[count - 1];
    return drawFigure(*dc, path, Figure::Line);
}

BOOL PolyBezier(HDC handle, const POINT *points, DWORD count) {
    auto dc = findDC(handle);
    if (!dc || !points || count < 4 || (count - 1) % 3 != 0)
        return FALSE;
    return drawFigure(*dc, bezierPath(*dc, pathPoint(points[0]), points + 1, count - 1), Figure::Line);
}

BOOL PolyBezierTo(HDC handle, const POINT *points, DWORD count) {
    auto dc = findDC(handle);
    if (!dc || !points || count < 3 || count % 3 != 0)
        return FALSE;
    Path path = bezierPath(*dc, pathPoint(dc->state.position), points, count);
    dc->state.position = points[count - 1];
    return drawFigure(*dc, path, Figure::Line);
}
