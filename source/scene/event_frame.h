// The frame of the event handlers an application calls from its window procedure (se…, except
// seOnCreate and seOnDestroy): the window's scene is looked up in the registry and becomes
// ActiveScene (null when the window has none); with a scene the handler's operation runs on it,
// without one the handler returns 1, after the box "No active scene found in <handler>!"
// unless it is one of the handlers that stay silent (erase, size, move).
//
//     int seOnPaint(HWND hWnd) {
//         return eventFrame("seOnPaint", hWnd, WithoutScene::report,
//                           [](cScene &scene) { return scene.render(); });
//     }
#pragma once

#include "scene/argument_checks.h"
#include "scene/cscene.h"
#include "scene/cspwhlist.h"
#include "scene/current_scene.h"
#include "scene/error_box.h"
#include "scene/guard.h"

#include <string>

enum class WithoutScene { report, silent };

template <class Operation>
int eventFrame(const char *handlerName, HWND hWnd, WithoutScene withoutScene, Operation operation) {
    DZ_ASSERT(hWnd != NULL);
    return guarded(handlerName, [&]() -> int {
        cScene *scene = hWnd != nullptr && sceneRegistry.find(hWnd) ? sceneRegistry.current->sp : nullptr;
        ActiveScene = scene;
        if (scene != nullptr) {
            return operation(*scene);
        }
        if (withoutScene == WithoutScene::report) {
            showErrorBox((std::string("No active scene found in ") + handlerName + "!").c_str());
        }
        return 1;
    });
}
