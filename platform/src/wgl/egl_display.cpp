/*
 * Opens the process's EGL display on first use and keeps it in a function-local static. It tries
 * Mesa's surfaceless platform through eglGetPlatformDisplayEXT first and falls back to the default
 * display. eglDisplay also binds the OpenGL API once on each thread. eglConfigFor asks for pbuffer
 * configs and returns one whose sizes match exactly. extensionListHas matches whole names only.
 */
#include "wgl/egl_display.h"

#include <EGL/eglext.h>

#include <cstring>
#include <vector>

namespace dzhost {
namespace {

// The surfaceless platform needs neither a window system nor a GPU; the default display is the
// fallback for an EGL without it.
EGLDisplay openDisplay() {
    // May be null when EGL has no client extensions; extensionListHas then reports the extension
    // missing.
    const char *clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = EGL_NO_DISPLAY;
    if (getPlatformDisplay && extensionListHas(clientExtensions, "EGL_MESA_platform_surfaceless"))
        display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor))
        return display;
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor))
        return display;
    return EGL_NO_DISPLAY;
}

} // namespace

bool extensionListHas(const char *extensions, const char *name) {
    if (!extensions)
        return false;
    size_t length = std::strlen(name);
    // A hit counts only between spaces or list ends. Looking for "EGL_KHR_image" in
    // "EGL_KHR_image_base EGL_KHR_image" skips the first hit, which is followed by '_', and
    // accepts the second.
    for (const char *at = std::strstr(extensions, name); at; at = std::strstr(at + length, name))
        if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
            return true;
    return false;
}

EGLDisplay eglDisplay() {
    // Initialised once, on the first call from any thread.
    static const EGLDisplay display = openDisplay();
    // Binding is retried on each call from the thread until it succeeds.
    thread_local bool apiBound = false;
    if (display != EGL_NO_DISPLAY && !apiBound)
        apiBound = eglBindAPI(EGL_OPENGL_API) == EGL_TRUE;
    return display;
}

EGLConfig eglConfigFor(int alphaBits, int depthBits) {
    EGLDisplay display = eglDisplay();
    if (display == EGL_NO_DISPLAY)
        return nullptr;
    const EGLint sizes[][2] = {
        {EGL_RED_SIZE, 8},           {EGL_GREEN_SIZE, 8},   {EGL_BLUE_SIZE, 8}, {EGL_ALPHA_SIZE, alphaBits},
        {EGL_DEPTH_SIZE, depthBits}, {EGL_STENCIL_SIZE, 0}, {EGL_SAMPLES, 0}};
    std::vector<EGLint> wanted{EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT};
    for (const auto &[attribute, value] : sizes)
        wanted.insert(wanted.end(), {attribute, value});
    wanted.push_back(EGL_NONE);
    EGLint count = 0;
    // This first call only counts the matching configs.
    if (!eglChooseConfig(display, wanted.data(), nullptr, 0, &count) || count == 0)
        return nullptr;
    std::vector<EGLConfig> configs(count);
    eglChooseConfig(display, wanted.data(), configs.data(), count, &count);
    // The sizes asked for are minimums, and deeper configs sort first: pick the exact one.
    for (EGLint i = 0; i < count; ++i) {
        bool matches = true;
        for (const auto &[attribute, value] : sizes) {
            EGLint actual = -1;
            // A failed attribute query leaves the config unmatched.
            matches =
                matches && eglGetConfigAttrib(display, configs[i], attribute, &actual) && actual == value;
        }
        if (matches)
            return configs[i];
    }
    return nullptr;
}

} // namespace dzhost
