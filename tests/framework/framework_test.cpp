// The application framework: a frame's message map (commands by id and by range, the key-flag
// word of key messages, the signed point of mouse messages), the message loop's accelerators and
// its headless end, and the modal dialog over a resource template.
#include "host_fixture.h"

#include <framework.h>
#include <host_test.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr UINT openCommand = 40001, firstToolCommand = 40100, lastToolCommand = 40199;

const ACCEL testKeys[] = {{FVIRTKEY | FCONTROL, 'O', openCommand}, {FVIRTKEY, VK_F1, aboutCommand}};
const HOSTACCELTABLERESOURCE testAccelerators[] = {{7, testKeys, 2}};
const HOSTDIALOGITEM okItems[] = {
    {"BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 10, 10, 40, 14}};
const HOSTDIALOGRESOURCE testDialogs[] = {
    {9, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION, 0, 0, 0, 80, 40, "Test", "Helv", 8, okItems, 1}};
const HOSTRESOURCES testResources = {nullptr,     0, nullptr,          0, nullptr, 0,
                                     testDialogs, 1, testAccelerators, 1, nullptr, 0};

// What the frame's handlers saw, in order: "name id/key/x, …".
struct Seen {
    std::vector<std::string> calls;
    std::vector<UINT> keyFlags;
    POINT point = {};
};

class TestFrame : public CFrameWnd {
public:
    explicit TestFrame(Seen &seen) : seen_(seen) {}

protected:
    const MessageMap &messageMap() const override {
        static const MessageMap map = {
            mapCommand<openCommand, &TestFrame::onOpen>(),
            mapCommand<firstToolCommand + 5, &TestFrame::onSpecialTool>(), // before the range: it wins
            mapCommandRange<firstToolCommand, lastToolCommand, &TestFrame::onTool>(),
            mapCommand<aboutCommand, &TestFrame::onAbout>(),
            mapKeyDown<&TestFrame::onKeyDown>(),
            mapKeyUp<&TestFrame::onKeyUp>(),
            mapMouse<WM_MOUSEMOVE, &TestFrame::onMouseMove>(),
        };
        return map;
    }

private:
    void onOpen() { seen_.calls.push_back("open"); }
    void onSpecialTool() { seen_.calls.push_back("special tool"); }
    void onTool(UINT id) { seen_.calls.push_back("tool " + std::to_string(id)); }
    void onAbout() { seen_.calls.push_back("about"); }
    void onKeyDown(UINT key, UINT repeats, UINT keyFlags) {
        seen_.calls.push_back("down " + std::to_string(key) + " x" + std::to_string(repeats));
        seen_.keyFlags.push_back(keyFlags);
    }
    void onKeyUp(UINT key, UINT, UINT keyFlags) {
        seen_.calls.push_back("up " + std::to_string(key));
        seen_.keyFlags.push_back(keyFlags);
    }
    void onMouseMove(UINT, POINT point) { seen_.point = point; }

    Seen &seen_;
};

// An application whose start-up makes a test frame; shown (it paints) or not.
class TestApp : public CWinApp {
public:
    TestApp(Seen &seen, bool shown) : CWinApp("FrameworkTests", &testResources), frame(seen), shown_(shown) {}
    BOOL initInstance() override {
        const char *frameClass = CFrameWnd::registerClass(CS_OWNDC, nullptr, nullptr, nullptr);
        if (!frameClass || !frame.create(frameClass, "Framework test", WS_OVERLAPPEDWINDOW,
                                         RECT{10, 10, 210, 160}, nullptr, MAKEINTRESOURCEA(7))) {
            return FALSE;
        }
        mainWindow = &frame;
        if (shown_) {
            ShowWindow(frame.handle(), SW_SHOW);
            UpdateWindow(frame.handle());
        }
        return TRUE;
    }
    bool writeFirstFrame(HWND window, const char *path) override {
        writtenWindow = window;
        writtenPath = path;
        return writerWorks;
    }

    TestFrame frame;
    bool writerWorks = true;
    HWND writtenWindow = nullptr;
    std::string writtenPath;

private:
    bool shown_;
};

class FrameworkTest : public HostTest {
protected:
    void TearDown() override {
        // The main window's end posts WM_QUIT; the next test's loop must not see it.
        MSG quit;
        while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        HostTest::TearDown();
    }
    Seen seen;
};

// Commands reach the first entry that takes their id: a single id, a range with the id passed on,
// nothing (the default procedure) outside every entry.
TEST_F(FrameworkTest, CommandsReachTheFirstEntryThatTakesTheirId) {
    struct CommandCase {
        UINT id;
        const char *call; // null: no handler
    };
    const CommandCase cases[] = {{openCommand, "open"},
                                 {firstToolCommand, "tool 40100"},
                                 {firstToolCommand + 5, "special tool"},
                                 {lastToolCommand, "tool 40199"},
                                 {lastToolCommand + 1, nullptr},
                                 {firstToolCommand - 1, nullptr}};
    TestApp app(seen, false);
    ASSERT_TRUE(app.initInstance());
    for (const CommandCase &c : cases) {
        seen.calls.clear();
        SendMessageA(app.frame.handle(), WM_COMMAND, c.id, 0);
        if (c.call) {
            ASSERT_EQ(seen.calls.size(), 1u) << c.id;
            EXPECT_EQ(seen.calls[0], c.call);
        } else {
            EXPECT_TRUE(seen.calls.empty()) << c.id;
        }
    }
    DestroyWindow(app.frame.handle());
    EXPECT_EQ(app.frame.handle(), nullptr);
}

// Key handlers get the key-flag word, the high word of lParam: a first press has neither the
// previous-state nor the transition bit, an auto-repeat the previous state, a release both.
// Mouse handlers get the point with its coordinates signed.
TEST_F(FrameworkTest, KeyHandlersGetTheKeyFlagWordAndMouseHandlersASignedPoint) {
    TestApp app(seen, false);
    ASSERT_TRUE(app.initInstance());
    const HWND window = app.frame.handle();
    dzhostInjectKey(window, 'Q', TRUE);
    dzhostInjectKey(window, 'Q', TRUE);
    dzhostInjectKey(window, 'Q', FALSE);
    dzhostPumpMessages(100);
    ASSERT_EQ(seen.calls, (std::vector<std::string>{"down 81 x1", "down 81 x1", "up 81"}));
    EXPECT_EQ(seen.keyFlags[0] & 0xC000u, 0u);
    EXPECT_EQ(seen.keyFlags[1] & 0xC000u, 0x4000u);
    EXPECT_EQ(seen.keyFlags[2] & 0xC000u, 0xC000u);
    EXPECT_EQ(seen.keyFlags[0] & 0xFFu, seen.keyFlags[2] & 0xFFu) << "the scan code, down and up";

    SetCapture(window);
    dzhostInjectMouse(window, WM_MOUSEMOVE, -5, -7);
    dzhostPumpMessages(100);
    ReleaseCapture();
    EXPECT_EQ(seen.point.x, -5);
    EXPECT_EQ(seen.point.y, -7);
    DestroyWindow(window);
}

// The loop turns the keys of the main window's accelerator table (from its resources) into
// commands when exactly the entry's modifiers are held; the keys it turns do not arrive as key
// messages, the others do. WM_QUIT ends the loop.
TEST_F(FrameworkTest, TheLoopTranslatesTheMainWindowsAccelerators) {
    struct KeyCase {
        UINT modifier; // held during the press; 0 for none
        UINT key;
        const char *command; // null: the key arrives as it is
    };
    const KeyCase cases[] = {
        {0, 'O', nullptr}, {VK_CONTROL, 'O', "open"}, {0, VK_F1, "about"}, {VK_CONTROL, VK_F1, nullptr}};
    TestApp app(seen, false);
    ASSERT_TRUE(app.initInstance());
    const HWND window = app.frame.handle();
    ASSERT_NE(app.frame.accelerators(), nullptr);
    for (const KeyCase &c : cases) {
        seen.calls.clear();
        if (c.modifier) {
            dzhostInjectKey(window, c.modifier, TRUE);
        }
        dzhostInjectKey(window, c.key, TRUE);
        dzhostInjectKey(window, c.key, FALSE);
        PostQuitMessage(0);
        EXPECT_EQ(app.run(), 0);
        if (c.modifier) {
            dzhostInjectKey(window, c.modifier, FALSE);
            dzhostPumpMessages(100);
        }
        const std::string pressed = "down " + std::to_string(c.key) + " x1";
        const auto saw = [&](const std::string &call) {
            return std::find(seen.calls.begin(), seen.calls.end(), call) != seen.calls.end();
        };
        EXPECT_EQ(saw(pressed), c.command == nullptr) << pressed;
        if (c.command) {
            EXPECT_TRUE(saw(c.command)) << c.command;
        }
        EXPECT_TRUE(saw("up " + std::to_string(c.key))) << "releases are not translated";
    }
    EXPECT_FALSE(std::count(seen.calls.begin(), seen.calls.end(), "about")) << "Ctrl+F1 is not F1";
    DestroyWindow(window);
}

// Headless, the loop ends after the main window's first paint: the program's first argument (or
// "<program>.bmp") goes to writeFirstFrame with the window, and a writer that fails makes the
// exit code 1.
TEST_F(FrameworkTest, HeadlessTheRunEndsAfterTheFirstPaint) {
    struct EndCase {
        std::vector<const char *> arguments;
        bool writerWorks;
        const char *path;
        int exitCode;
    };
    const EndCase cases[] = {{{"/some/where/Program", "/tmp/first.bmp"}, true, "/tmp/first.bmp", 0},
                             {{"/some/where/Program"}, true, "Program.bmp", 0},
                             {{"Program"}, false, "Program.bmp", 1}};
    for (const EndCase &c : cases) {
        TestApp app(seen, true);
        app.writerWorks = c.writerWorks;
        std::vector<char *> argv;
        for (const char *argument : c.arguments) {
            argv.push_back(const_cast<char *>(argument));
        }
        EXPECT_EQ(app.start(int(argv.size()), argv.data()), c.exitCode) << c.path;
        EXPECT_EQ(app.writtenPath, c.path);
        EXPECT_NE(app.writtenWindow, nullptr);
        EXPECT_TRUE(app.frame.hasPainted());
        EXPECT_EQ(app.frame.handle(), nullptr) << "the window is closed";
        MSG quit;
        while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
}

// The modal dialog comes from the application's template and ends with the button pressed; a
// template the resources lack gives -1.
TEST_F(FrameworkTest, TheResourceDialogRunsModallyUntilOK) {
    TestApp app(seen, false);
    ASSERT_TRUE(app.initInstance());
    DZHOSTRESPONDER responder = {};
    responder.dialog = [](void *, HWND dialog) -> int {
        char caption[16] = "";
        GetWindowTextA(dialog, caption, sizeof caption);
        EXPECT_STREQ(caption, "Test");
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        return 0;
    };
    dzhostSetResponder(&responder);
    EXPECT_EQ(CResourceDialog(9, app.frame.handle()).showModal(), IDOK);
    EXPECT_EQ(CResourceDialog(10, app.frame.handle()).showModal(), -1);
    dzhostSetResponder(nullptr);
    DestroyWindow(app.frame.handle());
}

} // namespace
