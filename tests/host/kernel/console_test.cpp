// The console title: its start value, the round trip, and the terminal's title sequence.
#include "host_fixture.h"
#include "terminal_output.h"

#include <windows.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// True when text ends with end. The size check runs first, so an end longer than text gives false
// instead of an offset that wraps, e.g. "ab" against "abc".
bool endsWith(const std::string &text, const std::string &end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Builds the string from the count the call returns, not from a terminator, so the result holds
// exactly the characters reported as copied.
std::string consoleTitle() {
    char buffer[512];
    DWORD length = GetConsoleTitleA(buffer, sizeof buffer);
    return std::string(buffer, length);
}

} // namespace

class KernelConsole : public HostTest {};

TEST_F(KernelConsole, StartupTitleIsTheProgramAndTheTitleStartsAsTheCommandLine) {
    STARTUPINFOA startup;
    GetStartupInfoA(&startup);
    // The test never sets cb, so the call must fill in the structure's size itself.
    EXPECT_EQ(startup.cb, sizeof startup);
    ASSERT_NE(startup.lpTitle, nullptr);
    std::string program = startup.lpTitle;
    EXPECT_TRUE(endsWith(program, "host_kernel_tests")) << program;
    char title[4096];
    GetConsoleTitleA(title, sizeof title);
    // Only the first program.size() + 1 characters are compared: the title starts with the program
    // and a space, and the arguments the runner passed follow.
    EXPECT_EQ(std::string(title).substr(0, program.size() + 1), program + " ") << "with the test's arguments";
}

TEST_F(KernelConsole, TitleRoundTrip) {
    char saved[512];
    // Saved so the title can be put back at the end, since later tests read it.
    GetConsoleTitleA(saved, sizeof saved);
    ASSERT_TRUE(SetConsoleTitleA("Dizivava \xA9 Caf\xE9"));
    EXPECT_EQ(consoleTitle(), "Dizivava \xA9 Caf\xE9") << "kept as Windows-1252";

    char small[5];
    // Five bytes hold four characters and the terminator, and the return is the count copied (4),
    // not the full title length.
    EXPECT_EQ(GetConsoleTitleA(small, sizeof small), 4u);
    EXPECT_STREQ(small, "Dizi") << "cut to fit, terminated";
    EXPECT_FALSE(SetConsoleTitleA(nullptr));
    SetConsoleTitleA(saved);
}

TEST_F(KernelConsole, TerminalGetsTheTitleSequenceInUtf8) {
    struct Case {
        const char *title; // Windows-1252
        std::string shown; // UTF-8 between ESC ] 0 ; and BEL
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"Caf\xE9 \xFF", "Caf\u00E9 \u00FF"},
        {"\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E",
         "\u20AC\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u017D"},
        {"\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F",
         "\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u017E\u0178"},
        {"\x81\x8D\x8F\x90\x9D", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"}, // undefined in Windows-1252
        {"\xA0\xA9", "\u00A0\u00A9"},
        {"no\x07"
         "bell\x1b]0;evil",
         "nobell]0;evil"}, // controls cannot break out of the sequence
    };
    char saved[512];
    GetConsoleTitleA(saved, sizeof saved);
    TerminalOutput terminal;
    for (const auto &c : cases) {
        ASSERT_TRUE(SetConsoleTitleA(c.title));
        // Every set must emit exactly one sequence: ESC ] 0 ;, then the UTF-8 text, then BEL. The
        // read stops at the first BEL, so a BEL left inside the title would end it early and fail
        // the comparison.
        EXPECT_EQ(terminal.readThrough('\x07'), "\x1b]0;" + c.shown + "\x07") << c.title;
        // Only the terminal copy is converted. The stored title keeps the caller's single-byte
        // text.
        EXPECT_EQ(consoleTitle(), c.title);
    }
    SetConsoleTitleA(saved);
}

TEST_F(KernelConsole, NoSequenceWhenOutputIsNoTerminal) {
    // Under the test runner standard output is a pipe or a file: the title only changes.
    if (isatty(STDOUT_FILENO))
        GTEST_SKIP() << "standard output is a terminal here";
    char saved[512];
    GetConsoleTitleA(saved, sizeof saved);
    // Flushes stdout first so output that is already buffered cannot land in the pipe and be
    // mistaken for a sequence.
    std::fflush(stdout);
    int pipeEnds[2];
    // The read end is nonblocking, so reading an empty pipe returns at once instead of hanging the
    // test.
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK), 0);
    int savedOutput = dup(STDOUT_FILENO);
    dup2(pipeEnds[1], STDOUT_FILENO);
    SetConsoleTitleA("quiet");
    // Puts the real stdout back before anything is checked, so the test's own messages are not
    // lost in the pipe.
    dup2(savedOutput, STDOUT_FILENO);
    close(savedOutput);
    char byte;
    // The write end is still open, so an empty pipe gives -1 here, not 0.
    EXPECT_EQ(read(pipeEnds[0], &byte, 1), -1) << "nothing written";
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    EXPECT_EQ(consoleTitle(), "quiet");
    SetConsoleTitleA(saved);
}
