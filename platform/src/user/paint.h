// Update regions. A window's update region is kept as its bounding rectangle.
#pragma once

#include "user/window.h"

namespace dzhost {

// Adds the rectangle (null: the whole client area) to the update region and arms a WM_PAINT.
void invalidateLocked(Window &window, const RECT *rect, bool erase);

// What DefWindowProcA does with WM_PAINT: erase when asked, then validate everything.
void paintByDefault(HWND window);

} // namespace dzhost
