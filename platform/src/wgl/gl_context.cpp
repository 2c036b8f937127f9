// wglCreateContext, wglDeleteContext, wglMakeCurrent and the queries of the current context.
#include "wgl/gl_context.h"

#include "host_kernel.h"
#include "wgl/egl_display.h"
#include "wgl/pixel_formats.h"

namespace dzhost {
namespace {

// Called with wglMutex held, since it writes the context's thread field. It unbinds EGL on the
// calling thread and marks the context as current nowhere, so another thread may take it or delete
// it. It also resets the binding, which drops its references to the context and the drawable.
void releaseLocked(ThreadBinding &binding) {
    eglMakeCurrent(eglDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (binding.context)
        binding.context->thread = std::thread::id();
    binding = ThreadBinding{};
}

// A thread that ends lets its context go, so that another thread may take it or delete it. (The
// main thread's slot goes at exit before EGL finalises itself.)
struct ThreadSlot {
    ThreadBinding binding;
    // A thread that never bound anything does not take the mutex at exit.
    ~ThreadSlot() {
        if (!binding.context)
            return;
        std::lock_guard<std::mutex> lock(wglMutex());
        releaseLocked(binding);
    }
};

} // namespace

// The slot is made on a thread's first call. Its destructor runs when that thread ends, which is
// what lets a context go when its thread ends.
ThreadBinding &threadBinding() {
    thread_local ThreadSlot slot;
    return slot.binding;
}

// The pbuffer is fitted before binding, so the bind targets the current pbuffer and never one that
// is about to be replaced.
bool bindLocked(const GlContext &context, WindowDrawable &drawable, SIZE client) {
    EGLDisplay display = eglDisplay();
    EGLSurface replaced = EGL_NO_SURFACE;
    if (!fitPbufferLocked(drawable, client, replaced)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    // Nothing changes when this context is already current on the same pbuffer, so eglMakeCurrent
    // is skipped.
    bool bound =
        eglGetCurrentContext() == context.context && eglGetCurrentSurface(EGL_DRAW) == drawable.pbuffer;
    if (!bound)
        bound = eglMakeCurrent(display, drawable.pbuffer, drawable.pbuffer, context.context) == EGL_TRUE;
    if (!bound)
        SetLastError(kErrorBusy); // the pbuffer is bound on another thread
    // The replaced pbuffer is destroyed whether or not the bind succeeded. It is destroyed only
    // after the bind, so by then this thread has moved off it.
    if (replaced != EGL_NO_SURFACE)
        eglDestroySurface(display, replaced); // deferred by EGL while another thread has it bound
    return bound;
}

// With no binding, EGL is left with nothing current. Otherwise the pbuffer is read from the
// drawable now, so a pbuffer that bindLocked replaced in the meantime is the one bound. A binding
// with a context always has its drawable too, since wglMakeCurrent sets both together.
void restoreThreadBindingLocked() {
    const ThreadBinding &binding = threadBinding();
    if (!binding.context) {
        eglMakeCurrent(eglDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        return;
    }
    EGLSurface pbuffer = binding.drawable->pbuffer;
    eglMakeCurrent(eglDisplay(), pbuffer, pbuffer, binding.context->context);
}

} // namespace dzhost

using namespace dzhost;

// The DC's window must already have a pixel format, and the context takes that format.
// EGL_NO_CONTEXT means the new context shares no objects with any other.
HGLRC wglCreateContext(HDC dc) {
    auto drawable = drawableOfDC(dc);
    if (!drawable) {
        SetLastError(kErrorInvalidPixelFormat);
        return nullptr;
    }
    EGLDisplay display = eglDisplay();
    // No version asked for: Mesa gives its newest compatibility profile, which holds all of
    // OpenGL 1.1 (immediate mode, display lists, selection, glBitmap, glDrawPixels).
    EGLContext egl = eglCreateContext(display, eglConfigOfFormat(drawable->format), EGL_NO_CONTEXT, nullptr);
    if (egl == EGL_NO_CONTEXT) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto context = std::make_shared<GlContext>();
    context->context = egl;
    context->format = drawable->format;
    return addHandle<HGLRC>(context);
}

// A context current on the calling thread is released first. A context current on another thread
// is left alone and the call fails with kErrorBusy.
BOOL wglDeleteContext(HGLRC handle) {
    auto context = findHandle<GlContext>(handle);
    if (!context) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(wglMutex());
    if (context->thread == std::this_thread::get_id())
        releaseLocked(threadBinding());
    else if (context->thread != std::thread::id()) {
        SetLastError(kErrorBusy);
        return FALSE;
    }
    eglDestroyContext(eglDisplay(), context->context);
    // Anything still holding a reference to this context sees EGL_NO_CONTEXT rather than a
    // destroyed EGL handle.
    context->context = EGL_NO_CONTEXT;
    HandleTable::instance().remove(handle);
    return TRUE;
}

BOOL wglMakeCurrent(HDC dc, HGLRC handle) {
    // A null handle releases whatever is current on this thread, and the DC is not looked at.
    if (!handle) {
        std::lock_guard<std::mutex> lock(wglMutex());
        releaseLocked(threadBinding());
        return TRUE;
    }
    auto context = findHandle<GlContext>(handle);
    if (!context) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    auto drawable = drawableOfDC(dc);
    if (!drawable || drawable->format != context->format) {
        SetLastError(kErrorInvalidPixelFormat);
        return FALSE;
    }
    SIZE client = clientSizeOf(drawable->window);
    std::lock_guard<std::mutex> lock(wglMutex());
    std::thread::id self = std::this_thread::get_id();
    // A context already current on this thread may be moved to another window; only a context
    // current on a different thread is refused.
    if (context->thread != std::thread::id() && context->thread != self) {
        SetLastError(kErrorBusy);
        return FALSE;
    }
    // On failure the thread's earlier binding record is left as it was.
    if (!bindLocked(*context, *drawable, client))
        return FALSE;
    ThreadBinding &binding = threadBinding();
    // EGL has already switched this thread to the new context, so only the old context's record is
    // cleared here.
    if (binding.context && binding.context != context)
        binding.context->thread = std::thread::id();
    context->thread = self;
    // lastContext lets SwapBuffers on another thread borrow this context to read the window's
    // frame.
    drawable->lastContext = context;
    binding = ThreadBinding{handle, dc, context, drawable};
    return TRUE;
}

// The handle is per thread; it is null when nothing is current on the calling thread.
HGLRC wglGetCurrentContext(void) {
    return threadBinding().handle;
}

HDC wglGetCurrentDC(void) {
    return threadBinding().dc;
}
