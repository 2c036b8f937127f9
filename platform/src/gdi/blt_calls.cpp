// BitBlt and StretchBlt: transfers from one DC's picture to another's (or within one).
#include "gdi/blt.h"
#include "gdi/rop3.h"

using namespace dzhost;

namespace {

// BitBlt copies pixel for pixel whatever the stretch mode; StretchBlt samples with the DC's.
BOOL transferBetween(HDC destinationHandle, const TransferRect &to, HDC sourceHandle, TransferRect from,
                     DWORD rop, bool stretching) {
    auto destination = findDC(destinationHandle);
    if (!destination)
        return FALSE;
    int stretchMode = stretching ? destination->state.stretchMode : COLORONCOLOR;
    if (!rop3UsesSource(rop3Table(rop)))
        return transferPixels(*destination, to, nullptr, from, rop, stretchMode);
    auto sourceDC = findDC(sourceHandle); // holds the source picture while it is read
    DrawTarget picture;
    if (!sourceDC || !drawTargetOf(*sourceDC, picture))
        return FALSE;
    TransferSource source;
    source.pixels = picture.pixels;
    source.stride = picture.width;
    source.readable = picture.clip; // a window DC reads its client area of what the window shows
    source.colors = picture.monochrome ? SourceColors::Monochrome : SourceColors::Device;
    source.background = pixelFromColor(sourceDC->state.bkColor);
    from.x += picture.origin.x;
    from.y += picture.origin.y;
    return transferPixels(*destination, to, &source, from, rop, stretchMode);
}

} // namespace

BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int xSource, int ySource,
            DWORD rop) {
    return transferBetween(destination, TransferRect{x, y, width, height}, source,
                           TransferRect{xSource, ySource, width, height}, rop, false);
}

BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                int sourceWidth, int sourceHeight, DWORD rop) {
    return transferBetween(destination, TransferRect{x, y, width, height}, source,
                           TransferRect{xSource, ySource, sourceWidth, sourceHeight}, rop, true);
}
