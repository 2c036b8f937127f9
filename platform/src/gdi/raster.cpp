/*
 * Pixel writing for drawing calls: mixPixel applies a ROP2 mix to 24-bit colours, hatchPattern
 * supplies the 8 × 8 hatch rows, and Painter writes into the DC's draw target. A Painter converts
 * DC coordinates to picture coordinates by adding the target's origin, clips against the target's
 * half-open clip rectangle, and sends each pixel through write, which mixes with the destination
 * unless storesOnly holds. drew_ records whether any call reached the picture, so the destructor
 * calls finishDrawing only after drawing.
 */
#include "gdi/raster.h"

#include <algorithm>

namespace dzhost {

// Both inputs are cut to 24 bits first, so every result has no bits above 0xFFFFFF; an unknown
// rop2 falls to the default and copies the pen.
uint32_t mixPixel(int rop2, uint32_t pen, uint32_t destination) {
    const uint32_t mask = 0xFFFFFF;
    uint32_t p = pen & mask, d = destination & mask;
    switch (rop2) {
    case R2_BLACK: return 0;
    case R2_NOTMERGEPEN: return ~(p | d) & mask;
    case R2_MASKNOTPEN: return ~p & d & mask;
    case R2_NOTCOPYPEN: return ~p & mask;
    case R2_MASKPENNOT: return p & ~d & mask;
    case R2_NOT: return ~d & mask;
    case R2_XORPEN: return p ^ d;
    case R2_NOTMASKPEN: return ~(p & d) & mask;
    case R2_MASKPEN: return p & d;
    case R2_NOTXORPEN: return ~(p ^ d) & mask;
    case R2_NOP: return d;
    case R2_MERGENOTPEN: return (~p | d) & mask;
    case R2_MERGEPENNOT: return (p | ~d) & mask;
    case R2_MERGEPEN: return p | d;
    case R2_WHITE: return mask;
    case R2_COPYPEN:
    default: return p;
    }
}

// The table is indexed by the HS_* value itself; any value above HS_DIAGCROSS gets the horizontal
// hatch.
const BYTE *hatchPattern(ULONG_PTR hatch) {
    static const BYTE patterns[6][8] = {
        {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}, // HS_HORIZONTAL
        {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08}, // HS_VERTICAL
        {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // HS_FDIAGONAL: top left to bottom right
        {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // HS_BDIAGONAL: bottom left to top right
        {0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08}, // HS_CROSS
        {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // HS_DIAGCROSS
    };
    return patterns[hatch <= HS_DIAGCROSS ? hatch : HS_HORIZONTAL];
}

namespace {

// Blocks of eight pixels are loops of a known length, which the compiler turns into vector
// stores (a plain loop or std::fill over a run of unknown length stays one store a pixel).
void fillPixels(uint32_t *pixels, size_t count, uint32_t value) {
    // The tail shorter than a block is written one pixel at a time: 19 pixels are two blocks of
    // eight and then three single stores.
    for (; count >= 8; count -= 8, pixels += 8)
        for (int i = 0; i < 8; ++i)
            pixels[i] = value;
    for (; count > 0; --count)
        *pixels++ = value;
}

} // namespace

// valid_ comes from drawTargetOf's result, which also fills target_.
Painter::Painter(const DeviceContext &dc) : dc_(dc) { valid_ = drawTargetOf(dc, target_); }

Painter::~Painter() {
    if (drew_)
        finishDrawing(target_);
}

// The rectangle is moved into picture coordinates, and the old clip is copied first because the
// intersection is written over target_.clip. An empty intersection leaves an all-zero clip, which
// plot and span then reject for every pixel.
void Painter::clipTo(const RECT &rect) {
    RECT picture = rect;
    OffsetRect(&picture, target_.origin.x, target_.origin.y);
    RECT clip = target_.clip;
    if (!IntersectRect(&target_.clip, &clip, &picture))
        target_.clip = RECT{};
}

// Whether a pixel written is the value itself, whatever was there: then nothing is read, which
// saves a cache miss a pixel when a line runs down a picture's columns.
bool Painter::storesOnly() const { return copy_ || dc_.state.rop2 == R2_COPYPEN; }

void Painter::write(uint32_t *pixel, uint32_t value) {
    // A pure store keeps only the 24 colour bits; a monochrome target converts every result
    // through monochromePixel.
    uint32_t result = storesOnly() ? (value & 0xFFFFFF) : mixPixel(dc_.state.rop2, value, *pixel);
    *pixel = target_.monochrome ? monochromePixel(result) : result;
}

void Painter::plot(int x, int y, uint32_t pixel) {
    x += target_.origin.x;
    y += target_.origin.y;
    if (!valid_ || x < target_.clip.left || x >= target_.clip.right || y < target_.clip.top || y >= target_.clip.bottom)
        return;
    write(target_.at(x, y), pixel);
    drew_ = true;
}

// Only y is checked before the row is taken; x0 … x1 is clamped to the clip. With origin 0, x0 =
// -5, x1 = 10 and clip columns 0 … 7, pixels 0 … 7 are written.
void Painter::span(int x0, int x1, int y, uint32_t pixel) {
    y += target_.origin.y;
    if (!valid_ || y < target_.clip.top || y >= target_.clip.bottom)
        return;
    int left = std::max<int>(x0 + target_.origin.x, target_.clip.left);
    int right = std::min<int>(x1 + target_.origin.x, target_.clip.right);
    if (left >= right)
        return;
    uint32_t *row = target_.at(0, y);
    // The block fill is only for stores to a colour target, because a monochrome pixel needs
    // converting one at a time.
    if (storesOnly() && !target_.monochrome) {
        fillPixels(row + left, static_cast<size_t>(right - left), pixel & 0xFFFFFF);
    } else {
        for (int x = left; x < right; ++x)
            write(row + x, pixel);
    }
    drew_ = true;
}

void Painter::brushSpan(int x0, int x1, int y, const BrushObject &brush) {
    const LOGBRUSH &logical = brush.logical;
    if (logical.lbStyle == BS_NULL)
        return;
    uint32_t color = pixelFromColor(logical.lbColor);
    // Styles other than BS_NULL and BS_HATCHED are drawn solid in the brush colour.
    if (logical.lbStyle != BS_HATCHED) {
        span(x0, x1, y, color);
        return;
    }
    int pictureY = y + target_.origin.y;
    if (!valid_ || pictureY < target_.clip.top || pictureY >= target_.clip.bottom)
        return;
    // The hatch row and bit come from picture coordinates, not DC ones, so hatches line up across
    // calls. For picture x = 10, the bit tested is 0x80 >> 2 = 0x20.
    BYTE row = hatchPattern(logical.lbHatch)[pictureY & 7];
    bool opaque = dc_.state.bkMode == OPAQUE;
    uint32_t background = pixelFromColor(dc_.state.bkColor);
    int left = std::max<int>(x0 + target_.origin.x, target_.clip.left);
    int right = std::min<int>(x1 + target_.origin.x, target_.clip.right);
    uint32_t *pixels = target_.at(0, pictureY);
    for (int x = left; x < right; ++x) {
        bool line = row & (0x80 >> (x & 7));
        if (line)
            write(pixels + x, color);
        else if (opaque)
            write(pixels + x, background);
    }
    // drew_ is set for any non-empty clipped range, even when a transparent background leaves
    // every pixel in that range unwritten.
    drew_ = drew_ || left < right;
}

} // namespace dzhost
