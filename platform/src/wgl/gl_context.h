// Rendering contexts and the calling thread's current one.
//
// A context is an EGL context for one pixel format; it shares nothing with other contexts. It
// is current on at most one thread at a time, and while current it draws into the pbuffer of
// the window it was made current with (see window_drawable.h). A context is destroyed only by
// wglDeleteContext: no destructor calls EGL, because EGL may already be finalised when static
// objects go at exit.
#pragma once

#include "host_wgl.h"
#include "kernel/handle_table.h"
#include "wgl/window_drawable.h"

#include <EGL/egl.h>

#include <memory>
#include <thread>

namespace dzhost {

struct GlContext : HostObject {
    EGLContext context = EGL_NO_CONTEXT;
    int format = 0;
    std::thread::id thread; // where it is current (guarded by wglMutex); no thread when it is not
};

// What wglMakeCurrent bound on the calling thread.
struct ThreadBinding {
    HGLRC handle = nullptr;
    HDC dc = nullptr;
    std::shared_ptr<GlContext> context;
    std::shared_ptr<WindowDrawable> drawable;
};
ThreadBinding &threadBinding();

// Makes `context` current in EGL on the calling thread, drawing into the drawable's pbuffer
// fitted to `client` first; the thread's ThreadBinding is left to the caller. The caller holds
// wglMutex. Fails (with the last error set) when the pbuffer cannot be made or is bound on
// another thread: a window's frame is drawn by one thread at a time.
bool bindLocked(const GlContext &context, WindowDrawable &drawable, SIZE client);
// Puts the calling thread's ThreadBinding back into EGL after a context was borrowed.
void restoreThreadBindingLocked();

} // namespace dzhost
