// The process's one EGL display: Mesa's surfaceless platform, where every context renders into
// an off-screen pbuffer. The display is set up at first use and never torn down: EGL finalises
// its displays by itself at exit, and any later call of ours (a static destructor) would find
// the driver gone.
#pragma once

#include <EGL/egl.h>

namespace dzhost {

// The initialised display, with the OpenGL API bound for the calling thread (EGL binds the
// API per thread); EGL_NO_DISPLAY when EGL cannot be set up.
EGLDisplay eglDisplay();

// The config with 8-bit red, green and blue, exactly `alphaBits` alpha and `depthBits` depth
// bits, no stencil and no multisampling, that offers pbuffers and OpenGL; null when there is none.
EGLConfig eglConfigFor(int alphaBits, int depthBits);

// True when the space-separated extension list (EGL's or OpenGL's) names `name`.
bool extensionListHas(const char *extensions, const char *name);

} // namespace dzhost
