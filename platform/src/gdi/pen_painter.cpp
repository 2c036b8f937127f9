/*
 * Turns a path into pixels with a DC's pen and brush. drawFigure reads the pen into a PenInk and,
 * for a single cosmetic segment of an open line, plots straight through the Painter. Every other
 * figure goes into a Coverage sized to the figure's bounds: the wide or cosmetic stroke claims its
 * pixels first, the brush fills what is left, and Coverage::paint writes each pixel once. penReach
 * and insideFrameWidth read the same pen for callers that build paths before drawing.
 */
#include "gdi/pen_painter.h"

#include "gdi/cosmetic_line.h"
#include "gdi/coverage.h"
#include "gdi/polygon_fill.h"
#include "gdi/wide_stroke.h"

#include <algorithm>

namespace dzhost {
namespace {

struct PenInk {
    bool drawn = false; // false for PS_NULL
    int width = 0;
    DashPattern dashes; // solid for wide pens, whatever their style
    uint32_t color = 0;

    // Only pens over one pixel are wide. The reach is width / 2 + 1, so a 5-pixel pen can light
    // pixels 3 beyond the path; cosmetic pens reach 0.
    bool wide() const { return width > 1; }
    // How far beyond its path the pen can light a pixel.
    int64_t reach() const { return wide() ? width / 2 + 1 : 0; }
};

PenInk penInk(const DeviceContextState &state) {
    PenInk ink;
    if (!state.pen)
        return ink;
    const LOGPEN &pen = state.pen->logical;
    UINT style = pen.lopnStyle & PS_STYLE_MASK;
    ink.drawn = style != PS_NULL;
    ink.width = pen.lopnWidth.x;
    // Dashes are set only for cosmetic pens; a wide pen keeps the default pattern and draws solid.
    if (!ink.wide())
        ink.dashes = DashPattern::forStyle(style);
    ink.color = pixelFromColor(pen.lopnColor);
    return ink;
}

LONG clampTo(int64_t value, LONG low, LONG high) {
    return static_cast<LONG>(std::clamp<int64_t>(value, low, high));
}

// The pixels of `clip` that the path, grown by `reach`, can touch.
RECT figureBounds(const Path &path, int64_t reach, const RECT &clip) {
    // Reads path[0] unchecked, so the path must not be empty; drawFigure returns before this when
    // it is.
    int64_t left = path[0].x, right = path[0].x, top = path[0].y, bottom = path[0].y;
    for (const PathPoint &point : path) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    // Right and bottom get + 1 because the rectangle excludes them. Points spanning x 10 to 20
    // with reach 3 and clip 0 to 100 give left 7 and right 24.
    return RECT{clampTo(left - reach, clip.left, clip.right), clampTo(top - reach, clip.top, clip.bottom),
                clampTo(right + reach + 1, clip.left, clip.right),
                clampTo(bottom + reach + 1, clip.top, clip.bottom)};
}

// One segment never lights a pixel twice, so it is written straight away.
void drawSegment(Painter &painter, PathPoint from, PathPoint to, const PenInk &pen, bool opaque,
                 uint32_t background) {
    for (LineWalk walk(from, to, painter.clipInDC()); !walk.done(); walk.advance()) {
        int x = static_cast<int>(walk.x()), y = static_cast<int>(walk.y());
        if (pen.dashes.drawn(walk.step()))
            painter.plot(x, y, pen.color);
        else if (opaque)
            painter.plot(x, y, background);
    }
}

void strokeCosmetic(Coverage &coverage, const Path &path, bool closed, const PenInk &pen, bool opaque) {
    Ink gap = opaque ? Ink::Background : Ink::Gap;
    int64_t position = 0; // the dash pattern runs on from segment to segment
    // A closed figure adds a segment from the last point back to the first through the modulo:
    // four points make four segments closed and three open.
    size_t count = path.size(), segments = closed ? count : count - 1;
    for (size_t i = 0; i < segments; ++i) {
        LineWalk walk(path[i], path[(i + 1) % count], coverage.bounds());
        for (; !walk.done(); walk.advance())
            coverage.claim(walk.x(), walk.y(), pen.dashes.drawn(position + walk.step()) ? Ink::Pen : gap);
        position += walk.length();
    }
    if (closed && position == 0) // a closed figure whose points all coincide is that one pixel
        coverage.claim(path[0].x, path[0].y, Ink::Pen);
}

} // namespace

bool drawFigure(const DeviceContext &dc, const Path &path, Figure figure) {
    Painter painter(dc);
    if (!painter.valid())
        return false;
    const DeviceContextState &state = dc.state;
    PenInk pen = penInk(state);
    const BrushObject *brush = nullptr;
    if (figure == Figure::Shape && state.brush && state.brush->logical.lbStyle != BS_NULL)
        brush = state.brush.get();
    // With nothing to draw, the call still counts as success.
    if (path.empty() || (!pen.drawn && !brush))
        return true;
    bool opaque = state.bkMode == OPAQUE;
    uint32_t background = pixelFromColor(state.bkColor);
    // A single cosmetic segment never overlaps itself, so it skips the Coverage and plots
    // directly.
    if (figure == Figure::Line && pen.drawn && !pen.wide() && path.size() == 2) {
        drawSegment(painter, path[0], path[1], pen, opaque, background);
        return true;
    }
    Coverage coverage(figureBounds(path, pen.reach(), painter.clipInDC()));
    bool closed = figure == Figure::Shape;
    // The pen claims its pixels before the fill, so the brush cannot paint over them.
    if (pen.drawn && pen.wide())
        strokeWide(coverage, path, closed, pen.width);
    else if (pen.drawn)
        strokeCosmetic(coverage, path, closed, pen, opaque);
    if (brush)
        fillPolygon(coverage, path, state.polyFillMode, Ink::Brush);
    coverage.paint(painter, pen.color, background, brush);
    return true;
}

RECT penReach(const DeviceContext &dc) {
    Painter painter(dc);
    if (!painter.valid())
        return RECT{};
    RECT clip = painter.clipInDC();
    int64_t reach = penInk(dc.state).reach();
    // Growing the clip by the pen's reach is done in 64 bits and clamped, so edges near the LONG
    // limits cannot overflow.
    return RECT{clampTo(clip.left - reach, INT32_MIN, INT32_MAX),
                clampTo(clip.top - reach, INT32_MIN, INT32_MAX),
                clampTo(clip.right + reach, INT32_MIN, INT32_MAX),
                clampTo(clip.bottom + reach, INT32_MIN, INT32_MAX)};
}

int insideFrameWidth(const DeviceContext &dc) {
    if (!dc.state.pen)
        return 0;
    const LOGPEN &pen = dc.state.pen->logical;
    // Only a PS_INSIDEFRAME pen wider than one pixel reports its width; a thinner one reports 0.
    return (pen.lopnStyle & PS_STYLE_MASK) == PS_INSIDEFRAME && pen.lopnWidth.x > 1 ? pen.lopnWidth.x : 0;
}

} // namespace dzhost
