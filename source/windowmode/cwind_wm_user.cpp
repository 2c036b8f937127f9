/*
 * Routes every message of the window thread's windows. Destroy, move, size, erase, key, mouse and
 * command messages go to their se handlers, and paint messages go to paintPass. Any other code is
 * offered to runMarshalledCall, and DefWindowProcA handles it only when that call does not claim
 * it.
 */
#include "windowmode/cwind_wm_user.h"

#include "scene/cscene.h"
#include "scene/cspwhlist.h"
#include "scene/current_scene.h"
#include "windowmode/marshalled_calls.h"
#include "windowmode/paint_pass.h"
#include "windowmode/thread.h"

#include <Dizivava.h>

namespace {

// The window's scene becomes the active one, so that seOnDestroy takes down this window's scene.
LRESULT onDestroy(HWND window) {
    // find leaves its match in sceneRegistry.current, whose sp becomes ActiveScene; a window
    // without a scene leaves ActiveScene null.
    ActiveScene = sceneRegistry.find(window) ? sceneRegistry.current->sp : nullptr;
    // The scene is dropped from the paint bookkeeping before seOnDestroy takes it down.
    forgetPaintedScene(ActiveScene);
    const LRESULT result = seOnDestroy(window);
    // The window is unregistered only after the destroy handler has run, and the handler's result
    // is returned.
    sceneWindowDestroyed(window);
    return result;
}

} // namespace

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        return onDestroy(window);
    case WM_MOVE:
        return seOnMove(window);
    case WM_SIZE:
        return seOnSize(window);
    case WM_PAINT:
        paintPass(window);
        return 0;
    case WM_ERASEBKGND:
        return seOnEraseBkgnd(window);
    case WM_KEYDOWN:
        return seOnKeyDown(window, wParam, lParam);
    case WM_KEYUP:
        return seOnKeyUp(window, wParam, lParam);
    case WM_CHAR:
        return seOnChar(window, wParam, lParam);
    case WM_MOUSEMOVE:
        return seOnMouseMove(window, wParam, lParam);
    case WM_LBUTTONDOWN:
        return seOnLButtonDown(window, wParam, lParam);
    case WM_LBUTTONUP:
        return seOnLButtonUp(window, wParam, lParam);
    case WM_RBUTTONDOWN:
        return seOnRButtonDown(window, wParam, lParam);
    case WM_MBUTTONDOWN:
        return seOnMButtonDown(window, wParam, lParam);
    case WM_COMMAND:
        return seOnCommand(window, wParam, lParam);
    default:
        break;
    }
    // runMarshalledCall fills result only when it claims the message.
    LRESULT result = 0;
    if (runMarshalledCall(message, wParam, lParam, result)) {
        return result;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
