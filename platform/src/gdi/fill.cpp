// Rectangles filled or framed with a brush, and single pixels.
#include "gdi/raster.h"

#include <algorithm>

using namespace dzhost;

namespace {

// A rectangle with its corners in order: GDI draws (left, top) … (right - 1, bottom - 1).
RECT ordered(const RECT &rect) {
    return RECT{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                std::max(rect.top, rect.bottom)};
}

// Only rows are limited here: the clip, which is in target coordinates, is shifted back by the
// origin. For example, clip.top 10 with origin.y 4 starts at row 6. Each span gets the rectangle's
// full left … right.
void fillWithBrush(Painter &painter, const RECT &rect, const BrushObject &brush) {
    const RECT &clip = painter.target().clip;
    const POINT &origin = painter.target().origin;
    int top = std::max<int>(rect.top, clip.top - origin.y);
    int bottom = std::min<int>(rect.bottom, clip.bottom - origin.y);
    for (int y = top; y < bottom; ++y)
        painter.brushSpan(rect.left, rect.right, y, brush);
}

} // namespace

int FillRect(HDC handle, const RECT *rect, HBRUSH brushHandle) {
    auto dc = findDC(handle);
    auto brush = resolveBrush(brushHandle);
    if (!dc || !rect || !brush)
        return 0;
    Painter painter(*dc);
    if (!painter.valid())
        return 0;
    painter.setCopyMode(true); // a brush fill ignores the mix mode
    fillWithBrush(painter, *rect, *brush); // a rectangle with right < left fills nothing
    return 1;
}

int FrameRect(HDC handle, const RECT *rect, HBRUSH brushHandle) {
    auto dc = findDC(handle);
    auto brush = resolveBrush(brushHandle);
    if (!dc || !rect || !brush)
        return 0;
    // Reversed corners frame the same box: {10, 5, 2, 1} becomes {2, 1, 10, 5}.
    RECT box = ordered(*rect);
    if (IsRectEmpty(&box))
        return 0;
    Painter painter(*dc);
    if (!painter.valid())
        return 0;
    painter.setCopyMode(true);
    // Four bands one pixel thick: top row, bottom row, left column, right column. The corners fall
    // in two bands and are painted twice, which copy mode makes harmless.
    RECT edges[] = {{box.left, box.top, box.right, box.top + 1},
                    {box.left, box.bottom - 1, box.right, box.bottom},
                    {box.left, box.top, box.left + 1, box.bottom},
                    {box.right - 1, box.top, box.right, box.bottom}};
    for (auto &edge : edges)
        fillWithBrush(painter, edge, *brush);
    return 1;
}

COLORREF SetPixel(HDC handle, int x, int y, COLORREF color) {
    auto dc = findDC(handle);
    if (!dc)
        return CLR_INVALID;
    Painter painter(*dc);
    if (!painter.valid())
        return CLR_INVALID;
    painter.setCopyMode(true);
    painter.plot(x, y, pixelFromColor(color));
    // Only the low 24 bits of the asked colour are reported, whatever byte sits above them.
    return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC handle, int x, int y) {
    auto dc = findDC(handle);
    DrawTarget target;
    if (!dc || !drawTargetOf(*dc, target))
        return CLR_INVALID;
    // Logical coordinates plus the origin give target coordinates. x = 3 with origin.x = 5 reads
    // column 8, which must lie within clip.left … clip.right - 1.
    x += target.origin.x;
    y += target.origin.y;
    if (x < target.clip.left || x >= target.clip.right || y < target.clip.top || y >= target.clip.bottom)
        return CLR_INVALID;
    return colorFromPixel(*target.at(x, y));
}
