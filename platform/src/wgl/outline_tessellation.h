// The area inside a glyph's contours as triangles, cut by the GLU tessellator.
#pragma once

#include "gdi/font_face.h"

#include <vector>

namespace dzhost {

// Triangles (three points each, in the z = 0 plane) covering what the contours enclose by the
// non-zero winding rule, each counter-clockwise seen from +z. Contours are closed: the last
// point repeats the first.
std::vector<OutlinePoint> fillTriangles(const std::vector<std::vector<OutlinePoint>> &contours);

} // namespace dzhost
