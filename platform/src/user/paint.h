// Update regions. A window's update region is kept as its bounding rectangle.
#pragma once

#include "user/window.h"

namespace dzhost {

// Adds the rectangle (null: the whole client area) to the update region and arms a WM_PAINT.
void invalidateLocked(Window &window, const RECT *rect, bool erase);

// What BeginPaint takes: the update region's bounds and whether to erase. The region is
// validated. False for an unknown window.
bool takeUpdateRegion(HWND window, RECT &region, bool &erase);

} // namespace dzhost
