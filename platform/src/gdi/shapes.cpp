// Filled figures and arcs: Polygon, Rectangle, Ellipse, Arc, Pie, Chord. Each builds its path
// through the centres of its outline pixels and draws it with the pen, and (but Arc) its
// interior with the brush.
//
// A bounding rectangle covers pixels left … right - 1, top … bottom - 1, its corners taken in
// either order; an empty one draws nothing. The outline of a one-pixel pen lies on those edge
// pixels. The fill is the path's interior by the polygon rule, which leaves out the right and
// bottom edge pixels: with a pen they belong to the outline anyway, but with a null pen the
// filled area is one pixel short at the right and bottom (left … right - 2, top … bottom - 2),
// as the OS draws it.
#include "gdi/ellipse.h"
#include "gdi/pen_painter.h"

#include <algorithm>

using namespace dzhost;

namespace {

struct Box {
    int64_t left;
    int64_t top;
    int64_t right;
    int64_t bottom;

    bool empty() const { return left == right || top == bottom; }
};

Box orderedBox(int left, int top, int right, int bottom) {
    return Box{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// A wide stroke reaches width / 2 pixels left of and above its path and (width - 1) / 2 right
// of and below it; a PS_INSIDEFRAME pen's path moves in by as much, down to one pixel.
Box frameForPen(const DeviceContext &dc, Box box) {
    int64_t width = insideFrameWidth(dc);
    if (width == 0)
        return box;
    auto shrink = [width](int64_t &low, int64_t &high) {
        int64_t middle = low + (high - low - 1) / 2;
        low += width / 2;
        high -= (width - 1) / 2;
        if (high <= low) {
            low = middle;
            high = middle + 1;
        }
    };
    shrink(box.left, box.right);
    shrink(box.top, box.bottom);
    return box;
}

// Draws the figure that `pathIn` makes of the bounding rectangle, ordered and fitted to the pen.
template <class PathIn>
BOOL drawInBox(HDC handle, int left, int top, int right, int bottom, Figure figure, PathIn pathIn) {
    auto dc = findDC(handle);
    if (!dc)
        return FALSE;
    Box box = orderedBox(left, top, right, bottom);
    if (box.empty())
        return TRUE;
    return drawFigure(*dc, pathIn(frameForPen(*dc, box)), figure);
}

enum class ArcFigure { Arc, Pie, Chord };

BOOL drawArcFigure(HDC handle, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                   int yEnd, ArcFigure figure) {
    return drawInBox(handle, left, top, right, bottom,
                     figure == ArcFigure::Arc ? Figure::Line : Figure::Shape, [&](const Box &box) {
                         EllipsePath ellipse(box.left, box.top, box.right, box.bottom);
                         Path path;
                         if (figure == ArcFigure::Pie)
                             path.push_back(ellipse.centre());
                         Path arc = ellipse.arc(PathPoint{xStart, yStart}, PathPoint{xEnd, yEnd});
                         path.insert(path.end(), arc.begin(), arc.end());
                         return path;
                     });
}

} // namespace

BOOL Polygon(HDC handle, const POINT *points, int count) {
    auto dc = findDC(handle);
    if (!dc || !points || count < 2)
        return FALSE;
    Path path;
    path.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        path.push_back(pathPoint(points[i]));
    return drawFigure(*dc, path, Figure::Shape);
}

BOOL Rectangle(HDC handle, int left, int top, int right, int bottom) {
    return drawInBox(handle, left, top, right, bottom, Figure::Shape, [](const Box &box) {
        return Path{{box.left, box.top},
                    {box.right - 1, box.top},
                    {box.right - 1, box.bottom - 1},
                    {box.left, box.bottom - 1}};
    });
}

BOOL Ellipse(HDC handle, int left, int top, int right, int bottom) {
    return drawInBox(handle, left, top, right, bottom, Figure::Shape, [](const Box &box) {
        return EllipsePath(box.left, box.top, box.right, box.bottom).outline();
    });
}

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    return drawArcFigure(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcFigure::Arc);
}

BOOL Pie(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    return drawArcFigure(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcFigure::Pie);
}

BOOL Chord(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    return drawArcFigure(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcFigure::Chord);
}
