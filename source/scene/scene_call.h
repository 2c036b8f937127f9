// The frame of the exports that act on the current scene: in the window mode the call goes to
// the window thread as a message and its result comes back as the message result, else the
// operation runs on the current scene. The export's result type is the operation's.
#pragma once

#include "scene/cscene.h"
#include "scene/current_scene.h"
#include "scene/guard.h"
#include "scene/window_mode.h"

#include <type_traits>

template <class Operation>
auto sceneCall(const char *guardName, MessageCode code, WPARAM wParam, LPARAM lParam, Operation operation)
    -> decltype(operation(currentScene())) {
    using Result = decltype(operation(currentScene()));
    return guarded(guardName, [&]() -> Result {
        if (inWindowMode()) {
            const LRESULT result = sendToWindowThread(code, wParam, lParam);
            if constexpr (std::is_pointer_v<Result>) {
                return reinterpret_cast<Result>(result);
            } else {
                return static_cast<Result>(result);
            }
        }
        return operation(currentScene());
    });
}
