// The window mode on a real X display: the program's thread waits while the user clicks and
// types on the window the window thread shows, through XTEST on the test's own connection.
#include "xvfb_fixture.h"

#include "scene/event_record.h"
#include "scene/window_mode.h"
#include "windowmode/cwind.h"
#include "windowmode/thread.h"

#include <Dizivava.h>
#include <X11/keysym.h>

#include <atomic>

namespace {

// Fixture that starts the window mode with one shown scene window holding a selectable box, and
// finds the X window the server shows for it; TearDown deletes that window unless a test has
// already seen it close.
class ConsoleWindowX11Test : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        // Without a display the base skips or fails, and nothing after this could run.
        if (IsSkipped() || HasFatalFailure())
            return;
        windowModeFlag = 0;
        window_ = swCreateWind("console x11", 200, 200, 40, 40, WS_OVERLAPPEDWINDOW);
        ASSERT_NE(window_, nullptr);
        scene_ = swCreateScene(window_);
        ASSERT_NE(scene_, nullptr);
        // Picking needs selection on, so the click on the box comes back with `picked` set.
        snEnable(nullptr, VX_SELECTION);
        box_ = snBox(nullptr, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, VX_OUTSIDE);
        swShowWind(window_);
        // The X window is found by its title and is needed to focus it for typing and to send it
        // the close message.
        xWindow_ = viewableXWindow("console x11");
        ASSERT_NE(xWindow_, 0u);
    }

    void TearDown() override {
        // A null `window_` means the test already saw the window go, so it is not deleted a second
        // time.
        if (window_ != nullptr) {
            swDeleteWind(window_);
            // The next test's first window must start a new thread, so this waits until the old
            // thread and its thread window are gone.
            waitUntil([] { return !windowThreadRunning() && !IsWindow(threadWindow); });
        }
        windowModeFlag = 0;
        X11Test::TearDown();
    }

    // Waits as the program does while the user gives `input` again and again.
    EventRecord waitWhile(DWORD mask, const std::function<void()> &input) {
        std::atomic<bool> done{false};
        // The input is repeated every 50 ms because input given before the wait begins does not
        // end it.
        std::thread user([&] {
            while (!done) {
                input();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        EventRecord record = {};
        swWaitForEvent(&record, mask, 0);
        done = true;
        user.join();
        return record;
    }

    cWind *window_ = nullptr;
    cScene *scene_ = nullptr;
    cNode *box_ = nullptr;
    XWindow xWindow_ = 0;
};

TEST_F(ConsoleWindowX11Test, AClickOnTheBoxIsPickedAndAKeyIsTyped) {
    RECT rect;
    GetWindowRect(window_->hwnd, &rect);
    RECT client;
    GetClientRect(window_->hwnd, &client);
    // Screen point for the click: the window's left and top plus half the client size, e.g. left
    // 40 and a client 200 wide give x 140.
    const int centreX = rect.left + client.right / 2, centreY = rect.top + client.bottom / 2;
    EventRecord record = waitWhile(2, [&] {
        moveTo(centreX, centreY);
        button(1, true);
        button(1, false);
    });
    EXPECT_EQ(record.scene, scene_);
    EXPECT_EQ(record.button, 1);
    // The record's x is in client coordinates, half the client width, not the screen x that was
    // clicked.
    EXPECT_EQ(record.x, client.right / 2);
    EXPECT_EQ(record.picked, box_);
    EXPECT_GE(record.hits, 1);
    // Keys go only to the focused window, so without this the tap would never reach the scene.
    ASSERT_TRUE(focus(window_->hwnd, xWindow_));
    record = waitWhile(1, [&] { tap(XK_a); });
    EXPECT_EQ(record.character, 'a');
    // The character is the lower case letter typed, while the key is the virtual key 0x41 for the
    // letter A.
    EXPECT_EQ(record.key, 0x41u);
}

// The user closing the last window ends the thread and releases the waiting program.
TEST_F(ConsoleWindowX11Test, ClosingTheWindowReleasesTheWait) {
    std::atomic<bool> closing{false};
    // After 200 ms, so that the wait below has begun, this sends the window manager's delete
    // request as a user closing the window would.
    std::thread user([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Atom protocols = XInternAtom(x_, "WM_PROTOCOLS", False);
        Atom deleteWindow = XInternAtom(x_, "WM_DELETE_WINDOW", False);
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = xWindow_;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x_, xWindow_, False, NoEventMask, &event);
        XSync(x_, False);
        closing = true;
    });
    EventRecord record = {};
    swWaitForEvent(&record, 1 | 2, 0);
    user.join();
    EXPECT_TRUE(closing);
    EXPECT_EQ(record.scene, nullptr);
    EXPECT_FALSE(windowThreadRunning());
    // The window is gone with the thread, so TearDown must not delete it.
    window_ = nullptr;
    waitUntil([] { return !IsWindow(threadWindow); });
}

} // namespace
