/*
 * Implements the placement helpers. Points are shifted by the current scene's pos2D with wrapping
 * arithmetic, immediate draws run through ActiveScene, and the pen colour is read back from the
 * scene's recorded pen handle.
 */
#include "twod/cobj_2d_placement.h"

#include "scene/guard.h"
#include "scene/window_mode.h"

void placeRelative(int &x, int &y) {
    const cScene &scene = currentScene();
    if (scene.relToPos2D != 0) {
        // Wrapping addition: with pos2D[0] = 10 and x = INT_MAX, x becomes INT_MIN + 9 instead of
        // overflowing.
        x = wrappingSum(x, scene.pos2D[0]);
        y = wrappingSum(y, scene.pos2D[1]);
    }
}

void drawIfImmediate(cNode &node) {
    cScene &scene = currentScene();
    // Outside initDraw2D the node only keeps its data and is drawn later with the rest of the
    // scene.
    if (scene.initDraw2D == 0 || inWindowMode()) {
        return;
    }
    // drawingDC() reads ActiveScene, so it must point to this scene before draw() runs.
    ActiveScene = &scene;
    node.draw();
}

COLORREF currentPenColour() {
    LOGPEN pen = {};
    // If the call fails, pen stays zero-filled, so the colour returned is 0.
    GetObjectA(currentScene().curPen, sizeof pen, &pen);
    return pen.lopnColor;
}

extern "C" void smRelToPos2D(BOOL on) {
    guarded("smRelToPos2D", [&] {
        if (inWindowMode()) {
            // In window mode the flag goes to the window thread as a message and is not set on
            // this thread.
            sendToWindowThread(msgRelToPos2D, static_cast<WPARAM>(on), 0);
            return;
        }
        currentScene().relToPos2D = on;
    });
}
