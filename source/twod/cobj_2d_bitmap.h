// The 2D bitmap node: a device-dependent bitmap made from the application's DIB when the data is
// set (the DIB itself is not kept), drawn in its own size at (x, y), or stretched so that it
// keeps its distances to the right and bottom edges of the window.
#pragma once

#include "scene/cnode.h"

#include <windows.h>

struct cBitmap2D : cNode {
    static constexpr int typeNumber = 3002;

    cBitmap2D(HGLOBAL hDIB, int x, int y, int width, int height, BOOL fitToWindow) : cNode(typeNumber) {
        set(hDIB, x, y, width, height, fitToWindow);
    }
    ~cBitmap2D() override;
    // Releases the previous device bitmap first.
    void set(HGLOBAL hDIB, int newX, int newY, int newWidth, int newHeight, BOOL newFitToWindow);
    void draw() override;

    HBITMAP bitmap = nullptr; // null when the conversion failed: then nothing is drawn
    int x = 0;
    int y = 0;
    // The size (a 0 given is the DIB's own), or with fitToWindow the margins to the client
    // area's right and bottom edges.
    int width = 0;
    int height = 0;
    BOOL fitToWindow = 0;
};
