// X11 tests: an Xvfb server of the test program's own, and a fixture that looks at the host's
// X windows and types and clicks on them through a second connection with XTEST.
//
// The host chooses its display once per process, at its first call, so the server is started
// by a global environment before any test runs (DISPLAY and DZ_DISPLAY=x11 set, the display
// chosen at once) and stopped after the last. Without an Xvfb binary every test is skipped.
//
// XvfbServer alone (no GoogleTest) is what the benchmarks use: define DZ_XVFB_SERVER_ONLY
// before including this header.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

// A private Xvfb on a free display number (Xvfb picks it and reports it through -displayfd).
class XvfbServer {
public:
    XvfbServer() = default;
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;
    ~XvfbServer() { stop(); }

    static bool installed() {
        const char *path = std::getenv("PATH");
        std::string directories = path ? path : "/usr/bin:/bin";
        size_t start = 0;
        while (start <= directories.size()) {
            size_t end = directories.find(':', start);
            std::string candidate = directories.substr(start, end - start) + "/Xvfb";
            if (access(candidate.c_str(), X_OK) == 0)
                return true;
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return false;
    }

    // A 1280×1024 24-bit screen, no TCP, and no reset when the last client leaves (a client
    // connecting during a reset is refused); `extra` adds server options (e.g. "-extension", "MIT-SHM").
    bool start(const std::vector<std::string> &extra = {}) {
        int report[2];
        if (pipe2(report, O_CLOEXEC) != 0)
            return false;
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM); // no server outlives a crashed test
            int reportFd = dup(report[1]);     // without close-on-exec
            int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            // A sanitizer build preloads its runtime and the Mesa driver: not for the server.
            unsetenv("LD_PRELOAD");
            std::vector<std::string> words = {"Xvfb", "-displayfd", std::to_string(reportFd), "-screen", "0",
                                              "1280x1024x24", "-nolisten", "tcp", "-noreset"};
            words.insert(words.end(), extra.begin(), extra.end());
            std::vector<char *> arguments;
            for (std::string &word : words)
                arguments.push_back(word.data());
            arguments.push_back(nullptr);
            execvp("Xvfb", arguments.data());
            _exit(127);
        }
        close(report[1]);
        std::string number;
        pollfd source{report[0], POLLIN, 0};
        char byte;
        // The number arrives once the server accepts connections; a few seconds is plenty.
        while (pid_ > 0 && poll(&source, 1, 10000) > 0 && read(report[0], &byte, 1) == 1 && byte != '\n')
            number += byte;
        close(report[0]);
        if (number.empty()) {
            stop();
            return false;
        }
        name_ = ":" + number;
        return true;
    }

    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

    const std::string &displayName() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

#ifndef DZ_XVFB_SERVER_ONLY

#include "window_fixture.h"

#include <host_test.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <functional>
#include <thread>

// Waits (without running messages: another thread may own the windows) until `done` holds or a
// few seconds have passed.
inline bool waitUntil(const std::function<bool()> &done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class XvfbEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!XvfbServer::installed())
            return;
        // A server that reports its number may still end at once when another server, stopping,
        // held the same number a moment ago: it is up once a client is served.
        bool answering = false;
        for (int attempt = 0; attempt < 3 && !answering; ++attempt) {
            answering = server().start() && answers(server().displayName());
            if (!answering)
                server().stop();
        }
        if (!answering)
            return;
        setenv("DISPLAY", server().displayName().c_str(), 1);
        setenv("DZ_DISPLAY", "x11", 1);
        dzhostDisplayName(); // the host's first call: the display is chosen now, on this server
        running() = true;
    }
    void TearDown() override { server().stop(); }

    static bool answers(const std::string &name) {
        ::Display *display = XOpenDisplay(name.c_str());
        if (display)
            XCloseDisplay(display);
        return display != nullptr;
    }

    static XvfbServer &server() {
        static XvfbServer instance;
        return instance;
    }
    static bool &running() {
        static bool instance = false;
        return instance;
    }
};

inline ::testing::Environment *const kXvfbEnvironment = ::testing::AddGlobalTestEnvironment(new XvfbEnvironment);

// Windows of the fixture on the X11 display, and the test's own connection to the same server.
// (HostTest sets DZ_DISPLAY=headless in its SetUp; the display was chosen before, so it stays X11.)
class X11Test : public WindowTest {
protected:
    using XWindow = ::Window;

    void SetUp() override {
        if (!XvfbEnvironment::running())
            GTEST_SKIP() << (XvfbServer::installed() ? "Xvfb did not start" : "no Xvfb on PATH (install xvfb)");
        WindowTest::SetUp();
        ASSERT_STREQ(dzhostDisplayName(), "x11");
        x_ = XOpenDisplay(XvfbEnvironment::server().displayName().c_str());
        ASSERT_NE(x_, nullptr);
    }

    void TearDown() override {
        if (!x_)
            return;
        XCloseDisplay(x_);
        WindowTest::TearDown();
    }

    // Runs the thread's messages until `done` holds or a few seconds have passed.
    bool pumpUntil(const std::function<bool()> &done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            dzhostPumpMessages(100);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // The top-level X window whose WM_NAME or _NET_WM_NAME is `utf8Title`; 0 when there is none.
    XWindow findXWindow(const std::string &utf8Title) {
        XWindow root, parent, *children = nullptr;
        unsigned count = 0;
        XWindow found = 0;
        if (!XQueryTree(x_, DefaultRootWindow(x_), &root, &parent, &children, &count))
            return 0;
        for (unsigned i = 0; i < count && !found; ++i)
            if (netWmName(children[i]) == utf8Title)
                found = children[i];
        XFree(children);
        return found;
    }

    // The same, waiting until it is mapped.
    XWindow viewableXWindow(const std::string &utf8Title) {
        XWindow found = 0;
        waitUntil([&] {
            found = findXWindow(utf8Title);
            return found && attributes(found).map_state == IsViewable;
        });
        return found;
    }

    std::string netWmName(XWindow window) {
        return property(window, XInternAtom(x_, "_NET_WM_NAME", False), XInternAtom(x_, "UTF8_STRING", False));
    }

    std::string property(XWindow window, Atom name, Atom type) {
        Atom actualType;
        int format;
        unsigned long count, after;
        unsigned char *data = nullptr;
        std::string value;
        if (XGetWindowProperty(x_, window, name, 0, 1024, False, type, &actualType, &format, &count, &after, &data) ==
                Success &&
            data && actualType == type)
            value.assign(reinterpret_cast<char *>(data), count);
        if (data)
            XFree(data);
        return value;
    }

    XWindowAttributes attributes(XWindow window) {
        XWindowAttributes result{};
        XGetWindowAttributes(x_, window, &result);
        return result;
    }

    // The pixel at (x, y) of the window as the server shows it, 0x00RRGGBB.
    unsigned long pixel(XWindow window, int x, int y) {
        XImage *image = XGetImage(x_, window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return ~0ul;
        unsigned long value = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return value;
    }

    // Gives `window` the keyboard (SetForegroundWindow) and waits until the server agrees.
    bool focus(HWND window, XWindow xWindow) {
        SetForegroundWindow(window);
        return waitUntil([&] {
            XWindow focused;
            int revert;
            XGetInputFocus(x_, &focused, &revert);
            return focused == xWindow;
        });
    }

    // ---- XTEST: input as the user gives it ----
    void key(KeySym symbol, bool down) {
        XTestFakeKeyEvent(x_, XKeysymToKeycode(x_, symbol), down, CurrentTime);
        XSync(x_, False);
    }
    void tap(KeySym symbol) {
        key(symbol, true);
        key(symbol, false);
    }
    void moveTo(int screenX, int screenY) {
        XTestFakeMotionEvent(x_, DefaultScreen(x_), screenX, screenY, CurrentTime);
        XSync(x_, False);
    }
    void button(unsigned number, bool down) {
        XTestFakeButtonEvent(x_, number, down, CurrentTime);
        XSync(x_, False);
    }

    // Returns once the host has handled every event the server sent so far: the pointer moves
    // into `window` and its WM_MOUSEMOVE, which comes after them, is waited for.
    bool syncWithServer(HWND window) {
        RECT rect;
        GetWindowRect(window, &rect);
        XWindow root, child;
        int rootX, rootY, x, y;
        unsigned mask;
        XQueryPointer(x_, DefaultRootWindow(x_), &root, &child, &rootX, &rootY, &x, &y, &mask);
        int targetX = rect.left + (rootX == rect.left + 3 ? 4 : 3);
        size_t before = recorded().size();
        moveTo(targetX, rect.top + 3);
        return pumpUntil([&] {
            std::vector<RecordedMessage> records = recorded();
            for (size_t i = before; i < records.size(); ++i)
                if (records[i].window == window && records[i].message == WM_MOUSEMOVE &&
                    LOWORD(records[i].lParam) == targetX - rect.left)
                    return true;
            return false;
        });
    }

    // Some popup menu holds the keyboard: a grab of our own fails while it does.
    bool menuHasKeyboard() {
        int grabbed = XGrabKeyboard(x_, DefaultRootWindow(x_), False, GrabModeAsync, GrabModeAsync, CurrentTime);
        if (grabbed == GrabSuccess) {
            XUngrabKeyboard(x_, CurrentTime);
            XSync(x_, False);
        }
        return grabbed == AlreadyGrabbed;
    }

    ::Display *x_ = nullptr;
};

#endif // DZ_XVFB_SERVER_ONLY
