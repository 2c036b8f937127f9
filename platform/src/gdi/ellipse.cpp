#include "gdi/ellipse.h"

#include <algorithm>
#include <cmath>

namespace dzhost {
namespace {

// Vertices a quarter: about one a pixel along the larger radius, so that the pieces between them
// are single steps and the outline is the ellipse rounded pixel by pixel; huge ellipses get
// longer pieces.
constexpr int64_t kFewestPerQuarter = 2;
constexpr int64_t kMostPerQuarter = 16384;
constexpr double kQuarterTurn = 1.57079632679489661923;
constexpr double kTurn = 4 * kQuarterTurn;

// The whole number nearest (twice + offset) / 2, halves going up.
int64_t halfOf(int64_t twice, double offset) {
    return static_cast<int64_t>(std::floor((static_cast<double>(twice) + offset) / 2 + 0.5));
}

bool diagonalNeighbours(PathPoint a, PathPoint b) {
    return std::llabs(a.x - b.x) == 1 && std::llabs(a.y - b.y) == 1;
}

// The points with repeats left out, and every point that only turns a corner between two
// diagonal neighbours: the outline stays one pixel thin. The ends of an open path stay.
Path thinned(const Path &points, bool closed) {
    Path distinct;
    for (const PathPoint &point : points)
        if (distinct.empty() || !(point == distinct.back()))
            distinct.push_back(point);
    Path kept;
    for (size_t i = 0; i < distinct.size(); ++i) {
        bool end = i + 1 == distinct.size();
        if (i > 0 && (!end || closed)) {
            const PathPoint &next = end ? kept.front() : distinct[i + 1];
            if (diagonalNeighbours(kept.back(), next))
                continue;
        }
        kept.push_back(distinct[i]);
    }
    return kept;
}

// A direction from the centre in doubled pixels; a point at the centre counts as pointing right.
void radial(PathPoint point, int64_t centreX2, int64_t centreY2, int64_t &u, int64_t &v) {
    u = 2 * point.x - centreX2;
    v = 2 * point.y - centreY2;
    if (u == 0 && v == 0)
        u = 1;
}

} // namespace

EllipsePath::EllipsePath(int64_t left, int64_t top, int64_t right, int64_t bottom)
    : centreX2_(left + right - 1), centreY2_(top + bottom - 1), radiusX2_(right - left - 1),
      radiusY2_(bottom - top - 1) {
    double radius = static_cast<double>(std::max(radiusX2_, radiusY2_)) / 2;
    quarter_ = static_cast<int64_t>(std::clamp(std::ceil(kQuarterTurn * radius),
                                               static_cast<double>(kFewestPerQuarter),
                                               static_cast<double>(kMostPerQuarter)));
}

// (cosine, sine) with y up; the pixel is rounded away from the centre's axes alike on both
// sides, so the path is symmetric about both axes.
PathPoint EllipsePath::vertex(double cosine, double sine) const {
    int64_t x = cosine >= 0 ? halfOf(centreX2_, radiusX2_ * cosine)
                            : centreX2_ - halfOf(centreX2_, -radiusX2_ * cosine);
    int64_t y =
        sine >= 0 ? centreY2_ - halfOf(centreY2_, radiusY2_ * sine) : halfOf(centreY2_, -radiusY2_ * sine);
    return PathPoint{x, y};
}

// Vertex `index` of 4 × quarter_, counter-clockwise from angle 0; the other quarters mirror the
// first exactly.
PathPoint EllipsePath::gridVertex(int64_t index) const {
    int64_t quadrant = (index / quarter_) % 4, step = index % quarter_;
    int64_t mirrored = quadrant % 2 == 1 ? quarter_ - step : step;
    double cosine = 1, sine = 0;
    if (mirrored == quarter_) {
        cosine = 0;
        sine = 1;
    } else if (mirrored != 0) {
        double angle = kQuarterTurn * static_cast<double>(mirrored) / static_cast<double>(quarter_);
        cosine = std::cos(angle);
        sine = std::sin(angle);
    }
    switch (quadrant) {
    case 1:
        return vertex(-cosine, sine);
    case 2:
        return vertex(-cosine, -sine);
    case 3:
        return vertex(cosine, -sine);
    default:
        return vertex(cosine, sine);
    }
}

double EllipsePath::gridAngle(int64_t index) const {
    return kQuarterTurn * static_cast<double>(index) / static_cast<double>(quarter_);
}

// The parameter angle (0 … 2π, counter-clockwise on the screen) where the radial through
// `point` meets the ellipse.
double EllipsePath::angleOf(PathPoint point) const {
    int64_t u, v;
    radial(point, centreX2_, centreY2_, u, v);
    double angle = std::atan2(-static_cast<double>(v) * static_cast<double>(radiusX2_),
                              static_cast<double>(u) * static_cast<double>(radiusY2_));
    return angle < 0 ? angle + kTurn : angle;
}

bool EllipsePath::sameRadial(PathPoint a, PathPoint b) const {
    int64_t au, av, bu, bv;
    radial(a, centreX2_, centreY2_, au, av);
    radial(b, centreX2_, centreY2_, bu, bv);
    using Wide = __int128; // doubled coordinates reach 2^33
    return Wide(au) * bv == Wide(av) * bu && Wide(au) * bu + Wide(av) * bv > 0;
}

Path EllipsePath::outline() const {
    Path path;
    for (int64_t index = 0; index < 4 * quarter_; ++index)
        path.push_back(gridVertex(index));
    return thinned(path, true);
}

Path EllipsePath::arc(PathPoint start, PathPoint end) const {
    Path path;
    double from = angleOf(start);
    PathPoint first = vertex(std::cos(from), std::sin(from));
    if (sameRadial(start, end)) {
        // The outline itself, from its point nearest the radial, and back there.
        path = outline();
        auto distance = [first](PathPoint p) {
            return std::fabs(static_cast<double>(p.x - first.x)) +
                   std::fabs(static_cast<double>(p.y - first.y));
        };
        std::rotate(path.begin(),
                    std::min_element(path.begin(), path.end(),
                                     [&](PathPoint a, PathPoint b) { return distance(a) < distance(b); }),
                    path.end());
        path.push_back(path.front());
        return path;
    }
    double to = angleOf(end);
    double sweep = to > from ? to - from : to - from + kTurn;
    path.push_back(first);
    for (int64_t index = static_cast<int64_t>(std::floor(from / gridAngle(1))) + 1;
         gridAngle(index) < from + sweep; ++index)
        path.push_back(gridVertex(index));
    path.push_back(vertex(std::cos(to), std::sin(to)));
    return thinned(path, false);
}

PathPoint EllipsePath::centre() const {
    return PathPoint{halfOf(centreX2_, 0), halfOf(centreY2_, 0)};
}

} // namespace dzhost
