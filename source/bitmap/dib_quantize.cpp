// Colour reduction of 24-bit bitmaps to 8-bit palette bitmaps: dibReduceColors, by median cut or
// by popularity, with or without error diffusion, and dib24To8, which chooses between it and the
// grey conversion.
//
// Colours are counted on the 15-bit grid of colour cells (5 bits a channel). After the palette
// is chosen the same 32768 counters become the inverse colour map, each holding the palette
// index nearest to its cell's corner, so a pixel costs one look-up.
#include "bitmap/colour_rules.h"
#include "bitmap/dib_handle.h"
#include "bitmap/median_cut.h"

#include <Dizivava.h>

#include <memory>
#include <new>

namespace {

constexpr UINT kErrorDiffusion = 1;
constexpr UINT kMedianCut = 2;

// For each entry in turn, the cell with the largest count (the lowest cell among equals) gives its
// corner colour; the cell then counts 1, so that it stays present for the inverse map.
void choosePopular(uint32_t *histogram, RGBQUAD *palette, unsigned colours) {
    for (unsigned entry = 0; entry < colours; ++entry) {
        unsigned best = 0;
        for (unsigned cell = 1; cell < kColourCells; ++cell)
            if (histogram[cell] > histogram[best])
                best = cell;
        palette[entry] = cellCorner(best);
        histogram[best] = 1;
    }
}

// Replaces every counter by the palette index nearest to its cell's corner; cells without pixels
// are skipped unless `allCells` (diffused colours may fall into any cell).
void buildInverseMap(uint32_t *histogram, const RGBQUAD *palette, unsigned colours, bool allCells) {
    for (unsigned cell = 0; cell < kColourCells; ++cell) {
        if (!allCells && histogram[cell] == 0)
            continue;
        const RGBQUAD corner = cellCorner(cell);
        histogram[cell] =
            nearestPaletteEntry(palette, colours, corner.rgbRed, corner.rgbGreen, corner.rgbBlue);
    }
}

} // namespace

HGLOBAL dibReduceColors(HGLOBAL hDIB, UINT uBPP, UINT flags) {
    LockedDib source(hDIB);
    if (!source.locked())
        return refuse("dibReduceColors: No DIB passed!");
    if (uBPP > 8)
        return refuse("dibReduceColors: uBPP > 8!");
    const BITMAPINFOHEADER &fields = source.fields();
    if (fields.biSize != kDibHeaderBytes)
        return refuse("dibReduceColors: No support for OS/2-Bitmaps!");
    if (fields.biCompression != BI_RGB)
        return refuse("dibReduceColors: No support for RLE-Bitmaps!");
    if (fields.biBitCount != 24)
        return refuse("dibReduceColors: Bitmap is already reduced!");
    if (!source.check())
        return refuse("dibReduceColors: No DIB passed!");

    // The diffusion changes the pixels it works on: it works on a copy.
    const bool diffuse = flags & kErrorDiffusion;
    std::unique_ptr<void, decltype(&GlobalFree)> copy(nullptr, &GlobalFree);
    if (diffuse) {
        copy.reset(dibCopy(hDIB));
        if (!copy)
            return nullptr;
    }
    LockedDib work(diffuse ? copy.get() : hDIB);
    work.check(); // the source, or a copy of it

    const DibLayout &layout = work.layout();
    const TrueColourPixels pixels{work.bits(), layout.stride, layout.width, layout.height};
    std::unique_ptr<uint32_t[]> histogram(new (std::nothrow) uint32_t[kColourCells]());
    const uint64_t stride = dibStride(layout.width, 8);
    NewDib result(kDibHeaderBytes + 4 * 256 + stride * layout.height);
    if (!histogram || !result.allocated()) {
        showArrowCursor();
        return refuse("dibReduceColors: Not enough memory for DIB!");
    }
    // Rows without pixels need no visit (a bitmap of width 0 may have any height).
    const uint32_t rows = layout.width > 0 ? layout.height : 0;
    for (uint32_t y = 0; y < rows; ++y)
        for (uint32_t x = 0; x < layout.width; ++x) {
            const BYTE *pixel = pixels.at(x, y);
            ++histogram[colourCell(pixel[2], pixel[1], pixel[0])];
        }

    *result.header() = makeDibHeader(layout.width, layout.height, 8, stride * layout.height, kDibPelsPerMeter,
                                     kDibPelsPerMeter, 256, 0);
    RGBQUAD *palette = result.colors();
    const unsigned colours = 1u << uBPP;
    if (flags & kMedianCut) {
        MedianCutPalette cut{palette};
        MedianCut(histogram.get(), cut, CellBox{{0, 0, 0}, {31, 31, 31}}, colours,
                  uint64_t(layout.width) * layout.height);
    } else {
        choosePopular(histogram.get(), palette, colours);
    }
    buildInverseMap(histogram.get(), palette, colours, diffuse);

    BYTE *bits = result.block() + kDibHeaderBytes + 4 * 256;
    const uint32_t *inverse = histogram.get();
    if (diffuse) {
        diffuseErrors(
            pixels,
            [inverse](BYTE blue, BYTE green, BYTE red) { return inverse[colourCell(red, green, blue)]; },
            [palette](unsigned index) { return palette[index]; },
            [bits, stride](uint32_t x, uint32_t y, unsigned index) {
                bits[y * size_t(stride) + x] = BYTE(index);
            });
    } else {
        for (uint32_t y = 0; y < rows; ++y)
            for (uint32_t x = 0; x < layout.width; ++x) {
                const BYTE *pixel = pixels.at(x, y);
                bits[y * size_t(stride) + x] = BYTE(inverse[colourCell(pixel[2], pixel[1], pixel[0])]);
            }
    }
    showArrowCursor();
    return result.release();
}

HGLOBAL dib24To8(HGLOBAL hDIB, BOOL grey) {
    {
        LockedDib source(hDIB);
        if (!source.locked())
            return refuse("dib24to8: No DIB passed!");
        if (source.fields().biBitCount != 24)
            return refuse("dib24to8: Not a 24-Bit-DIB!");
        if (!source.check())
            return refuse("dib24to8: No DIB passed!");
    }
    return grey ? dibGray(hDIB) : dibReduceColors(hDIB, 8, kErrorDiffusion | kMedianCut);
}
