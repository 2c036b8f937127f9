// The pixel formats the host offers: 8 bits a colour channel, with or without alpha, and a
// depth buffer of 0, 16, 24 or 32 bits; all draw to windows and are double-buffered. Indices
// are 1-based, as the pixel-format calls count them.
#pragma once

#include "host_wgl.h"

#include <EGL/egl.h>

namespace dzhost {

struct PixelFormat {
    int colorBits; // red, green and blue, plus alpha when there is any
    int alphaBits;
    int depthBits;
};

int pixelFormatCount();
// Null outside 1 … pixelFormatCount().
const PixelFormat *pixelFormat(int index);
// The EGL config that renders the format; null when EGL offers none.
EGLConfig eglConfigOfFormat(int index);

// Errors of the pixel-format and context calls, in the OS's numbering.
constexpr DWORD kErrorBusy = 170;
constexpr DWORD kErrorInvalidPixelFormat = 2000;

} // namespace dzhost
