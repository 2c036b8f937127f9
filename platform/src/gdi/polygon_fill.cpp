#include "gdi/polygon_fill.h"

#include <algorithm>

namespace dzhost {
namespace {

using Wide = __int128; // a row offset (up to 2^32) times an x difference (up to 2^32)

int64_t floorDivide(Wide numerator, int64_t divisor) { // divisor > 0
    Wide quotient = numerator / divisor;
    if (numerator % divisor != 0 && numerator < 0)
        --quotient;
    return static_cast<int64_t>(quotient);
}

// A non-horizontal edge over rows first … bottom - 1, stepping its crossing down one row at a
// time: the crossing lies at x + remainder / height with 0 <= remainder < height.
struct Edge {
    int64_t first;
    int64_t bottom;
    int winding; // +1 for an edge going down, -1 going up
    int64_t x;
    int64_t remainder;
    int64_t height;
    int64_t stepX;
    int64_t stepRemainder;

    // The first pixel whose centre is at or right of the crossing.
    int64_t firstPixelRight() const { return x + (remainder > 0 ? 1 : 0); }
    void advance() {
        x += stepX;
        remainder += stepRemainder;
        if (remainder >= height) {
            ++x;
            remainder -= height;
        }
    }
};

struct Crossing {
    int64_t x;
    int winding;
};

std::vector<Edge> visibleEdges(const Path &path, const RECT &bounds) {
    std::vector<Edge> edges;
    size_t count = path.size();
    for (size_t i = 0; i < count; ++i) {
        PathPoint a = path[i], b = path[(i + 1) % count];
        if (a.y == b.y)
            continue;
        const PathPoint &upper = a.y < b.y ? a : b, &lower = a.y < b.y ? b : a;
        int64_t first = std::max<int64_t>(upper.y, bounds.top);
        int64_t bottom = std::min<int64_t>(lower.y, bounds.bottom);
        if (first >= bottom || std::min(a.x, b.x) >= bounds.right)
            continue; // an edge right of every pixel changes nothing to their left
        Edge edge{};
        edge.first = first;
        edge.bottom = bottom;
        edge.winding = a.y < b.y ? 1 : -1;
        edge.height = lower.y - upper.y;
        int64_t width = lower.x - upper.x;
        edge.stepX = floorDivide(width, edge.height);
        edge.stepRemainder = width - edge.stepX * edge.height;
        Wide offset = Wide(first - upper.y) * width;
        int64_t whole = floorDivide(offset, edge.height);
        edge.x = upper.x + whole;
        edge.remainder = static_cast<int64_t>(offset - Wide(whole) * edge.height);
        edges.push_back(edge);
    }
    std::sort(edges.begin(), edges.end(), [](const Edge &a, const Edge &b) { return a.first < b.first; });
    return edges;
}

} // namespace

void fillPolygon(Coverage &coverage, const Path &path, int fillMode, Ink ink) {
    const RECT &bounds = coverage.bounds();
    std::vector<Edge> edges = visibleEdges(path, bounds);
    std::vector<Edge> active;
    std::vector<Crossing> crossings;
    size_t next = 0;
    int64_t y = edges.empty() ? bounds.bottom : edges.front().first;
    while (y < bounds.bottom && (next < edges.size() || !active.empty())) {
        if (active.empty() && edges[next].first > y)
            y = edges[next].first;
        for (; next < edges.size() && edges[next].first == y; ++next)
            active.push_back(edges[next]);
        crossings.clear();
        for (const Edge &edge : active)
            crossings.push_back(Crossing{
                std::clamp<int64_t>(edge.firstPixelRight(), bounds.left, bounds.right), edge.winding});
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing &a, const Crossing &b) { return a.x < b.x; });
        // Edges right of the coverage were left out: past the last crossing the inside runs on
        // to the right bound.
        int winding = 0;
        for (size_t i = 0; i < crossings.size(); ++i) {
            winding += crossings[i].winding;
            bool inside = fillMode == WINDING ? winding != 0 : (i % 2 == 0);
            int64_t end = i + 1 < crossings.size() ? crossings[i + 1].x : bounds.right;
            if (inside)
                coverage.claimSpan(crossings[i].x, end, y, ink);
        }
        ++y;
        for (size_t i = 0; i < active.size();) {
            if (active[i].bottom <= y) {
                active[i] = active.back();
                active.pop_back();
            } else {
                active[i++].advance();
            }
        }
    }
}

} // namespace dzhost
