// swResetConsole: the program's console arranged beside the library's windows. The title is set
// and the screen cleared; on the NT family the window and the screen buffer are sized, the
// console window moved, and the settings stored under the current user's key of the start-up
// title, so that the console opens with them next time.
#include "scene/argument_checks.h"
#include "scene/error_box.h"
#include "scene/guard.h"
#include "scene/window_mode.h"
#include "windowmode/thread.h"

#include <Dizivava.h>

#include <string>

namespace {

// The registry key of the start-up title: "CONSOLE\" and the title with every backslash made an
// underscore. A start-up without a title (or with an empty one, which would name the key of
// every console's defaults) names the program's path.
std::string consoleKeyName() {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    std::string title;
    if (startup.lpTitle != nullptr && startup.lpTitle[0] != '\0') {
        title = startup.lpTitle;
    } else {
        char path[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, path, sizeof path);
        title = path;
    }
    for (char &c : title) {
        if (c == '\\') {
            c = '_';
        }
    }
    return "CONSOLE\\" + title;
}

// Two 16-bit numbers in one REG_DWORD, the second in the high half.
DWORD pair(int low, int high) {
    return (static_cast<DWORD>(high) & 0xFFFF) << 16 | (static_cast<DWORD>(low) & 0xFFFF);
}

// The window first, so that a buffer that shrinks to the new window succeeds.
void sizeConsole(int left, int top, int columns, int rows, int bufferColumns, int bufferRows) {
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const SMALL_RECT window = {0, 0, static_cast<SHORT>(columns - 1), static_cast<SHORT>(rows - 1)};
    if (!SetConsoleWindowInfo(output, TRUE, &window)) {
        showErrorBox("Resizing console failed!");
        return;
    }
    if (!SetConsoleScreenBufferSize(output, COORD{static_cast<SHORT>(bufferColumns), static_cast<SHORT>(bufferRows)})) {
        showErrorBox("Resetting console buffer failed!");
        return;
    }
    if (consoleWindow != nullptr &&
        !SetWindowPos(consoleWindow, HWND_TOP, left, top, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW)) {
        showErrorBox("Resetting console position failed!");
    }
}

void registerConsole(int left, int top, int columns, int rows, int bufferColumns, int bufferRows) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, consoleKeyName().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, &disposition) != ERROR_SUCCESS) {
        showErrorBox("Registration of console failed!");
        return;
    }
    const struct {
        const char *name;
        DWORD value;
    } values[] = {{"WindowPosition", pair(left, top)},
                  {"WindowSize", pair(columns, rows)},
                  {"ScreenBufferSize", pair(bufferColumns, bufferRows)}};
    for (const auto &value : values) {
        RegSetValueExA(key, value.name, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&value.value),
                       sizeof value.value);
    }
    RegFlushKey(key);
    RegCloseKey(key);
}

} // namespace

void swResetConsole(const char *title, int left, int top, int columns, int rows, int bufferColumns,
                    int bufferRows) {
    if (!probeArgument(title, "swResetConsole(title)")) {
        return;
    }
    guarded("swResetConsole", [&] {
        if (!inWindowMode()) {
            showNotInitialized();
            return;
        }
        if (bufferColumns == 0 || bufferColumns < columns) {
            bufferColumns = columns;
        }
        if (bufferRows == 0 || bufferRows < rows) {
            bufferRows = rows;
        }
        SetConsoleTitleA(title);
        dzhostSystem("cls");
        if (platform != VER_PLATFORM_WIN32_NT) {
            return;
        }
        sizeConsole(left, top, columns, rows, bufferColumns, bufferRows);
        registerConsole(left, top, columns, rows, bufferColumns, bufferRows);
    });
}
