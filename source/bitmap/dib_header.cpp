// The header values of a bitmap handle, and where a locked header's table and pixels lie.
#include "bitmap/dib_handle.h"

#include <Dizivava.h>

namespace {

// Runs `read` on the checked header of `hDIB`, or shows `failure` and gives 0.
template <class Read>
auto readHeader(HGLOBAL hDIB, const char *failure, Read read) -> decltype(read(nullptr)) {
    LockedDib dib(hDIB);
    if (!dib.locked() || !dib.check())
        return refuse<decltype(read(nullptr))>(failure);
    return read(dib.header());
}

} // namespace

LONG dibGetWidth(HGLOBAL hDIB) {
    return readHeader(hDIB, "dibGetWidth: No DIB passed!", [](BITMAPINFOHEADER *h) { return h->biWidth; });
}

LONG dibGetHeight(HGLOBAL hDIB) {
    return readHeader(hDIB, "dibGetHeight: No DIB passed!",
                      [](BITMAPINFOHEADER *h) { return h->biHeight < 0 ? -h->biHeight : h->biHeight; });
}

WORD dibGetBitPerPixel(HGLOBAL hDIB) {
    return readHeader(hDIB, "dibGetBitPerPixel: No DIB passed!",
                      [](BITMAPINFOHEADER *h) { return h->biBitCount; });
}

LONG dibGetXPelsPerMeter(HGLOBAL hDIB) {
    return readHeader(hDIB, "dibGetXPelsPerMeter: No DIB passed!",
                      [](BITMAPINFOHEADER *h) { return h->biXPelsPerMeter; });
}

LONG dibGetYPelsPerMeter(HGLOBAL hDIB) {
    return readHeader(hDIB, "dibGetYPelsPerMeter: No DIB passed!",
                      [](BITMAPINFOHEADER *h) { return h->biYPelsPerMeter; });
}

BOOL dibSetXPelsPerMeter(HGLOBAL hDIB, LONG value) {
    return readHeader(hDIB, "dibSetXPelsPerMeter: No DIB passed!", [value](BITMAPINFOHEADER *h) {
        h->biXPelsPerMeter = value;
        return BOOL(TRUE);
    });
}

BOOL dibSetYPelsPerMeter(HGLOBAL hDIB, LONG value) {
    return readHeader(hDIB, "dibSetYPelsPerMeter: No DIB passed!", [value](BITMAPINFOHEADER *h) {
        h->biYPelsPerMeter = value;
        return BOOL(TRUE);
    });
}

// A header pointer carries no size, so only a null one can be told from a readable one.
DWORD dibGetColorsInPalette(const BITMAPINFOHEADER *header) {
    return header ? dibColorCount(*header) : 0;
}

BYTE *dibGetBits(BITMAPINFOHEADER *header) {
    if (!header)
        return nullptr;
    return reinterpret_cast<BYTE *>(reinterpret_cast<uintptr_t>(header) + uintptr_t(dibBitsOffset(*header)));
}
