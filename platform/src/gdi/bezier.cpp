/*
 * Flattens a cubic Bézier by recursive de Casteljau halving. Flattener splits a curve until its
 * controls lie within a quarter pixel of a straight piece, until the depth limit, or until the
 * piece cannot reach the visible rectangle. It then appends only the piece's end point, rounded.
 * Each piece starts where the previous one ended, so the appended points follow the curve in
 * order.
 */
#include "gdi/bezier.h"

#include <cmath>

namespace dzhost {
namespace {

struct CurvePoint {
    double x;
    double y;
};

CurvePoint middle(CurvePoint a, CurvePoint b) {
    return CurvePoint{(a.x + b.x) / 2, (a.y + b.y) / 2};
}

constexpr double kTolerance = 0.25; // pixels
constexpr int kMaxDepth = 16;       // at most 65536 pieces a curve

class Flattener {
public:
    Flattener(Path &path, const RECT &visible) : path_(path), visible_(visible) {}

    void flatten(const CurvePoint (&curve)[4], int depth) {
        // The depth limit is tested first, so recursion stops even when a curve never turns flat.
        if (depth == kMaxDepth || flat(curve) || !seen(curve)) {
            append(curve[3]);
            return;
        }
        // de Casteljau halves.
        CurvePoint ab = middle(curve[0], curve[1]), bc = middle(curve[1], curve[2]);
        CurvePoint cd = middle(curve[2], curve[3]);
        // Example: controls (0,0), (0,8), (8,8), (8,0) give ab (0,4), bc (4,8), cd (8,4), abc
        // (2,6), bcd (6,6) and centre (4,6), the curve's point at t = 0.5.
        CurvePoint abc = middle(ab, bc), bcd = middle(bc, cd), centre = middle(abc, bcd);
        const CurvePoint first[4] = {curve[0], ab, abc, centre};
        const CurvePoint second[4] = {centre, bcd, cd, curve[3]};
        flatten(first, depth + 1);
        flatten(second, depth + 1);
    }

private:
    // The controls lie within the tolerance of where a straight piece traversed evenly would be.
    static bool flat(const CurvePoint (&curve)[4]) {
        const CurvePoint &a = curve[0], &b = curve[1], &c = curve[2], &d = curve[3];
        // e1 is 3b minus (2a + d), three times b's offset from the point one third along a→d. For
        // example, a (0,0), d (3,0) and b (1,0.2) give e1 (0,0.6), and 0.36 ≤ 0.5625 counts as
        // flat.
        double e1x = 3 * b.x - 2 * a.x - d.x, e1y = 3 * b.y - 2 * a.y - d.y;
        double e2x = 3 * c.x - a.x - 2 * d.x, e2y = 3 * c.y - a.y - 2 * d.y;
        double limit = 9 * kTolerance * kTolerance; // the e vectors are three times the deviations
        return e1x * e1x + e1y * e1y <= limit && e2x * e2x + e2y * e2y <= limit;
    }

    // A curve lies within the hull of its control points, so a control box missing the visible
    // rectangle proves nothing of the piece shows. The box is compared with a one-pixel margin on
    // the left and top, and inclusively on the right and bottom.
    bool seen(const CurvePoint (&curve)[4]) const {
        double left = curve[0].x, right = curve[0].x, top = curve[0].y, bottom = curve[0].y;
        for (const CurvePoint &point : curve) {
            left = std::fmin(left, point.x);
            right = std::fmax(right, point.x);
            top = std::fmin(top, point.y);
            bottom = std::fmax(bottom, point.y);
        }
        return right >= visible_.left - 1 && left <= visible_.right && bottom >= visible_.top - 1 &&
               top <= visible_.bottom;
    }

    // Pieces that round to the pixel already at the path's end add nothing, so many tiny pieces
    // leave no repeated points.
    void append(CurvePoint point) {
        PathPoint rounded{std::llround(point.x), std::llround(point.y)};
        if (!(rounded == path_.back()))
            path_.push_back(rounded);
    }

    Path &path_;
    // Held by reference; the RECT must outlive the Flattener, which appendBezier uses only as a
    // temporary.
    const RECT &visible_;
};

CurvePoint curvePoint(PathPoint point) {
    return CurvePoint{static_cast<double>(point.x), static_cast<double>(point.y)};
}

} // namespace

// `start` is not appended; the path is expected to end there already.
void appendBezier(Path &path, PathPoint start, PathPoint c1, PathPoint c2, PathPoint end,
                  const RECT &visible) {
    const CurvePoint curve[4] = {curvePoint(start), curvePoint(c1), curvePoint(c2), curvePoint(end)};
    Flattener(path, visible).flatten(curve, 0); // the last piece ends at curve[3]: `end` exactly
}

} // namespace dzhost
