/*
 * Performs raster-operation transfers into a DC's picture. transferPixels clips the destination
 * rectangle, then tries copyUnscaled's direct row copy. Otherwise it takes the general path:
 * sampleAxis maps each visible destination column and row to a source interval, and gather reads
 * and converts those pixels. patternRow supplies brush pixels row by row, and rop3Row combines
 * pattern, source and destination row by row. Negative extents mirror an axis.
 */
#include "gdi/blt.h"

#include "gdi/raster.h"
#include "gdi/rop3.h"

#include <algorithm>
#include <functional>

namespace dzhost {
namespace {

// One axis of a rectangle with its extent made positive.
struct Axis {
    long long start = 0;
    long long extent = 0;
    bool reversed = false;
};

// Example: start 10 and extent -4 give start 6, extent 4, reversed.
Axis axisOf(long long start, long long extent) {
    return extent < 0 ? Axis{start + extent, -extent, true} : Axis{start, extent, false};
}

// The source pixels [first, end) that one destination pixel stands for; empty when none is readable.
struct Interval {
    long long first = 0;
    long long end = 0;
};

// Intervals for destination pixels begin … end - 1 (counted from the start of `to`).
std::vector<Interval> sampleAxis(const Axis &to, const Axis &from, long long begin, long long end,
                                 bool combine, long long readableFirst, long long readableEnd) {
    std::vector<Interval> intervals;
    intervals.reserve(static_cast<size_t>(end - begin));
    bool mirrored = to.reversed != from.reversed;
    for (long long i = begin; i < end; ++i) {
        // Mirroring applies when exactly one axis is reversed. With extent 4, destination 0 reads
        // slot 3.
        long long j = mirrored ? to.extent - 1 - i : i;
        long long first = from.start + j * from.extent / to.extent;
        long long last = from.start + (j + 1) * from.extent / to.extent;
        if (!combine || last <= first)
            last = first + 1;
        intervals.push_back(Interval{std::max(first, readableFirst), std::min(last, readableEnd)});
    }
    return intervals;
}

enum class Combine { None, And, Or };

// A source pixel in the destination's colours.
uint32_t converted(uint32_t pixel, const TransferSource &source, bool monochromeDestination,
                   const DeviceContextState &destination) {
    // A device source drawn to monochrome turns its background colour white and everything else
    // black. A monochrome source drawn to colour turns set pixels into the background colour and
    // clear pixels into the text colour.
    switch (source.colors) {
    case SourceColors::Device:
        if (monochromeDestination)
            return pixel == source.background ? 0xFFFFFF : 0;
        return pixel;
    case SourceColors::Monochrome:
        if (monochromeDestination)
            return pixel;
        return pixelFromColor(pixel ? destination.bkColor : destination.textColor);
    case SourceColors::Independent:
    default:
        return monochromeDestination ? monochromePixel(pixel) : pixel;
    }
}

// The source of every visible destination pixel (row-major), and whether it has one.
struct Gathered {
    std::vector<uint32_t> pixels;
    std::vector<BYTE> present;
};

// All readable, written pixels of an interval are folded with AND or OR before conversion. A
// destination pixel left with none has present 0. The output is row-major, columns.size() wide.
Gathered gather(const TransferSource &source, const std::vector<Interval> &columns,
                const std::vector<Interval> &rows, Combine combine, bool monochromeDestination,
                const DeviceContextState &destination) {
    Gathered gathered;
    gathered.pixels.assign(columns.size() * rows.size(), 0);
    gathered.present.assign(columns.size() * rows.size(), 0);
    size_t index = 0;
    for (const Interval &row : rows) {
        for (const Interval &column : columns) {
            bool any = false;
            uint32_t value = 0;
            for (long long y = row.first; y < row.end; ++y) {
                for (long long x = column.first; x < column.end; ++x) {
                    long long offset = y * source.stride + x;
                    if (source.written && !source.written[offset])
                        continue;
                    uint32_t pixel = source.pixels[offset] & 0xFFFFFF;
                    value = !any ? pixel : combine == Combine::Or ? (value | pixel) : (value & pixel);
                    any = true;
                }
            }
            if (any) {
                gathered.pixels[index] = converted(value, source, monochromeDestination, destination);
                gathered.present[index] = 1;
            }
            ++index;
        }
    }
    return gathered;
}

// The brush's pixels along picture row y, from picture column `left`.
void patternRow(const BrushObject &brush, const DeviceContextState &state, bool monochrome, long long y,
                long long left, std::vector<uint32_t> &row) {
    // Non-hatched brushes fill the row solid. Hatches index an 8×8 pattern by picture row y & 7
    // and column (left + i) & 7, so the pattern is aligned to the picture, not to the rectangle.
    // For example, left 10 with i = 0 tests bit 0x80 >> 2.
    auto inKind = [monochrome](uint32_t pixel) { return monochrome ? monochromePixel(pixel) : pixel; };
    uint32_t color = inKind(pixelFromColor(brush.logical.lbColor));
    if (brush.logical.lbStyle != BS_HATCHED) {
        std::fill(row.begin(), row.end(), color);
        return;
    }
    uint32_t gap = inKind(pixelFromColor(state.bkColor));
    BYTE bits = hatchPattern(brush.logical.lbHatch)[y & 7];
    for (size_t i = 0; i < row.size(); ++i)
        row[i] = (bits & (0x80 >> ((left + static_cast<long long>(i)) & 7))) ? color : gap;
}

// SRCCOPY without stretching or mirroring, of colours the destination takes as they are: row by
// row straight from the source, with the same result as the general path (a destination pixel
// whose source is unreadable or unwritten keeps its value). False when the transfer is not such a
// copy, or when source and destination are one picture (the general path reads before it writes).
bool copyUnscaled(const DrawTarget &target, const Axis &toX, const Axis &toY, const TransferSource &source,
                  const TransferRect &from, BYTE table, const RECT &visible) {
    constexpr BYTE sourceCopy = 0xCC;
    Axis fromX = axisOf(from.x, from.width), fromY = axisOf(from.y, from.height);
    if (table != sourceCopy || target.monochrome || source.colors == SourceColors::Monochrome ||
        toX.reversed || toY.reversed || fromX.reversed || fromY.reversed || fromX.extent != toX.extent ||
        fromY.extent != toY.extent)
        return false;
    const uint32_t *pictureEnd = target.pixels + static_cast<size_t>(target.width) * target.height;
    const std::less<const uint32_t *> before;
    // std::less gives a total order even for unrelated pointers. A source inside the target
    // picture falls back to the general path.
    if (!before(source.pixels, target.pixels) && before(source.pixels, pictureEnd))
        return false;
    // Source pixel of destination x: x + shiftX, of row y: y + shiftY.
    const long long shiftX = fromX.start - toX.start, shiftY = fromY.start - toY.start;
    // The visible range is narrowed to where the shifted source is readable, so no row read leaves
    // the source.
    const long long left = std::max<long long>(visible.left, source.readable.left - shiftX);
    const long long right = std::min<long long>(visible.right, source.readable.right - shiftX);
    const long long top = std::max<long long>(visible.top, source.readable.top - shiftY);
    const long long bottom = std::min<long long>(visible.bottom, source.readable.bottom - shiftY);
    for (long long y = top; y < bottom && left < right; ++y) {
        const long long rowStart = (y + shiftY) * source.stride + shiftX;
        uint32_t *to = target.at(0, static_cast<int>(y));
        for (long long x = left; x < right; ++x)
            if (!source.written || source.written[rowStart + x])
                to[x] = source.pixels[rowStart + x] & 0xFFFFFF;
    }
    return true;
}

} // namespace

bool transferPixels(const DeviceContext &destination, const TransferRect &to, const TransferSource *source,
                    const TransferRect &from, DWORD rop, int stretchMode) {
    // Returns false only when a needed source or the draw target is missing. An empty clip, a zero
    // source extent or a null brush under a pattern operation draws nothing and returns true.
    BYTE table = rop3Table(rop);
    bool usesSource = rop3UsesSource(table);
    bool usesPattern = rop3UsesPattern(table);
    if (usesSource && !source)
        return false;
    DrawTarget target;
    if (!drawTargetOf(destination, target))
        return false;
    const DeviceContextState &state = destination.state;
    if (usesPattern && (!state.brush || state.brush->logical.lbStyle == BS_NULL))
        return true;

    // The target origin shifts only the destination; source coordinates are used as given.
    Axis toX = axisOf(to.x + target.origin.x, to.width);
    Axis toY = axisOf(to.y + target.origin.y, to.height);
    long long left = std::max<long long>(toX.start, target.clip.left);
    long long right = std::min<long long>(toX.start + toX.extent, target.clip.right);
    long long top = std::max<long long>(toY.start, target.clip.top);
    long long bottom = std::min<long long>(toY.start + toY.extent, target.clip.bottom);
    if (left >= right || top >= bottom)
        return true;
    int width = static_cast<int>(right - left);

    if (usesSource && !usesPattern &&
        copyUnscaled(target, toX, toY, *source, from, table,
                     RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(right),
                          static_cast<LONG>(bottom)})) {
        finishDrawing(target);
        return true;
    }
    Gathered gathered;
    if (usesSource) {
        Axis fromX = axisOf(from.x, from.width);
        Axis fromY = axisOf(from.y, from.height);
        if (fromX.extent == 0 || fromY.extent == 0)
            return true;
        // Several source pixels are combined only when this axis shrinks and the mode is
        // BLACKONWHITE (AND) or WHITEONBLACK (OR). Otherwise each destination pixel samples a
        // single source pixel.
        bool combining = stretchMode == BLACKONWHITE || stretchMode == WHITEONBLACK;
        Combine combine = stretchMode == WHITEONBLACK ? Combine::Or : Combine::And;
        auto columns =
            sampleAxis(toX, fromX, left - toX.start, right - toX.start,
                       combining && fromX.extent > toX.extent, source->readable.left, source->readable.right);
        auto rows =
            sampleAxis(toY, fromY, top - toY.start, bottom - toY.start,
                       combining && fromY.extent > toY.extent, source->readable.top, source->readable.bottom);
        gathered = gather(*source, columns, rows, combine, target.monochrome, state);
    }

    // One row of brush pixels, refilled for each destination row.
    std::vector<uint32_t> pattern(usesPattern ? width : 0);
    for (long long y = top; y < bottom; ++y) {
        if (usesPattern)
            patternRow(*state.brush, state, target.monochrome, y, left, pattern);
        // Gathered rows are exactly `width` wide, since the columns span left to right.
        size_t offset = static_cast<size_t>(y - top) * width;
        rop3Row(table, usesPattern ? pattern.data() : nullptr,
                usesSource ? gathered.pixels.data() + offset : nullptr,
                usesSource ? gathered.present.data() + offset : nullptr,
                target.at(static_cast<int>(left), static_cast<int>(y)), width);
    }
    finishDrawing(target);
    return true;
}

} // namespace dzhost
