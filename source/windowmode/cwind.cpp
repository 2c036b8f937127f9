// The library-owned windows: the cWind operations that run on the window thread, and the sw
// exports that reach them.
#include "windowmode/cwind.h"

#include "scene/argument_checks.h"
#include "scene/error_box.h"
#include "scene/guard.h"
#include "scene/module.h"
#include "scene/window_mode.h"
#include "windowmode/thread.h"

#include <Dizivava.h>

#include <cstring>
#include <new>
#include <vector>

namespace {

// Every cWind made, for the life of the process: the library never frees one, and keeps them
// reachable rather than lost.
std::vector<cWind *> &madeWindows() {
    // Allocated and never deleted, so the vector is not destroyed at exit and every cWind pointer
    // stays reachable.
    static auto *made = new std::vector<cWind *>;
    return *made;
}

} // namespace

cWind::cWind(const char *windowTitle, int width, int height, int windowLeft, int windowTop, DWORD windowStyle)
    : style(windowStyle), left(windowLeft), top(windowTop), right(windowLeft + width),
      bottom(windowTop + height) {
    if (windowTitle != nullptr) {
        // title is zero-filled and the length is capped at 63, so the copy stays terminated; a
        // 70-character title keeps its first 63.
        const size_t length = strnlen(windowTitle, sizeof title - 1);
        std::memcpy(title, windowTitle, length);
    }
    // The cWind itself travels as the WPARAM, the same encoding windowParameter gives the other
    // operations.
    sendToWindowThread(msgCreateWindow, reinterpret_cast<WPARAM>(this), 0);
}

int cWind::create() {
    // Set before the call, so it already names this cWind while CreateWindowExA runs.
    windowBeingCreated = this;
    HWND hWin = CreateWindowExA(0, "Dizivava", title, style, left, top, right - left, bottom - top, nullptr,
                                nullptr, libraryModule, nullptr);
    DZ_ASSERT(hWin != NULL);
    hwnd = hWin;
    // Only a created window is passed to sceneWindowCreated. On failure hwnd stays null, which
    // swCreateWind checks and reports.
    if (hwnd != nullptr) {
        sceneWindowCreated(hwnd);
    }
    return 1;
}

int cWind::show() {
    // visible stops repeated calls: a second show does nothing, and hide clears the flag so that
    // the next show works again.
    if (visible == 0) {
        ShowWindow(hwnd, SW_SHOW);
        UpdateWindow(hwnd);
        SetForegroundWindow(hwnd);
        visible = 1;
    }
    return 1;
}

int cWind::hide() {
    if (visible != 0) {
        ShowWindow(hwnd, SW_HIDE);
        visible = 0;
    }
    return 1;
}

int cWind::size(const int rectangle[4]) {
    // A hidden window is neither moved nor resized; width and height go straight to SetWindowPos
    // as its cx and cy.
    if (visible != 0) {
        SetWindowPos(hwnd, HWND_NOTOPMOST, rectangle[0], rectangle[1], rectangle[2], rectangle[3], 0);
    }
    return 1;
}

int cWind::remove() {
    ShowWindow(hwnd, SW_HIDE);
    DestroyWindow(hwnd);
    return 1;
}

namespace {

WPARAM windowParameter(cWind *window) {
    return reinterpret_cast<WPARAM>(window);
}

// The marshalled call of a window operation, after the checks every sw export makes.
void windowCall(cWind *window, const char *probeText, MessageCode code, LPARAM lParam = 0) {
    // The argument probe runs first, then the mode check; the window thread is reached only when
    // both pass.
    if (!probeArgument(window, probeText)) {
        return;
    }
    if (!inWindowMode()) {
        showNotInitialized();
        return;
    }
    sendToWindowThread(code, windowParameter(window), lParam);
}

} // namespace

extern "C" {

cWind *swCreateWind(const char *title, int width, int height, int left, int top, DWORD style) {
    return guarded("swCreateWind", [&]() -> cWind * {
        // The first call starts the thread; so does the first after the thread has ended.
        if (!inWindowMode() || !windowThreadRunning()) {
            startWindowThread();
        }
        if (!inWindowMode() || !windowThreadRunning()) {
            showNotInitialized();
            return nullptr;
        }
        // With nothrow, a failed allocation gives null, which is reported below in the same way as
        // a failed window.
        cWind *window = new (std::nothrow) cWind(title, width, height, left, top, style);
        if (window != nullptr) {
            madeWindows().push_back(window);
        }
        // The result is read back from windowBeingCreated, so a null window and a window without
        // an hwnd both end as a null return.
        windowBeingCreated = window;
        if (window == nullptr || window->hwnd == nullptr) {
            windowBeingCreated = nullptr;
            showErrorBox("swCreateWind: Window creation failed!");
        }
        return windowBeingCreated;
    });
}

cScene *swCreateScene(cWind *window) {
    if (!probeArgument(window, "swCreateScene(window)")) {
        return nullptr;
    }
    if (!inWindowMode() || window == nullptr) {
        showNotInitialized();
        return nullptr;
    }
    // The scene pointer is the value sendToWindowThread returns, cast back from its integer form.
    return reinterpret_cast<cScene *>(sendToWindowThread(msgCreateScene, windowParameter(window), 0));
}

void swShowWind(cWind *window) {
    windowCall(window, "swShowWind(window)", msgShowWindow);
}

void swHideWind(cWind *window) {
    windowCall(window, "swHideWind(window)", msgHideWindow);
}

void swSizeWind(cWind *window, int left, int top, int width, int height) {
    // The rectangle is passed by address as the LPARAM, in the order left, top, width, height that
    // cWind::size reads.
    const int block[4] = {left, top, width, height};
    windowCall(window, "swSizeWind(window)", msgSizeWindow, reinterpret_cast<LPARAM>(block));
}

void swDeleteWind(cWind *window) {
    windowCall(window, "swDeleteWind(window)", msgDeleteWindow);
}

} // extern "C"
