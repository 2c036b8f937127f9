// SetDIBitsToDevice and StretchDIBits: DIBs drawn on a DC through the raster transfer.
//
// A source rectangle is in the DIB's own coordinates: for a bottom-up DIB (x, y) counts from its
// bottom-left pixel and the rectangle reaches up, for a top-down one from its top-left pixel.
// Pixels the DIB does not give (rows outside the band, RLE pixels not reached) leave the
// destination as it was.
#include "gdi/blt.h"
#include "gdi/dib_format.h"
#include "gdi/rop3.h"

#include <algorithm>
#include <climits>

using namespace dzhost;

namespace {

bool formatFor(const DeviceContext &dc, const BITMAPINFO *info, UINT usage, DibFormat &format) {
    const PaletteObject &palette = dc.state.palette ? *dc.state.palette : *defaultPalette();
    return info && readDibFormat(*info, usage, palette, format);
}

// A rectangle of the DIB's own coordinates in top-down ones (the extents keep their signs).
TransferRect topDownRect(const DibFormat &format, long long x, long long y, long long width,
                         long long height) {
    if (format.topDown)
        return TransferRect{x, y, width, height};
    return TransferRect{x, format.height - y - height, width, height};
}

// Decoded pixels as a transfer source; `from` moves into the window's coordinates.
TransferSource sourceOf(const DibPixels &pixels, TransferRect &from) {
    TransferSource source;
    source.pixels = pixels.pixels.data();
    source.stride = pixels.window.right - pixels.window.left;
    source.readable =
        RECT{0, 0, pixels.window.right - pixels.window.left, pixels.window.bottom - pixels.window.top};
    source.written = pixels.written.data();
    source.colors = SourceColors::Independent;
    from.x -= pixels.window.left;
    from.y -= pixels.window.top;
    return source;
}

} // namespace

int SetDIBitsToDevice(HDC handle, int x, int y, DWORD width, DWORD height, int xSource, int ySource,
                      UINT startScan, UINT scanLines, const void *bits, const BITMAPINFO *info, UINT usage) {
    auto dc = findDC(handle);
    DibFormat format;
    DrawTarget target;
    if (!dc || !bits || !formatFor(*dc, info, usage, format) || !drawTargetOf(*dc, target))
        return 0;
    const long long lines = std::min<long long>(scanLines, static_cast<long long>(format.height) - startScan);
    if (lines <= 0)
        return 0;
    const long long w = std::min<long long>(width, INT_MAX);
    const long long h = std::min<long long>(height, INT_MAX);
    TransferRect to{x, y, w, h};
    TransferRect from = topDownRect(format, xSource, ySource, w, h);
    // Only what can land inside the clip is decoded.
    const long long toLeft = x + target.origin.x, toTop = y + target.origin.y;
    RECT window = dibWindow(format, from.x + std::max(0LL, target.clip.left - toLeft),
                            from.y + std::max(0LL, target.clip.top - toTop),
                            from.x + std::min(w, target.clip.right - toLeft),
                            from.y + std::min(h, target.clip.bottom - toTop));
    DibPixels pixels;
    if (!decodeDib(format, static_cast<const BYTE *>(bits), DibBand{startScan, lines}, window, pixels))
        return static_cast<int>(lines);
    TransferSource source = sourceOf(pixels, from);
    transferPixels(*dc, to, &source, from, SRCCOPY, COLORONCOLOR);
    return static_cast<int>(lines);
}

int StretchDIBits(HDC handle, int x, int y, int width, int height, int xSource, int ySource, int sourceWidth,
                  int sourceHeight, const void *bits, const BITMAPINFO *info, UINT usage, DWORD rop) {
    auto dc = findDC(handle);
    DibFormat format;
    if (!dc || !bits || !formatFor(*dc, info, usage, format))
        return 0;
    TransferRect to{x, y, width, height};
    TransferRect from = topDownRect(format, xSource, ySource, sourceWidth, sourceHeight);
    RECT window =
        dibWindow(format, std::min(from.x, from.x + from.width), std::min(from.y, from.y + from.height),
                  std::max(from.x, from.x + from.width), std::max(from.y, from.y + from.height));
    const int lines = window.bottom - window.top; // of the source rectangle inside the DIB
    if (!rop3UsesSource(rop3Table(rop)))
        return transferPixels(*dc, to, nullptr, from, rop, dc->state.stretchMode) ? lines : 0;
    DibPixels pixels;
    if (!decodeDib(format, static_cast<const BYTE *>(bits), DibBand{0, format.height}, window, pixels))
        return 0; // nothing of the source rectangle lies in the DIB
    TransferSource source = sourceOf(pixels, from);
    return transferPixels(*dc, to, &source, from, rop, dc->state.stretchMode) ? lines : 0;
}
