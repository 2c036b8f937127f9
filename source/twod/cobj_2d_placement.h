// What every 2D node shares: the device context it draws on (ActiveScene's), the offset of its
// coordinates by the scene's pen position while relToPos2D is on, and the immediate draw of a
// node whose data was set while initDraw2D is on.
#pragma once

#include "scene/cnode.h"
#include "scene/cscene.h"
#include "scene/current_scene.h"

#include <windows.h>

// The device context of the scene being drawn.
inline HDC drawingDC() {
    return ActiveScene->hdc;
}

// a + b and a − b wrapped around at the 32-bit range, as the device's integers do.
inline int wrappingSum(int a, int b) {
    return static_cast<int>(static_cast<unsigned int>(a) + static_cast<unsigned int>(b));
}
inline int wrappingDifference(int a, int b) {
    return static_cast<int>(static_cast<unsigned int>(a) - static_cast<unsigned int>(b));
}

// Adds CURRENT_SCENE's pos2D to a point when its relToPos2D is on.
void placeRelative(int &x, int &y);

// The last step of every 2D node's data setting: with CURRENT_SCENE's initDraw2D on, the node is
// drawn at once on that scene's device context. In the window mode the window thread owns the
// device context and may be painting, so the node waits there for the next render.
void drawIfImmediate(cNode &node);

// The colour of CURRENT_SCENE's recorded pen (black when the handle is not a pen).
COLORREF currentPenColour();
