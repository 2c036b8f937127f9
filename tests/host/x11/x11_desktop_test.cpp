// What the host finds of the desktop on X11: the terminal's window as the console window
// ($WINDOWID), which SetWindowPos moves, and the desktop's opener for ShellExecuteA.
#include "xvfb_fixture.h"

#include <host_shell.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace {

// terminal_ is set only by startTerminal. TearDown removes WINDOWID so later tests find no console
// window, and destroys the X window if the test has not already done so.
class X11Desktop : public X11Test {
protected:
    void TearDown() override {
        unsetenv("WINDOWID");
        if (terminal_)
            XDestroyWindow(x_, terminal_);
        XSync(x_, False);
        X11Test::TearDown();
    }
    // A mapped window of another client, standing for a terminal emulator's.
    void startTerminal() {
        // The window comes from the test's own X connection, at (10, 10) and 300 × 200, which the
        // move test checks against.
        terminal_ = XCreateSimpleWindow(x_, DefaultRootWindow(x_), 10, 10, 300, 200, 0, 0, 0);
        XMapWindow(x_, terminal_);
        XSync(x_, False);
        // WINDOWID holds the X window id in decimal.
        setenv("WINDOWID", std::to_string(terminal_).c_str(), 1);
    }

    XWindow terminal_ = 0;
};

TEST_F(X11Desktop, TheTerminalWindowIsTheConsoleWindowAndMoves) {
    // The console title is saved here and restored at the end.
    char saved[1024];
    GetConsoleTitleA(saved, sizeof saved);
    SetConsoleTitleA("Dizivava console");
    // Before WINDOWID is set there is no console window to find.
    EXPECT_EQ(FindWindowA("ConsoleWindowClass", "Dizivava console"), nullptr) << "no terminal named";
    startTerminal();
    HWND console = FindWindowA("ConsoleWindowClass", "Dizivava console");
    ASSERT_NE(console, nullptr);
    // The class name matches without regard to case, and a null title matches any title.
    EXPECT_EQ(FindWindowA("consolewindowclass", nullptr), console);
    EXPECT_EQ(FindWindowA("ConsoleWindowClass", "another title"), nullptr);
    EXPECT_EQ(FindWindowA("tty", "Dizivava console"), nullptr);

    // SWP_NOSIZE makes the call ignore the 0 × 0 size, so only the position changes.
    ASSERT_TRUE(SetWindowPos(console, HWND_TOP, 50, 60, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW));
    XWindowAttributes placed = attributes(terminal_);
    EXPECT_EQ(placed.x, 50);
    EXPECT_EQ(placed.y, 60);
    EXPECT_EQ(placed.width, 300) << "the size stays";

    XDestroyWindow(x_, terminal_);
    XSync(x_, False);
    terminal_ = 0;
    // Once the X window is destroyed, SetWindowPos fails and FindWindowA no longer finds the
    // console.
    EXPECT_FALSE(SetWindowPos(console, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE)) << "the terminal is gone";
    EXPECT_EQ(FindWindowA("ConsoleWindowClass", "Dizivava console"), nullptr);
    SetConsoleTitleA(saved);
}

TEST_F(X11Desktop, ShellOpenHandsTheDocumentToTheDesktopsOpener) {
    std::string bin = root() + "/bin", opened = root() + "/opened";
    std::filesystem::create_directories(bin);
    std::ofstream(root() + "/page.html") << "<html></html>";
    std::string savedPath = std::getenv("PATH");

    // PATH now holds only the empty bin directory, so no opener can be found.
    setenv("PATH", bin.c_str(), 1);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(
                  ShellExecuteA(nullptr, "open", "page.html", nullptr, root().c_str(), SW_SHOW)),
              SE_ERR_NOASSOC)
        << "no opener";

    // The script writes its first argument to a .part file and then renames it, so waitUntil sees
    // the file only once it is complete.
    std::ofstream(bin + "/xdg-open") << "#!/bin/sh\necho \"$1\" > " << opened << ".part && /bin/mv " << opened
                                     << ".part " << opened << "\n";
    chmod((bin + "/xdg-open").c_str(), 0755);
    // A ShellExecuteA result above 32 means success.
    EXPECT_GT(reinterpret_cast<INT_PTR>(
                  ShellExecuteA(nullptr, "open", "page.html", nullptr, root().c_str(), SW_SHOW)),
              32);
    EXPECT_TRUE(waitUntil([&] { return std::filesystem::exists(opened); }));
    std::ifstream written(opened);
    std::string line;
    std::getline(written, line);
    // The relative name reaches the opener as an absolute path, resolved against the directory
    // argument.
    EXPECT_EQ(line, root() + "/page.html");
    setenv("PATH", savedPath.c_str(), 1);
}

} // namespace
