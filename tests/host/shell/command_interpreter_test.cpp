// The command interpreter: COMSPEC names dzcmd, the runtime's command call runs through it,
// and dzcmd's own commands ("del" with wildcards and "\" paths, "cls", "copy", "echo") and the
// commands it passes to the shell.
#include "host_fixture.h"

#include <windows.h>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace {

// Fixture: SetUp gives each test a windows/system folder under the test root. Tests fill it with
// touch() and check a command's effect by the names that files() finds left on disk.
class CommandInterpreter : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // folder_ is a host path with "/" between its names. backslashed() gives the same folder
        // in the form the commands under test are written in.
        folder_ = root() + "/windows/system";
        std::filesystem::create_directories(folder_);
    }
    // The file holds its own name, so it is never empty. Touching a name that already exists
    // truncates and rewrites it.
    void touch(const std::string &name) { std::ofstream(folder_ + "/" + name) << name; }
    // Lists only the entries directly in the folder, without recursing. A subfolder shows up as a
    // name too, which is how "sub" is seen to survive del.
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(folder_))
            names.insert(entry.path().filename().string());
        return names;
    }
    // The folder with "\" between its names, as a program of the OS writes it.
    std::string backslashed() const {
        // Every "/" becomes "\". For example, a folder "/tmp/r/windows/system" becomes
        // "\tmp\r\windows\system". The del tests show dzcmd still finds the host folder from that
        // form.
        std::string path = folder_;
        for (char &c : path)
            if (c == '/')
                c = '\\';
        return path;
    }
    // What dzcmd writes when its standard output is a terminal (true) or a pipe.
    std::string outputOf(const char *command, bool terminal) {
        // The child writes to `writing` and the parent reads from `reading`.
        int reading = -1, writing = -1;
        if (terminal) {
            // In the pty, `reading` is the master side and `writing` the slave side, so the
            // child's stdout is a terminal.
            openpty(&reading, &writing, nullptr, nullptr, nullptr);
        } else {
            int ends[2];
            // ends[0] is the read end and ends[1] the write end.
            pipe(ends);
            reading = ends[0];
            writing = ends[1];
        }
        pid_t child = fork();
        if (child == 0) {
            // Only stdout is redirected. The child's stdin and stderr stay the test's own.
            dup2(writing, STDOUT_FILENO);
            // The whole command goes after "/c" as a single argument, with argv[0] set to "dzcmd".
            execl(dzhostCommandInterpreter(), "dzcmd", "/c", command, static_cast<char *>(nullptr));
            // If exec fails, _exit leaves the test process's atexit handlers and stdio buffers
            // alone in the child. 127 is the shell's status for a command that could not run.
            _exit(127);
        }
        // The parent drops its copy of the write side. Otherwise the read loop below would not
        // stop when the child is gone: the child's exit must close the last writer.
        close(writing);
        int status = 0;
        // Reading starts only after the child has exited, so everything dzcmd wrote is already in
        // the pipe or terminal buffer.
        waitpid(child, &status, 0);
        std::string output;
        char buffer[256];
        ssize_t got;
        // Stops on end of file or on an error. A pty master reports an error once its slave has
        // closed.
        while ((got = read(reading, buffer, sizeof buffer)) > 0)
            output.append(buffer, static_cast<size_t>(got));
        close(reading);
        return output;
    }

    // DelTakesSeveralQuotedPaths replaces folder_ before it touches any file.
    std::string folder_;
};

TEST_F(CommandInterpreter, ComspecNamesTheHostsInterpreter) {
    std::string expected = dzhostCommandInterpreter();
    EXPECT_TRUE(std::filesystem::exists(expected)) << expected;
    const char *named = std::getenv("COMSPEC");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(std::string(named), expected);
    char buffer[MAX_PATH];
    // When the value fits, the call returns its length without the terminating zero.
    EXPECT_EQ(GetEnvironmentVariableA("COMSPEC", buffer, sizeof buffer), expected.size());
    EXPECT_EQ(std::string(buffer), expected);
    // With a 3-byte buffer the call returns length plus one, e.g. 41 for a 40-character path.
    EXPECT_EQ(GetEnvironmentVariableA("COMSPEC", buffer, 3), expected.size() + 1) << "the size needed";
    // An unset variable gives 0 and sets ERROR_ENVVAR_NOT_FOUND as the last error.
    EXPECT_EQ(GetEnvironmentVariableA("DZ_NOT_SET_ANYWHERE", buffer, sizeof buffer), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ENVVAR_NOT_FOUND));
    // A null command only asks whether an interpreter exists, as the C runtime's system(NULL)
    // does.
    EXPECT_NE(dzhostSystem(nullptr), 0) << "an interpreter exists";
}

TEST_F(CommandInterpreter, DelDeletesTheMatchingFilesOfOneFolder) {
    struct Case {
        const char *pattern; // after the folder and a backslash
        std::set<std::string> left;
    };
    // The cases run in order on one folder, so each "left" set is what remains after every earlier
    // case. Case 3 matches nothing, and del still returns 0.
    const Case cases[] = {
        {"Dizivava*.dll", {"Ruzizuzi20d.dll", "notes.txt", "Dizivava.dllx", "a b.dll"}},
        {"?uzizuzi20d.DLL", {"notes.txt", "Dizivava.dllx", "a b.dll"}},
        {"missing*.dll", {"notes.txt", "Dizivava.dllx", "a b.dll"}},
        {"a b.dll", {"notes.txt", "Dizivava.dllx"}},
    };
    // Dizivava1.dll and DIZIVAVA2.DLL both fall to "Dizivava*.dll" because case is ignored.
    // Dizivava.dllx stays because the pattern must end at ".dll".
    for (const char *name :
         {"Dizivava1.dll", "DIZIVAVA2.DLL", "Ruzizuzi20d.dll", "notes.txt", "Dizivava.dllx", "a b.dll"})
        touch(name);
    for (const Case &c : cases) {
        // For example: del "\tmp\r\windows\system\a b.dll". The quotes keep a pattern with a space
        // as one path.
        std::string command = "del \"" + backslashed() + "\\" + c.pattern + "\"";
        EXPECT_EQ(dzhostSystem(command.c_str()), 0) << command;
        EXPECT_EQ(files(), c.left) << command;
    }
    std::filesystem::create_directories(folder_ + "/sub");
    // Without quotes a path also works, as long as it holds no spaces.
    EXPECT_EQ(dzhostSystem(("del " + backslashed() + "\\*.txt").c_str()), 0) << "unquoted";
    EXPECT_EQ(files(), (std::set<std::string>{"Dizivava.dllx", "sub"})) << "folders stay";
    // A folder that does not exist gives status 1. A pattern that matches nothing in an existing
    // folder gives 0.
    EXPECT_EQ(dzhostSystem(("del " + backslashed() + "\\none\\*.dll").c_str()), 1) << "a missing folder";
    EXPECT_EQ(dzhostSystem("del"), 1) << "nothing to delete";
}

// The uninstaller's line: named files, each quoted with its folder, in a folder whose name holds
// spaces and the characters that join commands.
TEST_F(CommandInterpreter, DelTakesSeveralQuotedPaths) {
    // The "&" and "|" sit inside the quoted paths, so they must not split the line into several
    // commands.
    folder_ = root() + "/host root & more | less/windows/system";
    std::filesystem::create_directories(folder_);
    for (const char *name : {"Ruzizuzi20d.dll", "Roverora20r.dll", "Dizivava1.dll", "a"})
        touch(name);
    // This line keeps the "/" separators of folder_, so del is seen to take both separators.
    std::string command = "del \"" + folder_ + "/Ruzizuzi20d.dll\" \"" + folder_ + "/Roverora20r.dll\"";
    EXPECT_EQ(dzhostSystem(command.c_str()), 0) << command;
    EXPECT_EQ(files(), (std::set<std::string>{"Dizivava1.dll", "a"}));
    EXPECT_EQ(dzhostSystem(command.c_str()), 0) << "files already gone are no error";
    // The quote closes before "\Dizivava1.dll". The quoted folder and the unquoted tail must join
    // into one path.
    command = "del \"" + backslashed() + "\"\\Dizivava1.dll";
    EXPECT_EQ(dzhostSystem(command.c_str()), 0) << "the folder quoted, the name after it: " << command;
    EXPECT_EQ(files(), std::set<std::string>{"a"});
}

TEST_F(CommandInterpreter, CopyEchoAndThePassedOnCommands) {
    touch("a.txt");
    // Both paths use "\"; the copy's own output goes to nul.
    EXPECT_EQ(dzhostSystem(("copy " + backslashed() + "\\a.txt " + backslashed() + "\\b.txt > nul").c_str()),
              0);
    EXPECT_TRUE(std::filesystem::exists(folder_ + "/b.txt"));
    // The double space inside the text is kept, and exactly one newline is added.
    EXPECT_EQ(outputOf("echo Dizivava  is here", false), "Dizivava  is here\n");
    EXPECT_EQ(outputOf("echo.", false), "\n");
    // Upper-case ECHO with no text reports the echo state, so command names match whatever their
    // case.
    EXPECT_EQ(outputOf("ECHO", false), "ECHO is on.\n");
    // "exit" is not one of dzcmd's own commands, so /bin/sh runs it, and the shell's status 7
    // becomes the result.
    EXPECT_EQ(dzhostSystem("exit 7"), 7) << "passed to /bin/sh";
    EXPECT_EQ(dzhostSystem(("echo piped > " + folder_ + "/c.txt").c_str()), 0);
    std::ifstream written(folder_ + "/c.txt");
    std::string line;
    std::getline(written, line);
    EXPECT_EQ(line, "piped ") << "the space before the redirection stays, as on the OS";
}

TEST_F(CommandInterpreter, ClsClearsATerminalOnly) {
    // On a terminal, cls writes ESC[H (cursor home), ESC[2J (clear the screen) and ESC[3J (clear
    // the scrollback).
    EXPECT_EQ(outputOf("cls", true), "\x1b[H\x1b[2J\x1b[3J");
    // To a pipe, cls writes nothing, so redirected output holds no control codes.
    EXPECT_EQ(outputOf("cls", false), "");
}

// In a real terminal, tmux's: what was on the screen before "cls" is gone.
TEST_F(CommandInterpreter, ClsClearsATmuxPane) {
    if (system("command -v tmux >/dev/null") != 0)
        GTEST_SKIP() << "no tmux";
    // The -L socket name includes the process id, so this test's tmux server stays apart from any
    // other.
    std::string server = "-L dzcmd-test-" + std::to_string(getpid());
    std::string done = root() + "/done";
    // The script prints "before", clears, prints "after", then creates `done` as a signal. "sleep
    // 30" keeps the pane alive until it is captured.
    std::string script = "echo before; " + std::string(dzhostCommandInterpreter()) +
                         " /c cls; echo after; touch " + done + "; sleep 30";
    // The script goes inside single quotes, so the test root's path must hold no single quote.
    ASSERT_EQ(system(("tmux " + server + " new-session -d -x 80 -y 24 '" + script + "'").c_str()), 0);
    // Polls up to 500 times at 10 ms, about 5 seconds. If `done` never appears, the capture goes
    // ahead and the checks below fail.
    for (int wait = 0; wait < 500 && !std::filesystem::exists(done); ++wait)
        usleep(10000);
    FILE *pane = popen(("tmux " + server + " capture-pane -p").c_str(), "r");
    std::string screen;
    char buffer[256];
    while (size_t got = fread(buffer, 1, sizeof buffer, pane))
        screen.append(buffer, got);
    pclose(pane);
    // Stops the server so the sleeping session does not outlive the test.
    system(("tmux " + server + " kill-server").c_str());
    EXPECT_EQ(screen.find("before"), std::string::npos) << screen;
    EXPECT_NE(screen.find("after"), std::string::npos) << screen;
}

TEST_F(CommandInterpreter, AComspecThatDoesNotRunFallsBackOnTheHostsOwn) {
    std::string saved = std::getenv("COMSPEC");
    // COMSPEC now points at a path that does not exist, so running it fails.
    setenv("COMSPEC", (root() + "/no-such-interpreter").c_str(), 1);
    touch("x.dll");
    // del still works because dzhostSystem falls back on the host's own interpreter.
    EXPECT_EQ(dzhostSystem(("del " + backslashed() + "\\x.dll").c_str()), 0);
    EXPECT_TRUE(files().empty());
    // A failed EXPECT does not return, so COMSPEC is always put back here.
    setenv("COMSPEC", saved.c_str(), 1);
}

} // namespace
