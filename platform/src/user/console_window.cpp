/*
 * Gives the process one handle standing for the terminal's window, made on first use. It is found
 * only by the class name and, if one is given, the exact console title, and moves go to the
 * display.
 */
#include "user/console_window.h"

#include "display/display.h"
#include "host_kernel.h"
#include "kernel/handle_table.h"

#include <strings.h>

#include <cstring>
#include <memory>

namespace dzhost {
namespace {

struct ConsoleWindow : HostObject {};

HWND consoleHandle() {
    // A function-local static, so the handle is created once and every later call returns the same
    // one.
    static HWND handle = addHandle<HWND>(std::make_shared<ConsoleWindow>()); // one for the process
    return handle;
}

} // namespace

HWND findConsoleWindow(const char *className, const char *title) {
    if (!className || strcasecmp(className, "ConsoleWindowClass") != 0)
        return nullptr;
    if (title) {
        char consoleTitle[1024];
        // The title is compared exactly, with case; a differing title gives null.
        GetConsoleTitleA(consoleTitle, sizeof consoleTitle);
        if (std::strcmp(consoleTitle, title) != 0)
            return nullptr;
    }
    return display().hasTerminalWindow() ? consoleHandle() : nullptr;
}

bool isConsoleWindow(HWND window) {
    return window && findHandle<ConsoleWindow>(window) != nullptr;
}

BOOL placeConsoleWindow(HWND insertAfter, int x, int y, UINT flags) {
    if (display().placeTerminalWindow(insertAfter, x, y, flags))
        return TRUE;
    SetLastError(ERROR_INVALID_WINDOW_HANDLE); // the terminal's window is gone
    return FALSE;
}

} // namespace dzhost
