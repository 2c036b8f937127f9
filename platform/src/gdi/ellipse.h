// Ellipses and their arcs as paths through the centres of their outline pixels. Ellipse, Arc,
// Pie and Chord draw these paths as lines and polygons are drawn.
#pragma once

#include "gdi/shape_path.h"

namespace dzhost {

class EllipsePath {
public:
    // The ellipse inscribed in pixels left … right - 1, top … bottom - 1 (left < right, top < bottom):
    // its leftmost, rightmost, top and bottom points are pixels of those edge columns and rows.
    EllipsePath(int64_t left, int64_t top, int64_t right, int64_t bottom);

    // The whole ellipse, counter-clockwise as seen on the screen from its rightmost point; closed.
    Path outline() const;
    // Counter-clockwise from where the radial through `start` meets the ellipse to where the one
    // through `end` does. When both lie on one radial: the whole ellipse from there and back to
    // its first point.
    Path arc(PathPoint start, PathPoint end) const;
    // The pixel at the centre (the right and lower one when the centre falls between pixels).
    PathPoint centre() const;

private:
    PathPoint vertex(double cosine, double sine) const;
    PathPoint gridVertex(int64_t index) const;
    double gridAngle(int64_t index) const;
    double angleOf(PathPoint point) const;
    bool sameRadial(PathPoint a, PathPoint b) const;

    // Twice the centre and twice the radii, so that they are whole numbers.
    int64_t centreX2_;
    int64_t centreY2_;
    int64_t radiusX2_;
    int64_t radiusY2_;
    int64_t quarter_; // vertices a quarter of the ellipse
};

} // namespace dzhost
