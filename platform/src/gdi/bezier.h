// Cubic Bézier curves flattened to paths of whole pixels.
#pragma once

#include "gdi/shape_path.h"

namespace dzhost {

// Appends the curve from `start` (the last point of `path`, which must not be empty) through the
// controls `c1` and `c2` to `end`: points on the curve no further than a quarter pixel apart
// from the straight pieces between them, rounded to whole pixels, ending exactly at `end`.
// Parts of the curve whose control points all lie outside `visible` are cut to one straight
// piece, since nothing of them can show.
void appendBezier(Path &path, PathPoint start, PathPoint c1, PathPoint c2, PathPoint end,
                  const RECT &visible);

} // namespace dzhost
