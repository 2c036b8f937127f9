// Navigation by mouse and keyboard: the scene operations behind the se… input handlers, the
// cursor of each action mode, and the camera exports smActionMode, smTranslation, smRotation and
// smLookAt.
//
// Rotate mode turns the model with a virtual trackball and shifts it with keys; fly and walk move
// the eye. A mouse move of a drag renders at once; the render then applies the deltas and rates.
#include "interaction/camera.h"
#include "interaction/input_state.h"
#include "scene/cscene.h"
#include "scene/enable_flags.h"
#include "scene/event_record.h"
#include "scene/module.h"
#include "windowmode/event_wait.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

BOOL ctrlDown = 0;
BOOL shiftDown = 0;
BOOL leftDown = 0;
int lastMouseX = 0;
int lastMouseY = 0;

namespace {

enum Cursor { rotateCursor, rotateCtrlCursor, rotateShiftCursor, flyCursor, walkCursor, arrowCursor };

enum VirtualKey : WPARAM {
    keyShift = 0x10,
    keyCtrl = 0x11,
    keyPageUp = 0x21,
    keyPageDown = 0x22,
    keyHome = 0x24,
    keyLeft = 0x25,
    keyUp = 0x26,
    keyRight = 0x27,
    keyDown = 0x28,
    keyNumpad0 = 0x60,
    keyNumpad1 = 0x61,
    keyNumpad2 = 0x62,
    keyNumpad3 = 0x63,
    keyNumpad4 = 0x64,
    keyNumpad6 = 0x66,
    keyNumpad8 = 0x68,
    keyAdd = 0x6B,
    keySubtract = 0x6D,
};

constexpr double halfDegree = 0.00872664625997; // π / 360

void setVector(float v[3], float x, float y, float z) {
    v[0] = x;
    v[1] = y;
    v[2] = z;
}

// A press of a mouse button for a program that waits for one: the record names the button
// and the click.
void noteButton(cScene &scene, int x, int y, unsigned char button) {
    eventRecord.scene = &scene;
    eventRecord.x = x;
    eventRecord.y = y;
    eventRecord.button = button;
}

// A press of the middle or right button, which picks nothing.
void noteButtonWithoutPick(cScene &scene, int x, int y, unsigned char button) {
    if (!programWaitsFor(waitForButtons)) {
        return;
    }
    noteButton(scene, x, y, button);
    eventRecord.hits = 0;
    eventRecord.picked = nullptr;
    signalProgram();
}

} // namespace

void cScene::updateCursor() {
    if (has3D == 0) {
        SetCursor(cursors[arrowCursor]);
        return;
    }
    switch (actionMode) {
    case VX_ROTATE:
        SetCursor(cursors[ctrlDown != 0    ? rotateCtrlCursor
                          : shiftDown != 0 ? rotateShiftCursor
                                           : rotateCursor]);
        break;
    case VX_FLY:
        SetCursor(cursors[flyCursor]);
        break;
    case VX_WALK:
        SetCursor(cursors[walkCursor]);
        break;
    default:
        break;
    }
}

void cScene::trackballVector(int x, int y, float vector[3]) const {
    const double width = clientRect.right, height = clientRect.bottom;
    const double h = 2.0 * std::tan(angle * halfDegree) * eyePos[2];
    const double w = h * width / height;
    // With the eye in the model's plane (or an empty window) nothing is visible at the model's
    // distance: the trackball is centred on the window.
    double cx = width / 2, cy = height / 2;
    if (std::isfinite(h) && std::isfinite(w) && h != 0.0 && w != 0.0) {
        cx = (w / 2 - eyePos[0]) * width / w;
        cy = (h / 2 + eyePos[1]) * height / h;
    }
    const double px = width > 0 ? 2 * (x - cx) / width : 0.0;
    const double py = 2 * (cy - y) / height;
    const double d = std::sqrt(px * px + py * py);
    const double pz = std::cos(std::min(d, 1.0) * 1.5707963);
    const double length = std::sqrt(px * px + py * py + pz * pz);
    const double scale = length > 0.0 && std::isfinite(length) ? 1.0 / length : 0.0;
    setVector(vector, float(px * scale), float(py * scale), float(pz * scale));
}

int cScene::onLButtonDown(WPARAM wParam, int x, int y) {
    updateCursor();
    events.append(WM_LBUTTONDOWN, DWORD(wParam), DWORD(MAKELPARAM(x, y)));
    clickX = x;
    clickY = y;
    if (programWaitsFor(waitForButtons)) {
        noteButton(*this, x, y, 1);
        if (has3D != 0 && enableFlag(*this, VX_SELECTION) != 0) {
            // A pick frame: the render puts the front node under the click into the event
            // record (a miss keeps the node picked before).
            renderMode = GL_SELECT;
            render();
        } else if (has3D != 0) {
            eventRecord.hits = 0;
            eventRecord.picked = nullptr;
        }
        signalProgram();
    }
    if (enableFlag(*this, VX_MOUSENAV) != 0 && has3D != 0) {
        leftDown = 1;
        firstMove = 1;
        if (actionMode == VX_ROTATE) {
            rotAngle = 0;
            autoRotate = 0;
            trackballVector(x, y, trackVec);
        }
    }
    return 0;
}

int cScene::onMouseMove(WPARAM, int x, int y) {
    updateCursor();
    if (enableFlag(*this, VX_MOUSENAV) == 0 || leftDown == 0 || has3D == 0) {
        return 0;
    }
    if (programWaitsFor(waitForDrags)) {
        eventRecord.scene = this;
        eventRecord.x = x;
        eventRecord.y = y;
        signalProgram();
    }
    if (firstMove != 0) {
        lastMouseX = x;
        lastMouseY = y;
        firstMove = 0;
    }
    const float dx = float(lastMouseX - x), dy = float(lastMouseY - y);
    bool trackballStep = false;
    if (actionMode == VX_WALK) {
        deltaYaw = dx * sensib_x_walk * 0.01f;
        deltaPitch = 0;
        deltaDepth = 0;
        speed += dy * sensib_y_walk * 0.0005f;
    } else if (actionMode == VX_FLY || (actionMode == VX_ROTATE && ctrlDown != 0)) {
        // In rotate mode these pan the pivot offset in the next render.
        deltaYaw = dx * sensib_x_fly * 0.01f;
        deltaPitch = -dy * sensib_y_fly * 0.01f;
        deltaDepth = 0;
    } else if (actionMode == VX_ROTATE && shiftDown != 0) {
        deltaYaw = deltaPitch = 0;
        deltaDepth = dy * sensib_y_fly * 0.01f;
        lastMoveTime = dzhostProcessMilliseconds();
    } else if (actionMode == VX_ROTATE) {
        float t[3];
        trackballVector(x, y, t);
        const float *p = trackVec;
        const float ex = p[0] - t[0], ey = p[1] - t[1], ez = p[2] - t[2];
        rotAngle = std::sqrt(ex * ex + ey * ey + ez * ez) * sensib_rotate * 90.0f;
        setVector(rotAxis, p[1] * t[2] - p[2] * t[1], p[2] * t[0] - p[0] * t[2], p[0] * t[1] - p[1] * t[0]);
        std::copy(t, t + 3, trackVec);
        deltaYaw = deltaPitch = deltaDepth = 0;
        lastMoveTime = dzhostProcessMilliseconds();
        trackballStep = true;
    }
    if (!trackballStep) {
        lastMouseX = x;
        lastMouseY = y;
    }
    render();
    return 0;
}

int cScene::onLButtonUp(WPARAM wParam, LPARAM lParam) {
    updateCursor();
    events.append(WM_LBUTTONUP, DWORD(wParam), DWORD(lParam));
    if (enableFlag(*this, VX_MOUSENAV) == 0 || has3D == 0) {
        return 0;
    }
    leftDown = 0;
    if (actionMode == VX_ROTATE) {
        // A release within the grace period (widened by one render) after the last rotating
        // move keeps the model spinning by the last step, one step per render.
        // The clock's difference taken modulo 2^32, so that it holds across the clock's wrap.
        const int32_t sinceMove = static_cast<int32_t>(static_cast<uint32_t>(dzhostProcessMilliseconds()) -
                                                       static_cast<uint32_t>(lastMoveTime));
        if (sinceMove < int64_t(autoDelay) + frameTime) {
            autoRotate = 1;
            render();
        } else {
            rotAngle = 0;
            autoRotate = 0;
        }
    } else if (actionMode == VX_WALK) {
        yawRate = pitchRate = rollRate = speed = 0;
    }
    deltaYaw = deltaPitch = deltaDepth = 0;
    return 0;
}

int cScene::onMButtonDown(WPARAM wParam, int x, int y) {
    updateCursor();
    events.append(WM_MBUTTONDOWN, DWORD(wParam), DWORD(MAKELPARAM(x, y)));
    noteButtonWithoutPick(*this, x, y, 2);
    resetPosition();
    return 0;
}

int cScene::onRButtonDown(WPARAM wParam, int x, int y) {
    events.append(WM_RBUTTONDOWN, DWORD(wParam), DWORD(MAKELPARAM(x, y)));
    noteButtonWithoutPick(*this, x, y, 3);
    if (enableFlag(*this, VX_POPUPMENU) == 0) {
        return 0;
    }
    if (sceneMenu == nullptr) {
        sceneMenu = LoadMenuA(libraryModule, MAKEINTRESOURCE(sceneMenuId));
        updateMenuChecks();
    }
    // The "3D" popup, or the "2D" one of a scene without 3D content; the choice comes back to
    // the window as WM_COMMAND.
    POINT point = {x, y};
    ClientToScreen(window, &point);
    SetCursor(cursors[arrowCursor]);
    TrackPopupMenu(GetSubMenu(sceneMenu, has3D != 0 ? 0 : 1), TPM_RIGHTBUTTON, point.x, point.y, 0, window,
                   nullptr);
    return 0;
}

int cScene::onChar(WPARAM character, LPARAM lParam) {
    events.append(WM_CHAR, DWORD(character), DWORD(lParam));
    noteCharacter(character);
    return 0;
}

int cScene::onKeyUp(WPARAM key, LPARAM) {
    if (key == keyShift) {
        shiftDown = 0;
        updateCursor();
    } else if (key == keyCtrl) {
        ctrlDown = 0;
        updateCursor();
    }
    return 0;
}

int cScene::onKeyDown(WPARAM key, LPARAM lParam) {
    events.append(WM_KEYDOWN, DWORD(key), DWORD(lParam));
    if (key == keyCtrl && ctrlDown == 0) {
        ctrlDown = 1;
        updateCursor();
    } else if (key == keyShift && shiftDown == 0) {
        shiftDown = 1;
        updateCursor();
    }
    if (enableFlag(*this, VX_KEYNAV) != 0 && has3D != 0) {
        navigateByKey(key);
    }
    // After the modifiers are known: a key held with Ctrl or Shift is not recorded.
    noteKeyDown(*this, key);
    return 0;
}

void cScene::navigateByKey(WPARAM key) {
    if (actionMode == VX_ROTATE) {
        stopMotion();
    }
    const bool rotating = actionMode == VX_ROTATE;
    const bool walking = actionMode == VX_WALK;
    const auto shift = [&](int axis, float step) {
        eyePos[axis] += step;
        rotAngle = 0;
    };
    const auto turn = [&](float step, float x, float y, float z) {
        rotAngle = step;
        setVector(rotAxis, x, y, z);
    };
    switch (key) {
    case keyUp:
    case keyDown: {
        const float sign = key == keyUp ? 1.0f : -1.0f;
        if (rotating) {
            shift(2, sign * rotate_dpos);
        } else if (walking) {
            speed = sign * walk_dpos;
        } else {
            speed += sign * fly_dspeed;
        }
        break;
    }
    case keyLeft:
    case keyRight: {
        const float sign = key == keyLeft ? 1.0f : -1.0f;
        if (rotating) {
            shift(0, sign * rotate_dpos);
        } else if (walking) {
            yawRate = sign * walk_drot;
            deltaYaw = 0;
        }
        break;
    }
    case keyPageUp:
        shift(1, -rotate_dpos);
        break;
    case keyPageDown:
        shift(1, rotate_dpos);
        break;
    case keyNumpad1:
        turn(rotate_drot, 0, 0, 1);
        break;
    case keyNumpad3:
        turn(-rotate_drot, 0, 0, 1);
        break;
    case keyNumpad2:
        turn(rotate_drot, 1, 0, 0);
        break;
    case keyNumpad8:
        turn(-rotate_drot, 1, 0, 0);
        break;
    case keyNumpad6:
        turn(rotate_drot, 0, 1, 0);
        break;
    case keyNumpad4:
        turn(-rotate_drot, 0, 1, 0);
        break;
    case keyHome:
    case keyNumpad0:
        resetPosition();
        break;
    case keyAdd:
    case keySubtract:
        angle += key == keyAdd ? 1.0 : -1.0;
        resize(); // the new projection, rendered
        break;
    default:
        rotAngle = 0;
        break;
    }
    if (ctrlDown == 0 && shiftDown == 0) {
        render();
    }
    if (walking) {
        // A walk key makes one step per press or auto-repeat.
        yawRate = 0;
        speed = 0;
    }
}

int cScene::setActionMode(int mode) {
    deltaYaw = deltaPitch = 0;
    pitchRate = yawRate = rollRate = 0;
    speed = 0;
    const bool fromRotate = actionMode == VX_ROTATE;
    const bool fromCamera = actionMode == VX_FLY || actionMode == VX_WALK;
    if (fromRotate && (mode == VX_FLY || mode == VX_WALK)) {
        float axis[3], turned;
        matrixToAxisAngle(rotMatrix, axis, turned);
        rotateToCamera(turned, axis, eyePos, viewDir, viewUp, viewSide);
    } else if (fromCamera && mode == VX_ROTATE) {
        cameraToRotate(viewDir, viewUp, eyePos, rotAngle, rotAxis);
        for (float *v : {viewDir, viewUp, viewSide, eventRecord.direction, eventRecord.up}) {
            setVector(v, 0, 0, 0);
        }
    }
    actionMode = mode;
    updateMenuChecks();
    identityMatrix(rotMatrix);
    render();
    rotAngle = 0;
    return 1;
}

int cScene::setTranslation(float x, float y, float z) {
    setVector(eyePos, x, y, z);
    render();
    return 1;
}

int cScene::setRotation(float newAngle, float x, float y, float z) {
    stopMotion();
    rotAngle = newAngle;
    setVector(rotAxis, x, y, z);
    if (actionMode == VX_FLY || actionMode == VX_WALK) {
        rotateToCamera(rotAngle, rotAxis, eyePos, viewDir, viewUp, viewSide);
    }
    render();
    rotAngle = 0;
    return 1;
}

int cScene::setLookAt(const float eye[3], const float direction[3], const float up[3]) {
    stopMotion();
    std::copy(eye, eye + 3, eyePos);
    std::copy(direction, direction + 3, viewDir);
    std::copy(up, up + 3, viewUp);
    if (actionMode == VX_ROTATE) {
        cameraToRotate(viewDir, viewUp, eyePos, rotAngle, rotAxis);
    }
    identityMatrix(rotMatrix);
    render();
    rotAngle = 0;
    return 1;
}
