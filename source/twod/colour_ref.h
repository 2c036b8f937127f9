// The library's float colours as GDI colour references.
#pragma once

#include <windows.h>

// Each component c in 0 … 1 becomes the byte (c × 255, truncated towards zero) modulo 256, so a
// component above 1 wraps instead of being clamped (1.5 gives 126) and -0.5 gives 129. A
// component that is not a number gives 0.
COLORREF colorRefFromFloats(float red, float green, float blue);
