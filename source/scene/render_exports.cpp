// The exports that repaint a scene: the paint, erase, size and move handlers of an application's
// window, and smRefreshScene.
#include "scene/argument_checks.h"
#include "scene/cscene.h"
#include "scene/current_scene.h"
#include "scene/event_frame.h"
#include "scene/guard.h"
#include "scene/window_mode.h"

extern "C" {

int seOnPaint(HWND hWnd) {
    return eventFrame("seOnPaint", hWnd, WithoutScene::report, [](cScene &scene) { return scene.render(); });
}

int seOnEraseBkgnd(HWND hWnd) {
    return eventFrame("seOnEraseBkgnd", hWnd, WithoutScene::silent, [](cScene &scene) {
        scene.render();
        return 1; // the background counts as erased
    });
}

int seOnSize(HWND hWnd) {
    return eventFrame("seOnSize", hWnd, WithoutScene::silent, [](cScene &scene) {
        scene.resize();
        return 0;
    });
}

int seOnMove(HWND hWnd) {
    return eventFrame("seOnMove", hWnd, WithoutScene::silent, [](cScene &scene) {
        GetWindowRect(scene.window, &scene.windowRect);
        scene.render();
        return 0;
    });
}

// The direct path renders the current scene; the argument names the scene in the window mode.
int smRefreshScene(cScene *SceneToRefresh) {
    DZ_ASSERT(SceneToRefresh != NULL);
    return guarded("smRefreshScene", [&] {
        if (inWindowMode()) {
            return static_cast<int>(
                sendToWindowThread(msgRefreshScene, reinterpret_cast<WPARAM>(SceneToRefresh), 0));
        }
        return currentScene().render();
    });
}

} // extern "C"
