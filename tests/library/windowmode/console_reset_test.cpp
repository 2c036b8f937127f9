// swResetConsole on a real terminal: this test program starts itself again in a tmux pane, under
// a start-up title of its choosing, and the copy in the pane resets its console. The pane's
// title and screen, the console's window and buffer the copy saw, and the registry values it
// stored under the start-up title's key are then held against what was asked.
#include "terminal_output.h"
#include "window_mode_fixture.h"

#include <windows.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Set in the copy in the pane: the host root of the test that started it.
constexpr const char *parentRootVariable = "DZ_CONSOLE_RESET_ROOT";
// Set in the copy in the pane: "columns rows bufferColumns bufferRows" of the reset.
constexpr const char *sizesVariable = "DZ_CONSOLE_RESET_SIZES";
constexpr int left = 30, top = 40;

std::string outputOf(const std::string &command) {
    std::string output;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (size_t got = fread(buffer, 1, sizeof buffer, pipe)) {
            output.append(buffer, got);
        }
        pclose(pipe);
    }
    return output;
}

std::string thisProgram() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}

// What the copy in the pane reports: the console after the reset, and the boxes it showed.
struct PaneResult {
    int bufferColumns = -1, bufferRows = -1;
    SMALL_RECT window = {-1, -1, -1, -1};
    std::vector<std::string> boxes;
};

class ConsoleReset : public WindowModeTest {
protected:
    struct Pane {
        std::string title;  // the pane's title after the reset
        std::string screen; // what the pane showed
        PaneResult result;
    };

    // Starts this program in an 80 × 24 tmux pane with `startupTitle` as the name it was
    // started by; the copy writes "before reset", then resets its console with the sizes.
    Pane runInPane(const std::string &startupTitle, int columns, int rows, int bufferColumns, int bufferRows) {
        std::string done = root() + "/done", script = root() + "/run";
        std::error_code ignored;
        std::filesystem::remove(done, ignored);
        std::filesystem::remove(root() + "/result");
        std::ofstream(script) << "export " << parentRootVariable << "='" << root() << "' " << sizesVariable << "='"
                              << columns << ' ' << rows << ' ' << bufferColumns << ' ' << bufferRows << "'\n"
                              << "(exec -a '" << startupTitle << "' '" << thisProgram()
                              << "' --gtest_also_run_disabled_tests --gtest_filter=ConsoleReset.DISABLED_InPane"
                              << ")\n"
                              << "echo $? > '" << done << "'\nsleep 30\n";
        // A server of its own each time: one just told to end may still answer the next start.
        static int runs = 0;
        std::string server =
            "tmux -f /dev/null -L dz-console-reset-" + std::to_string(getpid()) + "-" + std::to_string(++runs);
        Pane pane;
        if (system((server + " new-session -d -x 80 -y 24 'bash " + script + "'").c_str()) != 0) {
            ADD_FAILURE() << "tmux did not start";
            return pane;
        }
        int status = -1; // the copy's exit status, written when it has ended
        EXPECT_TRUE(waitUntil([&] { return static_cast<bool>(std::ifstream(done) >> status); }))
            << "the copy in the pane ended";
        pane.title = outputOf(server + " display-message -p '#{pane_title}'");
        pane.screen = outputOf(server + " capture-pane -p");
        system((server + " kill-server").c_str());
        EXPECT_EQ(status, 0) << "the copy in the pane passed";
        std::ifstream report(root() + "/result");
        report >> pane.result.bufferColumns >> pane.result.bufferRows >> pane.result.window.Left >>
            pane.result.window.Top >> pane.result.window.Right >> pane.result.window.Bottom;
        std::string line;
        std::getline(report, line);
        while (std::getline(report, line)) {
            pane.result.boxes.push_back(line);
        }
        return pane;
    }

    // The REG_DWORD values of a key under HKEY_CURRENT_USER, by name; empty when it is missing.
    static std::map<std::string, DWORD> consoleValues(const std::string &keyName) {
        std::map<std::string, DWORD> values;
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, keyName.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
            return values;
        }
        for (const char *name : {"WindowPosition", "WindowSize", "ScreenBufferSize"}) {
            DWORD type = 0, value = 0, size = sizeof value;
            if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE *>(&value), &size) ==
                    ERROR_SUCCESS &&
                type == REG_DWORD && size == sizeof value) {
                values[name] = value;
            }
        }
        RegCloseKey(key);
        return values;
    }

    static std::map<std::string, DWORD> expectedValues(int columns, int rows, int bufferColumns, int bufferRows) {
        auto pair = [](int low, int high) { return static_cast<DWORD>(high) << 16 | static_cast<DWORD>(low); };
        return {{"WindowPosition", pair(left, top)},
                {"WindowSize", pair(columns, rows)},
                {"ScreenBufferSize", pair(bufferColumns, bufferRows)}};
    }

    void SetUp() override {
        WindowModeTest::SetUp();
        if (system("command -v tmux >/dev/null") != 0) {
            GTEST_SKIP() << "no tmux";
        }
    }
};

// The copy in the pane: resets its console in the window mode and reports what it then sees.
TEST_F(ConsoleReset, DISABLED_InPane) {
    const char *parentRoot = std::getenv(parentRootVariable);
    const char *sizes = std::getenv(sizesVariable);
    ASSERT_TRUE(parentRoot != nullptr && sizes != nullptr);
    setenv("DZ_HOST_ROOT", parentRoot, 1); // the registry the starting test reads
    int columns = 0, rows = 0, bufferColumns = 0, bufferRows = 0;
    std::istringstream(sizes) >> columns >> rows >> bufferColumns >> bufferRows;
    std::printf("before reset\n");
    std::fflush(stdout);
    ASSERT_NE(window(), nullptr);
    swResetConsole("Console demo", left, top, columns, rows, bufferColumns, bufferRows);
    CONSOLE_SCREEN_BUFFER_INFO info = {};
    GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info);
    std::ofstream report(std::string(parentRoot) + "/result");
    report << info.dwSize.X << ' ' << info.dwSize.Y << ' ' << info.srWindow.Left << ' ' << info.srWindow.Top << ' '
           << info.srWindow.Right << ' ' << info.srWindow.Bottom << '\n';
    for (const ShownBox &box : boxes()) {
        report << box.text << '\n';
    }
}

TEST_F(ConsoleReset, TitlesClearsAndSizesTheConsoleAndStoresItUnderTheStartupTitle) {
    struct Case {
        int columns, rows, bufferColumns, bufferRows;
        int expectedColumns, expectedRows; // of the buffer
    };
    const Case cases[] = {
        {60, 20, 0, 0, 60, 20},      // the buffer as large as the window
        {60, 20, 100, 300, 100, 300}, // a larger buffer as asked
        {60, 20, 50, 10, 60, 20},     // a buffer smaller than the window grows to it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.bufferColumns << " × " << c.bufferRows);
        Pane pane = runInPane("C:\\Prog\\demo.exe", c.columns, c.rows, c.bufferColumns, c.bufferRows);
        EXPECT_EQ(pane.title, "Console demo\n");
        EXPECT_EQ(pane.screen.find("before reset"), std::string::npos) << pane.screen;
        EXPECT_TRUE(pane.result.boxes.empty()) << pane.result.boxes.front();
        EXPECT_EQ(pane.result.bufferColumns, c.expectedColumns);
        EXPECT_EQ(pane.result.bufferRows, c.expectedRows);
        EXPECT_EQ(pane.result.window.Left, 0);
        EXPECT_EQ(pane.result.window.Top, 0);
        EXPECT_EQ(pane.result.window.Right, c.columns - 1);
        EXPECT_EQ(pane.result.window.Bottom, c.rows - 1);
        EXPECT_EQ(consoleValues("CONSOLE\\C:_Prog_demo.exe"),
                  expectedValues(c.columns, c.rows, c.expectedColumns, c.expectedRows));
    }
}

// A window larger than the 80 × 24 buffer cannot be set: the buffer stays, the settings are
// stored all the same.
TEST_F(ConsoleReset, AWindowLargerThanTheBufferFailsAndIsStoredAllTheSame) {
    Pane pane = runInPane("demo", 120, 30, 0, 0);
    EXPECT_EQ(pane.result.boxes, std::vector<std::string>{"Resizing console failed!"});
    EXPECT_EQ(pane.result.bufferColumns, 80);
    EXPECT_EQ(pane.result.bufferRows, 24);
    EXPECT_EQ(pane.result.window.Right, 79);
    EXPECT_EQ(consoleValues("CONSOLE\\demo"), expectedValues(120, 30, 120, 30));
}

// A program started without a title stores its settings under its path, not in the key of
// every console's defaults.
TEST_F(ConsoleReset, WithoutAStartupTitleTheProgramsPathNamesTheKey) {
    runInPane("", 60, 20, 0, 0);
    EXPECT_EQ(consoleValues("CONSOLE\\" + thisProgram()), expectedValues(60, 20, 60, 20));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "CONSOLE", 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD size = 0;
    EXPECT_NE(RegQueryValueExA(key, "WindowSize", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    RegCloseKey(key);
}

TEST_F(ConsoleReset, OutsideTheNtFamilyOnlyTheTitleAndTheScreenChange) {
    TerminalOutput terminal(80, 24);
    ASSERT_NE(window(), nullptr);
    const DWORD found = platform;
    platform = VER_PLATFORM_WIN32_WINDOWS;
    swResetConsole("Console demo", left, top, 60, 20, 0, 0);
    platform = found;
    EXPECT_EQ(terminal.readThrough('\a'), "\x1b]0;Console demo\a");
    std::string cleared = terminal.readThrough('J');
    cleared += terminal.readThrough('J');
    EXPECT_EQ(cleared, "\x1b[H\x1b[2J\x1b[3J");
    EXPECT_TRUE(terminal.quiet()) << "no window size sent";
    CONSOLE_SCREEN_BUFFER_INFO info = {};
    ASSERT_TRUE(GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info));
    EXPECT_EQ(info.dwSize.X, 80);
    EXPECT_EQ(info.dwSize.Y, 24);
    EXPECT_EQ(info.srWindow.Right, 79);
    EXPECT_TRUE(boxes().empty());
    HKEY key = nullptr;
    EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, "CONSOLE", 0, KEY_READ, &key), ERROR_SUCCESS);
}

TEST_F(ConsoleReset, BeforeTheFirstWindowOnlyTheBoxShows) {
    char before[256] = {};
    GetConsoleTitleA(before, sizeof before);
    swResetConsole("Console demo", left, top, 60, 20, 0, 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Dizivava Window is not initialized!");
    EXPECT_EQ(boxes()[0].caption, "Dizivava Error Message");
    EXPECT_EQ(boxes()[0].style, static_cast<UINT>(MB_SETFOREGROUND));
    char after[256] = {};
    GetConsoleTitleA(after, sizeof after);
    EXPECT_STREQ(after, before);
    HKEY key = nullptr;
    EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, "CONSOLE", 0, KEY_READ, &key), ERROR_SUCCESS);
}

} // namespace
