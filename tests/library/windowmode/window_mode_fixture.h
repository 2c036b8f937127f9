// The window mode as a console program meets it: the test's thread is the program's thread, the
// library's window thread is real, input is injected into the scene windows. Each test deletes
// its windows, so the window thread ends, and leaves the mode off for the next one.
#pragma once

#include "scene_fixture.h"

#include "scene/event_record.h"
#include "scene/window_mode.h"
#include "windowmode/cwind.h"
#include "windowmode/event_wait.h"
#include "windowmode/thread.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

class WindowModeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        windowModeFlag = 0;
        eventRecord = EventRecord{};
    }

    void TearDown() override {
        for (cWind *window : windows_) {
            swDeleteWind(window);
        }
        // The thread window goes when the thread itself has ended.
        waitUntil([] { return !windowThreadRunning() && !IsWindow(threadWindow); });
        windowModeFlag = 0;
        SceneTest::TearDown();
    }

    cWind *window(const char *title = "window mode", DWORD style = WS_OVERLAPPEDWINDOW) {
        cWind *made = swCreateWind(title, 200, 100, 10, 20, style);
        if (made != nullptr) {
            windows_.push_back(made);
        }
        return made;
    }

    // A shown window with a scene holding one node at the origin, the scene current.
    cScene *shownScene(cWind *&made) {
        made = window();
        if (made == nullptr) {
            return nullptr;
        }
        cScene *scene = swCreateScene(made);
        swShowWind(made);
        return scene;
    }

    // Polls until the condition holds or five seconds have passed; its last answer.
    static bool waitUntil(const std::function<bool()> &condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Waits as the program does while `input` is given again and again on another thread (the
    // input given before the wait began does not end it); the record the wait handed out. The
    // input still on its way is handled before this returns.
    EventRecord waitWhile(DWORD mask, DWORD key, const std::function<void()> &input) {
        std::atomic<bool> done{false};
        std::thread user([&] {
            while (!done) {
                input();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        EventRecord record = {};
        swWaitForEvent(&record, mask, key);
        done = true;
        user.join();
        settle();
        return record;
    }

    // Returns once the window thread has handled the input given so far: a paint comes only
    // after it, and the paint pass validates a resting scene's window.
    void settle() {
        for (cWind *made : windows_) {
            if (IsWindow(made->hwnd) && IsWindowVisible(made->hwnd)) {
                InvalidateRect(made->hwnd, nullptr, TRUE);
                EXPECT_TRUE(waitUntil([&] { return !GetUpdateRect(made->hwnd, nullptr, FALSE); }));
            }
        }
    }

    static void click(HWND window, UINT down, UINT up, int x, int y) {
        dzhostInjectMouse(window, down, x, y);
        dzhostInjectMouse(window, up, x, y);
    }

    static void type(HWND window, UINT key) {
        dzhostInjectKey(window, key, TRUE);
        dzhostInjectKey(window, key, FALSE);
    }

    std::vector<cWind *> windows_;
};
