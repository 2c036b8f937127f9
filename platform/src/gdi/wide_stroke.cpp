#include "gdi/wide_stroke.h"

#include <cmath>

namespace dzhost {
namespace {

struct Vector {
    double x;
    double y;
};

// Rows ceil(top) … ceil(bottom) - 1 that lie inside the coverage.
void visibleRows(const Coverage &coverage, double top, double bottom, int64_t &first, int64_t &end) {
    const RECT &bounds = coverage.bounds();
    first = static_cast<int64_t>(std::fmax(std::ceil(top), bounds.top));
    end = static_cast<int64_t>(std::fmin(std::ceil(bottom), bounds.bottom));
}

// Claims the pixels x of row y with left <= x < right.
void claimBetween(Coverage &coverage, int64_t y, double left, double right) {
    const RECT &bounds = coverage.bounds();
    double low = std::fmin(std::fmax(std::ceil(left), bounds.left), bounds.right);
    double high = std::fmin(std::fmax(std::ceil(right), bounds.left), bounds.right);
    coverage.claimSpan(static_cast<int64_t>(low), static_cast<int64_t>(high), y, Ink::Pen);
}

// Whether columns left … right can meet the coverage.
bool columnsMeet(const Coverage &coverage, double left, double right) {
    return right >= coverage.bounds().left - 1 && left <= coverage.bounds().right + 1;
}

void claimDisc(Coverage &coverage, PathPoint centre, double radius) {
    double cx = static_cast<double>(centre.x), cy = static_cast<double>(centre.y);
    if (!columnsMeet(coverage, cx - radius, cx + radius))
        return;
    int64_t first, end;
    visibleRows(coverage, cy - radius, cy + radius, first, end);
    for (int64_t y = first; y < end; ++y) {
        double dy = static_cast<double>(y) - cy;
        double half = std::sqrt(std::fmax(0.0, radius * radius - dy * dy));
        claimBetween(coverage, y, cx - half, cx + half);
    }
}

// Cuts the segment start → end to its part inside `area` (Liang–Barsky); false when none is.
bool clipSegment(Vector &start, Vector &end, double left, double top, double right, double bottom) {
    double first = 0, last = 1, dx = end.x - start.x, dy = end.y - start.y;
    // Keeps the part where along * t <= room.
    auto keep = [&first, &last](double along, double room) {
        if (along == 0)
            return room >= 0;
        double t = room / along;
        if (along < 0)
            first = std::fmax(first, t);
        else
            last = std::fmin(last, t);
        return first <= last;
    };
    if (!keep(-dx, start.x - left) || !keep(dx, right - start.x) || !keep(-dy, start.y - top) ||
        !keep(dy, bottom - start.y))
        return false;
    Vector from = start;
    start = Vector{from.x + first * dx, from.y + first * dy};
    end = Vector{from.x + last * dx, from.y + last * dy};
    return true;
}

// The rectangle swept by the pen's width along the segment a → b (the discs at its ends are
// claimed separately). Only the part of the segment within the pen's reach of the coverage
// matters: the band of the rest cannot reach it.
void claimBand(Coverage &coverage, PathPoint a, PathPoint b, double radius) {
    double dx = static_cast<double>(b.x - a.x), dy = static_cast<double>(b.y - a.y);
    double length = std::hypot(dx, dy);
    Vector start{static_cast<double>(a.x), static_cast<double>(a.y)};
    Vector end{static_cast<double>(b.x), static_cast<double>(b.y)};
    const RECT &bounds = coverage.bounds();
    double reach = radius + 1;
    if (length == 0 || !clipSegment(start, end, bounds.left - reach, bounds.top - reach, bounds.right + reach,
                                    bounds.bottom + reach))
        return;
    Vector normal{-dy / length * radius, dx / length * radius};
    Vector corners[4] = {{start.x + normal.x, start.y + normal.y},
                         {end.x + normal.x, end.y + normal.y},
                         {end.x - normal.x, end.y - normal.y},
                         {start.x - normal.x, start.y - normal.y}};
    double top = corners[0].y, bottom = corners[0].y;
    for (const Vector &corner : corners) {
        top = std::fmin(top, corner.y);
        bottom = std::fmax(bottom, corner.y);
    }
    int64_t firstRow, endRow;
    visibleRows(coverage, top, bottom, firstRow, endRow);
    for (int64_t y = firstRow; y < endRow; ++y) {
        // A convex quadrilateral: the row meets it between its leftmost and rightmost crossing.
        // An edge holds its top end and not its bottom one, as polygon edges do.
        double row = static_cast<double>(y), rowLeft = INFINITY, rowRight = -INFINITY;
        for (int i = 0; i < 4; ++i) {
            const Vector &p = corners[i], &q = corners[(i + 1) % 4];
            if (std::fmin(p.y, q.y) <= row && row < std::fmax(p.y, q.y)) {
                double x = p.x + (row - p.y) * (q.x - p.x) / (q.y - p.y);
                rowLeft = std::fmin(rowLeft, x);
                rowRight = std::fmax(rowRight, x);
            }
        }
        if (rowLeft < rowRight)
            claimBetween(coverage, y, rowLeft, rowRight);
    }
}

} // namespace

void strokeWide(Coverage &coverage, const Path &path, bool closed, int width) {
    double radius = width / 2.0;
    size_t count = path.size();
    for (size_t i = 0; i < count; ++i) {
        if (i == 0 || !(path[i] == path[i - 1]))
            claimDisc(coverage, path[i], radius);
        if (i + 1 < count || (closed && count > 1))
            claimBand(coverage, path[i], path[(i + 1) % count], radius);
    }
}

} // namespace dzhost
