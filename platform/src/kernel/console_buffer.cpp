// The console's window and screen buffer on the terminal of a standard stream (see
// host_kernel.h): GetStdHandle, GetConsoleScreenBufferInfo, SetConsoleWindowInfo and
// SetConsoleScreenBufferSize.
#include "host_kernel.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace {

// The standard handles are the addresses of these, one per stream number.
int standardStreams[3];

struct ConsoleState {
    bool known = false;
    COORD measured{}; // the terminal's size when last looked at
    COORD buffer{};
    SMALL_RECT window{};
};

std::mutex consoleMutex;
ConsoleState consoles[3]; // by stream number

// The stream behind a standard handle that is a terminal, or -1 with the last error set.
int terminalOf(HANDLE console) {
    for (int stream = 0; stream < 3; ++stream) {
        if (console == &standardStreams[stream] && isatty(stream))
            return stream;
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return -1;
}

// Brings the state up to the terminal's size: a terminal a person resized has a new window,
// and a buffer at least as large.
bool refresh(int stream, ConsoleState &state) {
    winsize size{};
    if (ioctl(stream, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    COORD measured{static_cast<SHORT>(std::min<int>(size.ws_col, 0x7FFF)),
                   static_cast<SHORT>(std::min<int>(size.ws_row, 0x7FFF))};
    if (state.known && measured.X == state.measured.X && measured.Y == state.measured.Y)
        return true;
    state.window = SMALL_RECT{0, 0, static_cast<SHORT>(measured.X - 1), static_cast<SHORT>(measured.Y - 1)};
    state.buffer = state.known
                       ? COORD{std::max(state.buffer.X, measured.X), std::max(state.buffer.Y, measured.Y)}
                       : measured;
    state.measured = measured;
    state.known = true;
    return true;
}

void writeAll(int stream, const char *text, size_t length) {
    for (size_t done = 0; done < length;) {
        ssize_t wrote = write(stream, text + done, length - done);
        if (wrote <= 0)
            return; // a terminal that takes no more keeps its size
        done += static_cast<size_t>(wrote);
    }
}

// Runs `act` on the console state of the terminal behind a handle, brought up to the terminal's
// size, under the console lock; FALSE with the last error set when there is no such terminal.
template <class Act> BOOL withConsole(HANDLE console, Act act) {
    int stream = terminalOf(console);
    if (stream < 0)
        return FALSE;
    std::lock_guard<std::mutex> lock(consoleMutex);
    ConsoleState &state = consoles[stream];
    if (!refresh(stream, state))
        return FALSE;
    return act(stream, state);
}

BOOL invalidParameter() {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

} // namespace

HANDLE GetStdHandle(DWORD which) {
    DWORD stream = static_cast<DWORD>(STD_INPUT_HANDLE) - which; // -10 → 0, -11 → 1, -12 → 2
    if (stream > 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    return &standardStreams[stream];
}

BOOL GetConsoleScreenBufferInfo(HANDLE console, PCONSOLE_SCREEN_BUFFER_INFO info) {
    return withConsole(console, [&](int, ConsoleState &state) {
        if (!info)
            return invalidParameter();
        *info = CONSOLE_SCREEN_BUFFER_INFO{};
        info->dwSize = state.buffer;
        info->wAttributes = 0x07;
        info->srWindow = state.window;
        info->dwMaximumWindowSize = state.buffer;
        return TRUE;
    });
}

BOOL SetConsoleWindowInfo(HANDLE console, BOOL absolute, const SMALL_RECT *window) {
    return withConsole(console, [&](int stream, ConsoleState &state) {
        if (!window)
            return invalidParameter();
        int left = window->Left, top = window->Top, right = window->Right, bottom = window->Bottom;
        if (!absolute) {
            left += state.window.Left;
            top += state.window.Top;
            right += state.window.Right;
            bottom += state.window.Bottom;
        }
        if (left < 0 || top < 0 || left > right || top > bottom || right >= state.buffer.X ||
            bottom >= state.buffer.Y)
            return invalidParameter(); // outside the buffer
        state.window = SMALL_RECT{static_cast<SHORT>(left), static_cast<SHORT>(top),
                                  static_cast<SHORT>(right), static_cast<SHORT>(bottom)};
        char sequence[32];
        int length =
            std::snprintf(sequence, sizeof sequence, "\x1b[8;%d;%dt", bottom - top + 1, right - left + 1);
        writeAll(stream, sequence, static_cast<size_t>(length));
        return TRUE;
    });
}

BOOL SetConsoleScreenBufferSize(HANDLE console, COORD size) {
    return withConsole(console, [&](int, ConsoleState &state) {
        if (size.X <= state.window.Right - state.window.Left ||
            size.Y <= state.window.Bottom - state.window.Top)
            return invalidParameter(); // smaller than the window
        state.buffer = size;
        return TRUE;
    });
}
