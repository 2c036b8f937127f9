// Drawing bitmaps on a device context: bitmap handles (dibDraw, dibStretch) and device bitmaps
// (dibDrawDDB, dibStretchDDB), each with an optional palette realised for the drawing.
#include "bitmap/dib_handle.h"
#include "bitmap/palette_selection.h"

#include <Dizivava.h>

namespace {

// The locked, checked bitmap `hDIB` handed to `draw` with its palette selected; 0 after the
// message "dibDraw: No DIB passed!" (dibStretch shows it too).
template <class Draw> BOOL drawDib(HDC hdc, HGLOBAL hDIB, HPALETTE hPal, Draw draw) {
    LockedDib dib(hDIB);
    if (!dib.locked() || !dib.check())
        return refuse<BOOL>("dibDraw: No DIB passed!");
    PaletteSelection selection(hdc, hPal);
    draw(dib, reinterpret_cast<const BITMAPINFO *>(dib.header()));
    return TRUE;
}

// `hBitmap` selected into a memory DC compatible with `hdc`, handed to `copy` with its size.
template <class Copy>
BOOL drawDdb(HDC hdc, HBITMAP hBitmap, HPALETTE hPal, const char *noBitmap, const char *noMemoryDc,
             Copy copy) {
    if (!hBitmap)
        return refuse<BOOL>(noBitmap);
    HDC memoryDc = CreateCompatibleDC(hdc);
    if (!memoryDc)
        return refuse<BOOL>(noMemoryDc);
    {
        PaletteSelection onTarget(hdc, hPal);
        PaletteSelection onMemory(memoryDc, hPal);
        BITMAP bitmap{};
        GetObjectA(hBitmap, sizeof bitmap, &bitmap);
        HGDIOBJ previous = SelectObject(memoryDc, hBitmap);
        copy(memoryDc, bitmap);
        if (previous)
            SelectObject(memoryDc, previous);
    }
    DeleteDC(memoryDc);
    return TRUE;
}

} // namespace

BOOL dibDraw(HDC hdc, HGLOBAL hDIB, HPALETTE hPal, int x, int y) {
    return drawDib(hdc, hDIB, hPal, [&](const LockedDib &dib, const BITMAPINFO *info) {
        const DibLayout &layout = dib.layout();
        SetDIBitsToDevice(hdc, x, y, layout.width, layout.height, 0, 0, 0, layout.height, dib.bits(), info,
                          DIB_RGB_COLORS);
    });
}

BOOL dibStretch(HDC hdc, HGLOBAL hDIB, HPALETTE hPal, int x, int y, int width, int height) {
    return drawDib(hdc, hDIB, hPal, [&](const LockedDib &dib, const BITMAPINFO *info) {
        const DibLayout &layout = dib.layout();
        SetStretchBltMode(hdc, COLORONCOLOR);
        StretchDIBits(hdc, x, y, width, height, 0, 0, int(layout.width), int(layout.height), dib.bits(), info,
                      DIB_RGB_COLORS, SRCCOPY);
    });
}

BOOL dibDrawDDB(HDC hdc, HBITMAP hBitmap, HPALETTE hPal, int x, int y) {
    return drawDdb(hdc, hBitmap, hPal, "dibDrawDDB: No DDB passed!", "dibDrawDDB: No memory device contect!",
                   [&](HDC memoryDc, const BITMAP &bitmap) {
                       BitBlt(hdc, x, y, bitmap.bmWidth, bitmap.bmHeight, memoryDc, 0, 0, SRCCOPY);
                   });
}

BOOL dibStretchDDB(HDC hdc, HBITMAP hBitmap, HPALETTE hPal, int x, int y, int width, int height) {
    return drawDdb(hdc, hBitmap, hPal, "dibStretchDDB: No DDB!", "dibStretchDDB: No memory device context!",
                   [&](HDC memoryDc, const BITMAP &bitmap) {
                       SetStretchBltMode(hdc, COLORONCOLOR);
                       StretchBlt(hdc, x, y, width, height, memoryDc, 0, 0, bitmap.bmWidth, bitmap.bmHeight,
                                  SRCCOPY);
                   });
}
