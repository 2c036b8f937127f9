// The paths that the line and shape functions draw: points in DC coordinates, widened to 64 bits
// so that differences, insets and bounding boxes of int coordinates cannot overflow.
#pragma once

#include "host_types.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace dzhost {

struct PathPoint {
    int64_t x = 0;
    int64_t y = 0;
};
inline bool operator==(PathPoint a, PathPoint b) {
    return a.x == b.x && a.y == b.y;
}
inline PathPoint pathPoint(const POINT &point) {
    return PathPoint{point.x, point.y};
}

using Path = std::vector<PathPoint>;

// Whether any part of the box spanned by `a` … `b` (inclusive, either order) lies in `bounds`.
inline bool boxMeets(PathPoint a, PathPoint b, const RECT &bounds) {
    return std::min(a.x, b.x) < bounds.right && std::max(a.x, b.x) >= bounds.left &&
           std::min(a.y, b.y) < bounds.bottom && std::max(a.y, b.y) >= bounds.top;
}

} // namespace dzhost
