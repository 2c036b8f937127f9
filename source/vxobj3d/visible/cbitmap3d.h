// cBitmap3D: the pixels of the application's DIB drawn at the raster position of the local
// origin, zoomed. The node does not copy the bitmap: it keeps the addresses of the header and
// the bits inside the DIB's memory block and reads them at every draw, so the application may
// change the pixels (to animate them) and must keep the DIB alive while the node exists.
#pragma once

#include "scene/cnode.h"

struct cBitmap3D : cNode {
    static constexpr int typeNumber = 1002;

    cBitmap3D(HGLOBAL hDIB, float zoom, int reserved, GLenum format, GLenum type) : cNode(typeNumber) {
        set(hDIB, zoom, reserved, format, type);
    }
    void set(HGLOBAL hDIB, float newZoom, int newReserved, GLenum newFormat, GLenum newType);
    void draw() override;

    const BITMAPINFOHEADER *header = nullptr; // inside the DIB's block; null draws nothing
    const BYTE *bits = nullptr;
    float zoom = 1.0f;
    int reserved = 0;  // stored and never read
    GLenum format = 0; // as for glDrawPixels
    GLenum type = 0;
};
