// SetPixelFormat / GetPixelFormat and the per-window records they keep.
#include "wgl/window_drawable.h"

#include "host_kernel.h"
#include "host_gdi.h"
#include "host_user.h"
#include "wgl/egl_display.h"
#include "wgl/pixel_formats.h"

#include <algorithm>
#include <unordered_map>

namespace dzhost {
namespace {

// The map is allocated and never destroyed, so it stays usable while static objects are destroyed
// at exit.
std::unordered_map<HWND, std::shared_ptr<WindowDrawable>> &drawables() {
    static auto *map = new std::unordered_map<HWND, std::shared_ptr<WindowDrawable>>;
    return *map;
}

// Window handles are never reused, so the records of destroyed windows only need to go before
// they pile up; EGL keeps a pbuffer that is still bound until it is let go.
void forgetDestroyedWindowsLocked() {
    // Runs with wglMutex held; SetPixelFormat calls it only when it adds a record.
    auto &map = drawables();
    for (auto entry = map.begin(); entry != map.end();) {
        if (IsWindow(entry->first)) {
            ++entry;
            continue;
        }
        if (entry->second->pbuffer != EGL_NO_SURFACE)
            eglDestroySurface(eglDisplay(), entry->second->pbuffer);
        // The field is cleared because a ThreadBinding or an earlier drawableOfDC result may still
        // hold this drawable after it leaves the map.
        entry->second->pbuffer = EGL_NO_SURFACE;
        entry = map.erase(entry);
    }
}

std::shared_ptr<WindowDrawable> findDrawableLocked(HWND window) {
    auto found = drawables().find(window);
    // A record whose window is gone but not yet swept is treated as absent.
    return found == drawables().end() || !IsWindow(window) ? nullptr : found->second;
}

} // namespace

// The mutex is never destroyed, so the thread-exit releases and the deletes that run during
// shutdown can still lock it.
std::mutex &wglMutex() {
    static auto *mutex = new std::mutex;
    return *mutex;
}

std::shared_ptr<WindowDrawable> drawableOfDC(HDC dc) {
    HWND window = WindowFromDC(dc);
    if (!window)
        return nullptr;
    // The lock covers only the map lookup; the returned drawable's fields still need wglMutex to
    // be read or written.
    std::lock_guard<std::mutex> lock(wglMutex());
    return findDrawableLocked(window);
}

SIZE clientSizeOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    // When GetClientRect fails, the zeroed rectangle gives a size of 0 × 0.
    return SIZE{client.right - client.left, client.bottom - client.top};
}

bool fitPbufferLocked(WindowDrawable &drawable, SIZE client, EGLSurface &replaced) {
    replaced = EGL_NO_SURFACE;
    // A pbuffer already made for this exact client size is kept. The frame field records the
    // client size as given, so a 0 × 0 window stores frame 0 × 0 and reuses its 1 × 1 pbuffer on
    // later calls.
    if (drawable.pbuffer != EGL_NO_SURFACE && drawable.frame.cx == client.cx &&
        drawable.frame.cy == client.cy)
        return true;
    // EGL has no empty surfaces: a window without area still gets a pixel to draw on.
    const EGLint size[] = {EGL_WIDTH, std::max<EGLint>(client.cx, 1), EGL_HEIGHT,
                           std::max<EGLint>(client.cy, 1), EGL_NONE};
    EGLSurface pbuffer = eglCreatePbufferSurface(eglDisplay(), eglConfigOfFormat(drawable.format), size);
    if (pbuffer == EGL_NO_SURFACE)
        return false;
    // The old pbuffer is not destroyed here, because it may still be bound; the caller destroys it
    // after rebinding.
    replaced = drawable.pbuffer;
    drawable.pbuffer = pbuffer;
    drawable.frame = client;
    return true;
}

} // namespace dzhost

using namespace dzhost;

BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR *descriptor) {
    HWND window = WindowFromDC(dc);
    if (!window) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // A format for which EGL found no config is refused here, so every drawable's format has a
    // config.
    if (!pixelFormat(format) || !eglConfigOfFormat(format)) {
        SetLastError(kErrorInvalidPixelFormat);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(wglMutex());
    // A window's format is set once; setting the same format again succeeds, and any other format
    // fails.
    if (auto existing = findDrawableLocked(window)) {
        if (existing->format == format)
            return TRUE;
        SetLastError(kErrorInvalidPixelFormat);
        return FALSE;
    }
    // Records of destroyed windows are swept only when a new record is added.
    forgetDestroyedWindowsLocked();
    auto drawable = std::make_shared<WindowDrawable>();
    drawable->window = window;
    drawable->format = format;
    drawables()[window] = drawable;
    return TRUE;
}

int GetPixelFormat(HDC dc) {
    auto drawable = drawableOfDC(dc);
    if (!drawable) {
        SetLastError(kErrorInvalidPixelFormat);
        return 0;
    }
    return drawable->format;
}
