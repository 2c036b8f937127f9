// A window's OpenGL side: the pixel format it was given (once, for its lifetime) and the
// off-screen pbuffer that the contexts drawing on it render into. The pbuffer belongs to the
// window, not to a context, as a window's buffers do on the OS: every context made current on
// the window draws into the same frame, and one context can move between windows.
//
// Why a pbuffer and not a framebuffer object: a pbuffer is a default framebuffer, so the
// application's own glDrawBuffer / glReadBuffer calls (GL_BACK, GL_FRONT) keep working as
// OpenGL 1.1 code expects, and binding 0 stays "the window". Mesa's pbuffer has one colour
// buffer, which GL_FRONT and GL_BACK both name; SwapBuffers copies it into the window's picture,
// which plays the front buffer.
//
// Every field is guarded by wglMutex().
#pragma once

#include "host_types.h"

#include <EGL/egl.h>

#include <memory>
#include <mutex>

namespace dzhost {

struct GlContext;

struct WindowDrawable {
    HWND window = nullptr;
    int format = 0;
    EGLSurface pbuffer = EGL_NO_SURFACE;  // made when a context is first made current here
    SIZE frame{};                         // the client size the pbuffer was made for (it is at least 1 × 1)
    std::weak_ptr<GlContext> lastContext; // the context that drew here last
};

// Guards the binding's records: drawables and which thread each context is current on.
std::mutex &wglMutex();

// The drawable of the DC's window, or null when the window has no pixel format.
std::shared_ptr<WindowDrawable> drawableOfDC(HDC dc);
// The window's client size.
SIZE clientSizeOf(HWND window);
// Gives the drawable a pbuffer made for `client` unless it has one already. The pbuffer it
// replaces is returned, to be destroyed once nothing is bound to it; EGL_NO_SURFACE when none is
// replaced. False when EGL cannot make the pbuffer (the old one stays).
bool fitPbufferLocked(WindowDrawable &drawable, SIZE client, EGLSurface &replaced);

} // namespace dzhost
