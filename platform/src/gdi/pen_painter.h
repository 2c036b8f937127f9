// Drawing a path with a DC's pen and filling it with the DC's brush: where every line and shape
// function ends.
//
// The pen: PS_NULL draws nothing; a pen one pixel wide or less draws cosmetic lines, dashed for
// PS_DASH … PS_DASHDOTDOT, their gaps in the background colour when the background mode is
// OPAQUE and left alone when it is TRANSPARENT; a wider pen draws solid with round ends and
// joins, centred on the path. The interior of a shape is what its path encloses by the polygon
// rule (centres on left and top edges inside, on right and bottom edges outside) less what the
// pen claimed, so no pixel is written twice.
#pragma once

#include "gdi/device_context.h"
#include "gdi/shape_path.h"

namespace dzhost {

enum class Figure {
    Line,  // open: the pen draws from the first point up to, not including, the last
    Shape, // closed, the interior filled with the brush
};

// Draws `path` (DC coordinates) through the DC's mix mode. False when the DC draws nowhere.
bool drawFigure(const DeviceContext &dc, const Path &path, Figure figure);

// Where anything the DC's pen draws can show, in DC coordinates: the clip grown by the pen's
// reach. Empty when the DC draws nowhere.
RECT penReach(const DeviceContext &dc);

// The width of a PS_INSIDEFRAME pen that draws wide, which shapes keep inside their bounding
// rectangle; 0 for every other pen.
int insideFrameWidth(const DeviceContext &dc);

} // namespace dzhost
