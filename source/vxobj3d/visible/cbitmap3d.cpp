/*
 * Keeps the addresses of a DIB's header and pixels and draws them with glDrawPixels at the raster
 * position of the local origin, scaled by the zoom.
 */
#include "vxobj3d/visible/cbitmap3d.h"

#include "bitmap/bitmap_node_checks.h"
#include "scene/node_frame.h"

void cBitmap3D::set(HGLOBAL hDIB, float newZoom, int newReserved, GLenum newFormat, GLenum newType) {
    checkNodeBitmap(hDIB, __FILE__, __LINE__);
    // A null handle gives a null header and null bits, so draw returns at once.
    auto *locked = static_cast<BITMAPINFOHEADER *>(hDIB != nullptr ? GlobalLock(hDIB) : nullptr);
    header = locked;
    bits = dibGetBits(locked);
    zoom = newZoom;
    reserved = newReserved;
    format = newFormat;
    type = newType;
    // Only a block that was actually locked is unlocked.
    if (locked != nullptr) {
        GlobalUnlock(hDIB);
    }
}

void cBitmap3D::draw() {
    if (header == nullptr || bits == nullptr) {
        return;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4); // DIB rows are padded to 4 bytes
    // The same factor is used on both axes: a zoom of 2 draws each pixel as a 2 × 2 block.
    glPixelZoom(zoom, zoom);
    glRasterPos3f(0.0f, 0.0f, 0.0f);
    // DIB rows are stored bottom-up, the order glDrawPixels takes them in.
    glDrawPixels(header->biWidth, header->biHeight, format, type, bits);
}

extern "C" cNode *snBitmap(cNode *Node, HGLOBAL hDIB, float zoom, int reserved, GLenum format, GLenum type) {
    return createOrModify<cBitmap3D>("snBitmap", Node, hDIB, zoom, reserved, format, type);
}
