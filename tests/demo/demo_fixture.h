// The fixture of the demo's tests: the demo program's own application object started in the test
// process on the headless display (its frame created, shown and painted, the scene built), the
// frame's window and scene, and a message pump that translates the frame's accelerators as the
// program's loop does.
#pragma once

#include "host_fixture.h"

#include <framework.h>
#include <host_test.h>

#include "scene/cscene.h"
#include "scene/current_scene.h"

#include <Dizivava.h>

class DemoTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        app_ = CWinApp::current();
        ASSERT_NE(app_, nullptr) << "the demo's application object";
        ASSERT_TRUE(app_->initInstance());
        window_ = app_->mainWindow->handle();
        ASSERT_NE(window_, nullptr);
        pump();
        scene_ = CURRENT_SCENE;
        ASSERT_NE(scene_, nullptr);
    }

    void TearDown() override {
        dzhostSetResponder(nullptr);
        if (IsWindow(window_)) {
            DestroyWindow(window_);
        }
        app_->mainWindow = nullptr;
        MSG quit; // posted by the scene's and the main window's end
        while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        HostTest::TearDown();
    }

    // Runs the thread's messages as the program's loop does: the frame's accelerators first.
    void pump() {
        MSG message;
        for (int ran = 0; ran < 1000 && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++ran) {
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam)); // left for whoever ends the loop
                return;
            }
            const HACCEL accelerators = app_->mainWindow->accelerators();
            if (accelerators && TranslateAcceleratorA(window_, accelerators, &message)) {
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }

    void mouse(UINT message, int x, int y) {
        ASSERT_TRUE(dzhostInjectMouse(window_, message, x, y));
        pump();
    }
    void key(UINT virtualKey, bool down) {
        ASSERT_TRUE(dzhostInjectKey(window_, virtualKey, down ? TRUE : FALSE));
        pump();
    }

    CWinApp *app_ = nullptr;
    HWND window_ = nullptr;
    cScene *scene_ = nullptr;
};
