// dibGray: a grey version of a bitmap. Palette bitmaps keep their pixels and get a grey table;
// 16-, 24- and 32-bit bitmaps become 8-bit bitmaps whose index is the grey value.
#include "bitmap/colour_rules.h"
#include "bitmap/dib_handle.h"

#include <Dizivava.h>

namespace {

HGLOBAL greyTable(HGLOBAL hDIB) {
    HGLOBAL copy = dibCopy(hDIB);
    if (!copy)
        return nullptr;
    LockedDib grey(copy);
    grey.check(); // a copy of a checked block
    RGBQUAD *table = reinterpret_cast<RGBQUAD *>(grey.block() + kDibHeaderBytes);
    for (uint32_t i = 0; i < grey.layout().colorCount; ++i) {
        const BYTE value = greyOf(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue);
        table[i].rgbRed = table[i].rgbGreen = table[i].rgbBlue = value;
    }
    return copy;
}

HGLOBAL greyIndices(const LockedDib &source) {
    const DibLayout &layout = source.layout();
    const uint64_t stride = dibStride(layout.width, 8);
    NewDib result(kDibHeaderBytes + 4 * 256 + stride * layout.height);
    if (!result.allocated())
        return refuse("dib24to8: Not enough memory for DIB!");
    *result.header() = makeDibHeader(layout.width, layout.height, 8, stride * layout.height, kDibPelsPerMeter,
                                     kDibPelsPerMeter, 256, 0);
    for (unsigned i = 0; i < 256; ++i)
        result.colors()[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
    BYTE *bits = result.block() + kDibHeaderBytes + 4 * 256;
    const ColourMasks masks = layout.bitCount == 24 ? ColourMasks{} : colourMasksOf(source);
    for (uint32_t y = 0; y < layout.height && layout.width > 0; ++y) {
        const BYTE *from = source.row(y);
        BYTE *to = bits + y * size_t(stride);
        for (uint32_t x = 0; x < layout.width; ++x) {
            if (layout.bitCount == 24) {
                const BYTE *pixel = from + 3 * size_t(x);
                to[x] = greyOf(pixel[2], pixel[1], pixel[0]);
            } else {
                const uint32_t pixel = packedPixel(from, x, layout.bitCount);
                to[x] = greyOf(maskedComponent(pixel, masks.red), maskedComponent(pixel, masks.green),
                               maskedComponent(pixel, masks.blue));
            }
        }
    }
    return result.release();
}

} // namespace

HGLOBAL dibGray(HGLOBAL hDIB) {
    LockedDib source(hDIB);
    if (!source.locked())
        return refuse("dibGray: No DIB passed!");
    if (source.fields().biSize != kDibHeaderBytes)
        return refuse("dibGray: No support for OS/2-Bitmaps!");
    const bool palette = source.fields().biBitCount < 16;
    if (palette ? source.fields().biCompression != BI_RGB : dibIsRle(source.fields().biCompression))
        return refuse("dibGray: No support for RLE-Bitmaps!");
    if (!source.check())
        return refuse("dibGray: No DIB passed!");
    return palette ? greyTable(hDIB) : greyIndices(source);
}
