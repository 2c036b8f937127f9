/*
 * Turns the application's DIB into a device bitmap when a bitmap node gets its data, then draws
 * that bitmap into the drawing DC, either in its own size or stretched. set decides what width and
 * height hold, and draw reads them back either as a size or as margins. The previous device bitmap
 * is deleted when set runs again and when the node is destroyed.
 */
#include "twod/cobj_2d_bitmap.h"

#include "bitmap/bitmap_node_checks.h"
#include "bitmap/dib_handle.h"
#include "twod/cobj_2d_placement.h"
#include "scene/node_frame.h"

namespace {

// The client area of the current scene, read at drawing time too; while no scene is current
// (the current one was destroyed) the scene being drawn stands in.
const RECT &clientArea() {
    return (CURRENT_SCENE != nullptr ? CURRENT_SCENE : ActiveScene)->clientRect;
}

} // namespace

cBitmap2D::~cBitmap2D() {
    if (bitmap != nullptr) {
        DeleteObject(bitmap);
    }
}

void cBitmap2D::set(HGLOBAL hDIB, int newX, int newY, int newWidth, int newHeight, BOOL newFitToWindow) {
    checkNodeBitmap(hDIB, __FILE__, __LINE__);
    if (bitmap != nullptr) {
        DeleteObject(bitmap);
    }
    bitmap = dibDIBToDDB(hDIB, nullptr);
    x = newX;
    y = newY;
    fitToWindow = newFitToWindow;
    // In fit mode the width and height given are sizes in the current client area, and they are
    // stored as margins. For example, with a client right edge of 800 and a width of 750, the
    // margin 50 is stored. Draw then stretches to 800 − 50 again, or to 950 once the client right
    // edge is 1000.
    const RECT &client = currentScene().clientRect;
    if (fitToWindow != 0) {
        width = wrappingDifference(client.right, newWidth);
        height = wrappingDifference(client.bottom, newHeight);
    } else {
        const LockedDib dib(hDIB);
        // Outside fit mode, a width or height of 0 takes the DIB's own value from its header.
        width = newWidth != 0 ? newWidth : dib.fields().biWidth;
        height = newHeight != 0 ? newHeight : dib.fields().biHeight;
    }
    drawIfImmediate(*this);
}

void cBitmap2D::draw() {
    if (bitmap == nullptr) {
        return;
    }
    if (fitToWindow == 0) {
        dibDrawDDB(drawingDC(), bitmap, nullptr, x, y);
        return;
    }
    const RECT &client = clientArea();
    dibStretchDDB(drawingDC(), bitmap, nullptr, x, y, wrappingDifference(client.right, width),
                  wrappingDifference(client.bottom, height));
}

extern "C" cNode *snBitmap2D(cNode *Node, HGLOBAL hDIB, int x, int y, int width, int height,
                             BOOL fitToWindow) {
    return createOrModify<cBitmap2D>("snBitmap2D", Node, hDIB, x, y, width, height, fitToWindow);
}
