// The input handlers an application forwards its window's mouse and keyboard messages to, and the
// navigation exports. The handlers run on the window's scene; the exports on the current scene,
// or through the window thread in the window mode.
#include "scene/event_frame.h"
#include "scene/scene_call.h"

namespace {

// The point of a mouse message, both words signed: a captured drag past the left or top edge of
// the window has negative coordinates.
int mouseX(LPARAM lParam) {
    // GET_X_LPARAM sign-extends the low word, so a point 5 pixels left of the window gives -5
    // where LOWORD would give 65531.
    return GET_X_LPARAM(lParam);
}

int mouseY(LPARAM lParam) {
    return GET_Y_LPARAM(lParam);
}

} // namespace

extern "C" {

// Each handler runs its scene method through eventFrame for hWnd, with the export's name and
// WithoutScene::report, and returns the method's result.
int seOnKeyDown(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    return eventFrame("seOnKeyDown", hWnd, WithoutScene::report,
                      [&](cScene &scene) { return scene.onKeyDown(wParam, lParam); });
}

int seOnKeyUp(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    return eventFrame("seOnKeyUp", hWnd, WithoutScene::report,
                      [&](cScene &scene) { return scene.onKeyUp(wParam, lParam); });
}

int seOnChar(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    return eventFrame("seOnChar", hWnd, WithoutScene::report,
                      [&](cScene &scene) { return scene.onChar(wParam, lParam); });
}

int seOnLButtonDown(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    return eventFrame("seOnLButtonDown", hWnd, WithoutScene::report, [&](cScene &scene) {
        return scene.onLButtonDown(wParam, mouseX(lParam), mouseY(lParam));
    });
}

int seOnLButtonUp(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    // Passes the raw lParam, because onLButtonUp only records it in the scene's events and reads
    // no point from it.
    return eventFrame("seOnLButtonUp", hWnd, WithoutScene::report,
                      [&](cScene &scene) { return scene.onLButtonUp(wParam, lParam); });
}

int seOnMButtonDown(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    return eventFrame("seOnMButtonDown", hWnd, WithoutScene::report, [&](cScene &scene) {
        return scene.onMButtonDown(wParam, mouseX(lParam), mouseY(lParam));
    });
}

int seOnRButtonDown(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    return eventFrame("seOnRButtonDown", hWnd, WithoutScene::report, [&](cScene &scene) {
        return scene.onRButtonDown(wParam, mouseX(lParam), mouseY(lParam));
    });
}

int seOnMouseMove(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    return eventFrame("seOnMouseMove", hWnd, WithoutScene::report, [&](cScene &scene) {
        return scene.onMouseMove(wParam, mouseX(lParam), mouseY(lParam));
    });
}

// sceneCall gets both routes: the message id with its WPARAM and LPARAM for the window mode, and
// the lambda for a direct call on the current scene.
int smActionMode(int mode) {
    return sceneCall("smActionMode", msgActionMode, static_cast<WPARAM>(mode), 0,
                     [&](cScene &scene) { return scene.setActionMode(mode); });
}

int smTranslation(float x, float y, float z) {
    // The block lives on this frame and goes by address, so a window-mode call has to be finished
    // with it before smTranslation returns.
    const float block[3] = {x, y, z};
    return sceneCall("smTranslation", msgTranslation, reinterpret_cast<WPARAM>(block), 0,
                     [&](cScene &scene) { return scene.setTranslation(x, y, z); });
}

int smRotation(float angle, float x, float y, float z) {
    const float axis[3] = {x, y, z};
    // The angle travels in wParam, converted by rotationAngleParameter, and the axis travels by
    // address in lParam.
    return sceneCall("smRotation", msgRotation, rotationAngleParameter(angle), reinterpret_cast<LPARAM>(axis),
                     [&](cScene &scene) { return scene.setRotation(angle, x, y, z); });
}

int smLookAt(float eyeX, float eyeY, float eyeZ, float dirX, float dirY, float dirZ, float upX, float upY,
             float upZ) {
    const float block[9] = {eyeX, eyeY, eyeZ, dirX, dirY, dirZ, upX, upY, upZ};
    // The lambda reads the nine floats back as eye, direction and up at offsets 0, 3 and 6.
    return sceneCall("smLookAt", msgLookAt, reinterpret_cast<WPARAM>(block), 0,
                     [&](cScene &scene) { return scene.setLookAt(block, block + 3, block + 6); });
}

// Neither this export nor smResetPos takes parameters, so both messages carry zeros.
int smStopMotion(void) {
    return sceneCall("smStopMotion", msgStopMotion, 0, 0, [](cScene &scene) { return scene.stopMotion(); });
}

int smResetPos(void) {
    return sceneCall("smResetPos", msgResetPos, 0, 0, [](cScene &scene) { return scene.resetPosition(); });
}

} // extern "C"
