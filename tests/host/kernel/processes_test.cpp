// Processes: starting programs, their exit codes, argument quoting, the current directory.
#include "host_fixture.h"

#include <windows.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Runs the command line to its end; the exit code, or -1 when it could not start.
long long run(const char *application, std::string commandLine, const char *folder = nullptr) {
    // cb must hold the structure's size for CreateProcessA to accept it.
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    // Handles are not inherited here. A failed start returns -1, which no DWORD exit code can
    // equal once widened to long long.
    if (!CreateProcessA(application, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder,
                        &startup, &started))
        return -1;
    // Both handles are waited on before the code is read, so the exit code is final. Both are then
    // closed, so no test leaks them.
    EXPECT_EQ(WaitForSingleObject(started.hProcess, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(started.hThread, INFINITE), WAIT_OBJECT_0) << "the thread ends with it";
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(started.hProcess, &code));
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return code;
}

// Gives the resolved form of path, or an empty string when the path does not exist.
std::string realPath(const std::string &path) {
    char *real = realpath(path.c_str(), nullptr);
    std::string result = real ? real : "";
    std::free(real);
    return result;
}

} // namespace

class KernelProcesses : public HostTest {};

TEST_F(KernelProcesses, ExitCodes) {
    struct Case {
        const char *commandLine;
        long long exitCode;
    };
    // The PATH case shows that a bare program name is searched on PATH. For a killed child, the
    // code is 128 plus the signal number, so SIGKILL's 9 gives 137.
    const Case cases[] = {
        {R"(/bin/sh -c "exit 3")", 3},
        {R"(/bin/sh -c "exit 0")", 0},
        {R"(sh -c "exit 4")", 4},                // found on PATH
        {R"(/bin/sh -c "kill -9 $$")", 128 + 9}, // killed: 128 + signal
    };
    for (const auto &c : cases)
        EXPECT_EQ(run(nullptr, c.commandLine), c.exitCode) << c.commandLine;
}

TEST_F(KernelProcesses, StillActiveWhileRunning) {
    // read fails at end of input and the shell then exits with 1, so the exit code shows that the
    // pipe was closed.
    std::string commandLine = R"(/bin/sh -c "read line")"; // waits on its standard input…
    int pipeEnds[2];
    // O_CLOEXEC keeps both pipe ends out of the child. dup2 onto standard input makes a copy
    // without that flag, so only the reading end reaches the child, and closing the writing end
    // later gives it end of input.
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0); // the child must not hold the writing end
    // Standard input is swapped only around CreateProcessA, which runs with inheritance TRUE, and
    // is restored at once. The child gets the pipe while the test keeps its own input.
    int savedInput = dup(STDIN_FILENO);
    dup2(pipeEnds[0], STDIN_FILENO);
    STARTUPINFOA startup = {};
    PROCESS_INFORMATION started = {};
    BOOL ok = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                             &startup, &started);
    dup2(savedInput, STDIN_FILENO);
    close(savedInput);
    close(pipeEnds[0]);
    ASSERT_TRUE(ok);
    // The test expects the process's first thread to carry the same number as the process.
    EXPECT_EQ(started.dwProcessId, started.dwThreadId);
    EXPECT_NE(started.dwProcessId, GetCurrentProcessId());

    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(started.hProcess, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    // A 20 ms wait must time out, because the child blocks on the pipe until the pipe is closed.
    EXPECT_EQ(WaitForSingleObject(started.hProcess, 20), WAIT_TIMEOUT);
    EXPECT_TRUE(GetExitCodeThread(started.hThread, &code));
    EXPECT_EQ(code, STILL_ACTIVE);

    close(pipeEnds[1]); // … until it ends
    EXPECT_EQ(WaitForSingleObject(started.hProcess, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeProcess(started.hProcess, &code));
    EXPECT_EQ(code, 1u) << "read fails at the end of input";
    EXPECT_FALSE(GetExitCodeProcess(started.hThread, &code)) << "a thread is not a process";
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
}

TEST_F(KernelProcesses, MissingProgramFails) {
    struct Case {
        const char *application;
        const char *commandLine;
    };
    // The cases cover a bare name not on PATH, a missing absolute path in the command line, a
    // missing application name, and an application name with a null command line.
    const Case cases[] = {
        {nullptr, "no-such-program-20q --flag"},
        {nullptr, "/no/such/folder/program"},
        {"/no/such/program", "program arguments"},
        {"no-such-program-20q", nullptr},
    };
    for (const auto &c : cases) {
        SetLastError(0);
        // A null command line is passed as an empty one, because run takes a string.
        EXPECT_EQ(run(c.application, c.commandLine ? c.commandLine : ""), -1) << c.commandLine;
        // Each case must fail with ERROR_FILE_NOT_FOUND specifically, not with any other error.
        EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND)) << c.commandLine;
    }
}

TEST_F(KernelProcesses, QuotedArgumentsArriveIntact) {
    // sh -c SCRIPT NAME ARG…: the script compares each argument the child got with what is meant.
    struct Case {
        const char *commandLine;
    };
    // Each case gives the child an argument that needs quoting. The first has a space. The second
    // has inner quotes escaped with backslashes. The third has a backslash that is not before a
    // quote and stays literal, plus an empty "" that still counts as its own argument, so $# is 2.
    const Case cases[] = {
        {R"(/bin/sh -c "test \"$1\" = 'a b'" sh "a b")"},
        {R"(/bin/sh -c "test \"$1\" = 'say \"hi\"'" sh "say \"hi\"")"},
        {R"(/bin/sh -c "test \"$1\" = 'back\slash' && test $# = 2 && test -z \"$2\"" sh back\slash "")"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(run(nullptr, c.commandLine), 0) << c.commandLine;
}

TEST_F(KernelProcesses, ApplicationNameRunsWithTheCommandLineAsArguments) {
    // The application name picks the program; the command line's words are its arguments,
    // the first included.
    EXPECT_EQ(run("/bin/sh", R"(ignored-name -c "exit 5")"), 5);
}

TEST_F(KernelProcesses, CurrentDirectoryIsHonoured) {
    // pwd -P prints the directory with links resolved, so the expected folder goes through
    // realPath too.
    std::string folder = realPath(root());
    // The escaped quotes leave $(pwd -P) for the child's shell to expand. The shell then compares
    // it with the folder, which is inserted as a single-quoted literal.
    std::string commandLine = "/bin/sh -c \"test \\\"$(pwd -P)\\\" = '" + folder + "'\"";
    EXPECT_EQ(run(nullptr, commandLine, root().c_str()), 0);
    EXPECT_NE(run(nullptr, commandLine), 0) << "without it the child starts where we are";

    SetLastError(0);
    // A working folder that does not exist stops the start: run returns -1 and the error is
    // ERROR_DIRECTORY.
    EXPECT_EQ(run(nullptr, commandLine, (root() + "/missing").c_str()), -1);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_DIRECTORY));
}

TEST_F(KernelProcesses, BareNameIsFoundInTheCurrentDirectoryFirst) {
    std::string script = root() + "/local-tool-20q";
    // The script exits with 7, so its code can be told apart from a failure to start (-1) or a
    // shell error.
    std::ofstream(script) << "#!/bin/sh\nexit 7\n";
    // Mode 0755 makes the script executable.
    chmod(script.c_str(), 0755);
    char saved[PATH_MAX];
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    ASSERT_EQ(chdir(root().c_str()), 0);
    // The bare name has no slash, and the script lies only in the current directory, not on PATH.
    // A 7 therefore shows that the current directory is searched.
    long long code = run(nullptr, "local-tool-20q");
    // Relative to where we are, even when the child starts elsewhere.
    long long codeElsewhere = run(nullptr, "./local-tool-20q", "/");
    // Both results were kept and are checked only after the working directory is restored, so a
    // failed check cannot leave the process in the root folder.
    ASSERT_EQ(chdir(saved), 0);
    EXPECT_EQ(code, 7);
    EXPECT_EQ(codeElsewhere, 7);
}

TEST_F(KernelProcesses, EnvironmentBlockReplacesTheEnvironment) {
    // The block is a list of NAME=value strings, each ended by a zero. The literal's own zero
    // after the last explicit one closes the list with two zeros.
    const char block[] = "DZ_CHILD_VALUE=from block\0OTHER=x\0";
    // The child succeeds only if the block's value is present and DZ_HOST_ROOT, which the block
    // lacks, is empty. That shows nothing from the parent's environment was merged in.
    std::string commandLine =
        R"(/bin/sh -c "test \"$DZ_CHILD_VALUE\" = 'from block' && test -z \"$DZ_HOST_ROOT\"")";
    STARTUPINFOA startup = {};
    PROCESS_INFORMATION started = {};
    ASSERT_TRUE(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0,
                               const_cast<char *>(block), nullptr, &startup, &started));
    WaitForSingleObject(started.hProcess, INFINITE);
    // Preset to 99, so a failing GetExitCodeProcess cannot look like a passing 0.
    DWORD code = 99;
    GetExitCodeProcess(started.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
}
