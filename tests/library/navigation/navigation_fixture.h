// The fixture of the navigation tests: a render-test scene whose window forwards its input
// messages to the se… handlers, as an application's window procedure does, and helpers that
// press, drag, release and type through the host's input injection.
#pragma once

#include "render_fixture.h"

#include "scene/enable_flags.h"
#include "scene/event_record.h"
#include "windowmode/event_wait.h"

class NavigationTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        eventRecord = EventRecord{};
        dzhostSetProcessClock(1000);
        setHandler([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            switch (message) {
            case WM_KEYDOWN:
                return seOnKeyDown(window, wParam, lParam);
            case WM_KEYUP:
                return seOnKeyUp(window, wParam, lParam);
            case WM_CHAR:
                return seOnChar(window, wParam, lParam);
            case WM_LBUTTONDOWN:
                return seOnLButtonDown(window, wParam, lParam);
            case WM_LBUTTONUP:
                return seOnLButtonUp(window, wParam, lParam);
            case WM_MBUTTONDOWN:
                return seOnMButtonDown(window, wParam, lParam);
            case WM_RBUTTONDOWN:
                return seOnRButtonDown(window, wParam, lParam);
            case WM_MOUSEMOVE:
                return seOnMouseMove(window, wParam, lParam);
            default:
                return DefWindowProcA(window, message, wParam, lParam);
            }
        });
        cube({0, 0, 0}, 0.3f);
    }

    // As if a console program waited for a mouse button: presses then fill the event record.
    static void waitForButtonPress() { armWait(waitForButtons, 0); }

    void TearDown() override {
        // The modifiers and the drag are process-wide: no test leaves them to the next.
        for (UINT key : {0x10u, 0x11u}) {
            dzhostInjectKey(scene_->window, key, FALSE);
        }
        dzhostPumpMessages(100);
        dzhostSetProcessClock(-1);
        disarmWait();
        RenderTest::TearDown();
    }

    void mouse(UINT message, int x, int y) {
        ASSERT_TRUE(dzhostInjectMouse(scene_->window, message, x, y));
        dzhostPumpMessages(100);
    }
    void press(int x, int y) { mouse(WM_LBUTTONDOWN, x, y); }
    void move(int x, int y) { mouse(WM_MOUSEMOVE, x, y); }
    void release(int x, int y) { mouse(WM_LBUTTONUP, x, y); }

    void key(UINT virtualKey, bool down = true) {
        ASSERT_TRUE(dzhostInjectKey(scene_->window, virtualKey, down ? TRUE : FALSE));
        dzhostPumpMessages(100);
    }
    // A key pressed and let go.
    void tap(UINT virtualKey) {
        key(virtualKey);
        key(virtualKey, false);
    }

    int presented() const { return dzhostPresentCount(scene_->window); }
};
