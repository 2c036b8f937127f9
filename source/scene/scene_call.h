// The frame of the exports that act on a scene's settings and navigation: in the window mode the
// call goes to the window thread as a message, else the operation runs on the current scene.
#pragma once

#include "scene/cscene.h"
#include "scene/current_scene.h"
#include "scene/guard.h"
#include "scene/window_mode.h"

template <class Operation>
int sceneCall(const char *guardName, MessageCode code, WPARAM wParam, LPARAM lParam, Operation operation) {
    return guarded(guardName, [&] {
        if (inWindowMode()) {
            return static_cast<int>(sendToWindowThread(code, wParam, lParam));
        }
        return operation(currentScene());
    });
}
