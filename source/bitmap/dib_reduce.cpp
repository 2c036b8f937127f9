/*
 * Reduces 24-bit bitmaps to 1-bit black and white or to the fixed 16-colour 4-bit palette. Each
 * public function hands reduceTrueColour its palette, its messages and a lambda. reduceTrueColour
 * checks the source and allocates the result with header and palette. The lambda then maps each
 * pixel to an index through diffuseErrors and stores it with IndexRows.
 */
#include "bitmap/dib_reduce.h"

#include "bitmap/colour_rules.h"
#include "bitmap/dib_handle.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

// The 4-bit reduction's palette (blue, green, red): blue is the lowest index bit, green the
// second, red the third, at half intensity below 8 and full from 9 on; 8 is light grey.
constexpr RGBQUAD kFixedPalette16[16] = {
    {0, 0, 0, 0},       {128, 0, 0, 0},   {0, 128, 0, 0},   {128, 128, 0, 0},
    {0, 0, 128, 0},     {128, 0, 128, 0}, {0, 128, 128, 0}, {128, 128, 128, 0},
    {192, 192, 192, 0}, {255, 0, 0, 0},   {0, 255, 0, 0},   {255, 255, 0, 0},
    {0, 0, 255, 0},     {255, 0, 255, 0}, {0, 255, 255, 0}, {255, 255, 255, 0}};

// Index 0 is black and 1 white, the order in which _DIB24To1's threshold picks them.
constexpr RGBQUAD kBlackAndWhite[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};

struct ReductionTexts {
    // Each reduction passes its own set, so every error box names the function that failed.
    const char *noDib, *os2, *notTrueColour, *noMemory;
};

// Where a reduction writes its indices.
struct IndexRows {
    BYTE *bits;
    size_t stride;
    unsigned bitCount;
    void store(uint32_t x, uint32_t y, unsigned index) const {
        // y counts rows from the start of the pixel data; setPackedIndex places x within the row
        // at the given depth.
        setPackedIndex(bits + size_t(y) * stride, x, bitCount, index);
    }
};

// The checks of a reduction and its new bitmap of `bitCount` bits with `palette`; `reduce(pixels,
// rows)` fills the rows from the source's pixels, or gives false after a failure of its own.
template <class Reduce>
HGLOBAL reduceTrueColour(HGLOBAL hDIB, unsigned bitCount, const RGBQUAD *palette, uint32_t paletteEntries,
                         const ReductionTexts &texts, Reduce reduce) {
    LockedDib source(hDIB);
    if (!source.locked())
        return refuse(texts.noDib);
    // The raw fields are tested first so that each refusal gets its specific message; check() then
    // validates the whole block.
    if (source.fields().biSize != kDibHeaderBytes)
        return refuse(texts.os2);
    if (source.fields().biBitCount != 24)
        return refuse(texts.notTrueColour);
    if (!source.check())
        return refuse(texts.noDib);

    const DibLayout &layout = source.layout();
    // Example: width 10 takes 4 bytes a row at 1 bit (41 / 32 = 1 word) and 8 bytes at 4 bits.
    const uint64_t stride = dibStride(layout.width, bitCount);
    // Example: 4-bit, 10 × 3 pixels: 40 + 64 + 24 = 128 bytes.
    NewDib result(kDibHeaderBytes + 4 * paletteEntries + stride * layout.height);
    if (!result.allocated())
        return refuse(texts.noMemory);
    // Made after the allocation, so an out-of-memory refusal never shows the wait cursor; every
    // later return, failed or not, restores the arrow.
    WaitCursor waiting;
    const BITMAPINFOHEADER &from = *source.header();
    *result.header() =
        makeDibHeader(layout.width, layout.height, bitCount, stride * layout.height, from.biXPelsPerMeter,
                      from.biYPelsPerMeter, paletteEntries, paletteEntries);
    std::copy(palette, palette + paletteEntries, result.colors());
    // The rows start right after the paletteEntries table entries, where dibBitsOffset finds them
    // for the new header.
    const IndexRows rows{result.block() + kDibHeaderBytes + 4 * size_t(paletteEntries), size_t(stride),
                         bitCount};
    const TrueColourPixels pixels{source.bits(), layout.stride, layout.width, layout.height};
    // On false the NewDib destructor frees the result; reduce has already shown its own error box.
    if (!reduce(pixels, rows))
        return nullptr;
    return result.release();
}

} // namespace

HGLOBAL _DIB24To1(HGLOBAL hDIB) {
    static const ReductionTexts texts{"_DIB24To1: No DIB passed!", "_DIB24To1: No support for OS/2-Bitmaps!",
                                      "_DIB24To1: This is not a 24-Bit DIB!",
                                      "_DIB24To1: Not enough memory for DIB!"};
    return reduceTrueColour(
        hDIB, 1, kBlackAndWhite, 2, texts, [](const TrueColourPixels &pixels, const IndexRows &rows) {
            diffuseErrors(
                pixels,
                [](BYTE blue, BYTE green, BYTE red) { return greyOf(red, green, blue) > 127 ? 1u : 0u; },
                [](unsigned index) { return kBlackAndWhite[index]; },
                [&rows](uint32_t x, uint32_t y, unsigned index) { rows.store(x, y, index); });
            return true;
        });
}

HGLOBAL _DIB24To4(HGLOBAL hDIB) {
    static const ReductionTexts texts{"_DIB24To4: No DIB passed!", "_DIB24To4: No support for OS/2-Bitmaps!",
                                      "_DIB24To4: This is not a 24-Bit DIB!",
                                      "_DIB24to4: Not enough memory for DIB!"};
    return reduceTrueColour(
        hDIB, 4, kFixedPalette16, 16, texts, [](const TrueColourPixels &pixels, const IndexRows &rows) {
            // The nearest palette colour of every cell, so that no pixel needs a search.
            std::unique_ptr<uint32_t[]> cube(new (std::nothrow) uint32_t[kColourCells]);
            if (!cube) {
                // Shown here because a false return makes reduceTrueColour return null without a
                // message.
                showErrorBox("_DIB24To4: Not enough memory for color cube!");
                return false;
            }
            for (unsigned cell = 0; cell < kColourCells; ++cell) {
                const RGBQUAD corner = cellCorner(cell);
                // One search per cell, instead of one per pixel.
                cube[cell] =
                    nearestPaletteEntry(kFixedPalette16, 16, corner.rgbRed, corner.rgbGreen, corner.rgbBlue);
            }
            diffuseErrors(
                pixels,
                [&cube](BYTE blue, BYTE green, BYTE red) { return cube[colourCell(red, green, blue)]; },
                [](unsigned index) { return kFixedPalette16[index]; },
                [&rows](uint32_t x, uint32_t y, unsigned index) { rows.store(x, y, index); });
            return true;
        });
}
