// The display's side of the window system, callable by tests and headless automation.
#include "host_test.h"
#include "user/input.h"
#include "user/window.h"

using namespace dzhost;

// Messages outside WM_MOUSEFIRST..WM_MOUSELAST return FALSE before deliverMouse is reached.
BOOL dzhostInjectMouse(HWND window, UINT message, int x, int y) {
    if (message < WM_MOUSEFIRST || message > WM_MOUSELAST)
        return FALSE;
    return deliverMouse(window, message, POINT{x, y});
}

BOOL dzhostInjectKey(HWND window, UINT virtualKey, BOOL down) {
    // kCharacterFromLayout leaves TranslateMessage to pick the character from the US layout and
    // the current modifiers.
    return deliverKey(window, virtualKey, down != FALSE, kCharacterFromLayout);
}

// Only live top-level windows can be configured; children and unknown handles return FALSE.
BOOL dzhostInjectConfigure(HWND handle, int x, int y, int width, int height) {
    auto window = findWindow(handle);
    if (!window || window->isChild())
        return FALSE;
    // The lambda captures the handle and numbers by value, so it can still run after this call has
    // returned.
    auto configure = [=] { SetWindowPos(handle, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE); };
    if (window->queue == currentQueue()) {
        configure();
        return TRUE;
    }
    // Another thread owns the window: it applies the change when it next looks at its queue.
    UserLock lock(userMutex());
    // A QueuedMessage carrying only hostTask is run by the owning thread rather than handed out.
    // TRUE is returned before the change is applied, and postToQueueLocked drops the task if that
    // queue has ended.
    QueuedMessage task;
    task.hostTask = configure;
    postToQueueLocked(*window->queue, std::move(task));
    return TRUE;
}

BOOL dzhostInjectClose(HWND window) { return PostMessageA(window, WM_CLOSE, 0, 0); }

int dzhostPumpMessages(int limit) {
    int count = 0;
    MSG msg;
    // Peeking without removal first leaves WM_QUIT in the queue for the program's own loop. limit
    // caps how many messages one call dispatches.
    while (count < limit && PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (msg.message == WM_QUIT)
            break;
        PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        ++count;
    }
    return count;
}

const uint32_t *dzhostSurfacePixels(HWND handle, int *width, int *height) {
    auto window = findWindow(handle);
    if (!window || window->isChild())
        return nullptr;
    UserLock lock(userMutex());
    if (width)
        *width = window->surface.width;
    if (height)
        *height = window->surface.height;
    // The pointer aims into the surface's vector. It follows the pixels only until a resize swaps
    // in a new buffer.
    return window->surface.pixels.data();
}

COLORREF dzhostSurfacePixel(HWND handle, int x, int y) {
    int width = 0, height = 0;
    const uint32_t *pixels = dzhostSurfacePixels(handle, &width, &height);
    if (!pixels || x < 0 || y < 0 || x >= width || y >= height)
        return CLR_INVALID;
    uint32_t pixel = pixels[static_cast<size_t>(y) * width + x];
    // Surface pixels are 0x00RRGGBB, and RGB rebuilds COLORREF byte order: 0x00FF8000 gives red
    // 255, green 128, blue 0.
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

int dzhostPresentCount(HWND handle) {
    auto window = findWindow(handle);
    if (!window)
        return 0;
    UserLock lock(userMutex());
    return window->presentCount;
}
