// Pens wider than one pixel: the pixels whose centres lie within half the pen's width of the
// path, with round ends and joins, claimed for the pen as one region.
#pragma once

#include "gdi/coverage.h"
#include "gdi/shape_path.h"

namespace dzhost {

// A pixel belongs to the stroke when its centre lies inside, or on a left or top edge of, a disc
// of diameter `width` around a point of the path; so a horizontal stroke covers width / 2 rows
// above its path (rounded down) and the rest below. Only the rows of the coverage are visited.
void strokeWide(Coverage &coverage, const Path &path, bool closed, int width);

} // namespace dzhost
