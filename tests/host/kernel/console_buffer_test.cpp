// The console's window and screen buffer on a terminal: sizes, the resize sequence, the rules
// that tie window and buffer, and the failures when standard output is no terminal.
#include "host_fixture.h"
#include "terminal_output.h"

#include <windows.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Tests that need a terminal use TerminalOutput; the last test swaps standard output for a pipe.
class ConsoleBuffer : public HostTest {};

// For a 100 by 30 terminal the buffer reports the same size and its window spans columns 0 to 99
// and rows 0 to 29.
TEST_F(ConsoleBuffer, TheBufferStartsAsTheTerminalWindow) {
    TerminalOutput terminal(100, 30);
    CONSOLE_SCREEN_BUFFER_INFO info;
    ASSERT_TRUE(GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info));
    EXPECT_EQ(info.dwSize.X, 100);
    EXPECT_EQ(info.dwSize.Y, 30);
    EXPECT_EQ(info.srWindow.Left, 0);
    EXPECT_EQ(info.srWindow.Right, 99);
    EXPECT_EQ(info.srWindow.Bottom, 29);
}

// The steps share one console in order, so each result depends on earlier sizes: after an 80 by 20
// window a 79-column buffer fails, and a 100 by 40 window works only after the buffer grows to 120
// by 50. Only window changes write a resize sequence.
TEST_F(ConsoleBuffer, WindowWithinTheBufferAndBufferNeverBelowTheWindow) {
    TerminalOutput terminal(90, 25);
    HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    struct Step {
        const char *what;
        bool window; // SetConsoleWindowInfo, else SetConsoleScreenBufferSize
        SHORT columns, rows;
        BOOL succeeds;
        const char *sequence; // written to the terminal, or null
    };
    const Step steps[] = {
        {"a smaller window", true, 80, 20, TRUE, "\x1b[8;20;80t"},
        {"a buffer below the window", false, 79, 20, FALSE, nullptr},
        {"a buffer as large as the window", false, 80, 20, TRUE, nullptr},
        {"a window larger than the buffer", true, 90, 25, FALSE, nullptr},
        {"a larger buffer first", false, 120, 50, TRUE, nullptr},
        {"then the larger window", true, 100, 40, TRUE, "\x1b[8;40;100t"},
    };
    for (const Step &step : steps) {
        // Clearing the error first means a failing step's code comes from its own call.
        SetLastError(0);
        // SMALL_RECT right and bottom are inclusive, hence the minus one.
        SMALL_RECT window{0, 0, static_cast<SHORT>(step.columns - 1), static_cast<SHORT>(step.rows - 1)};
        BOOL result = step.window ? SetConsoleWindowInfo(console, TRUE, &window)
                                  : SetConsoleScreenBufferSize(console, COORD{step.columns, step.rows});
        EXPECT_EQ(result, step.succeeds) << step.what;
        if (!step.succeeds) {
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << step.what;
        }
        if (step.sequence) {
            EXPECT_EQ(terminal.readThrough('t'), step.sequence) << step.what;
        } else {
            EXPECT_TRUE(terminal.quiet()) << step.what;
        }
    }
    CONSOLE_SCREEN_BUFFER_INFO info;
    ASSERT_TRUE(GetConsoleScreenBufferInfo(console, &info));
    EXPECT_EQ(info.dwSize.X, 120);
    EXPECT_EQ(info.srWindow.Right, 99);
    EXPECT_EQ(info.srWindow.Bottom, 39);
}

TEST_F(ConsoleBuffer, NoTerminalNoConsole) {
    int pipeEnds[2];
    // The buffered output is flushed before the swap so it reaches the real standard output, and
    // the saved descriptor puts that back afterwards.
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    std::fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    dup2(pipeEnds[1], STDOUT_FILENO);
    HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    SMALL_RECT window{0, 0, 79, 24};
    EXPECT_FALSE(GetConsoleScreenBufferInfo(console, &info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(SetConsoleWindowInfo(console, TRUE, &window));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(SetConsoleScreenBufferSize(console, COORD{80, 25}));
    dup2(saved, STDOUT_FILENO);
    close(saved);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    // An identifier that is none of the standard handles gives INVALID_HANDLE_VALUE.
    EXPECT_EQ(GetStdHandle(static_cast<DWORD>(-13)), INVALID_HANDLE_VALUE);
}

} // namespace
