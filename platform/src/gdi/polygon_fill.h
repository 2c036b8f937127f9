// The interior of a closed path, by the DC's polygon fill mode.
#pragma once

#include "gdi/coverage.h"
#include "gdi/shape_path.h"

namespace dzhost {

// Claims for `ink` the pixels whose centres lie inside the closed `path`: with ALTERNATE where
// a ray to the left crosses an odd number of edges, with WINDING where the edges wind around the
// centre. A centre on a left or top edge is inside and one on a right or bottom edge outside, so
// polygons that share an edge share no pixel. Only the rows and columns of the coverage are visited.
void fillPolygon(Coverage &coverage, const Path &path, int fillMode, Ink ink);

} // namespace dzhost
