// dibGray: a grey version of a bitmap. Palette bitmaps keep their pixels and get a grey table;
// 16-, 24- and 32-bit bitmaps become 8-bit bitmaps whose index is the grey value.
#include "bitmap/colour_rules.h"
#include "bitmap/dib_handle.h"
#include "bitmap/pixel_rows.h"

#include <Dizivava.h>

namespace {

// Copies the whole bitmap and greys its table in place, leaving the indices alone; a red entry
// 255, 0, 0 becomes 77 × 255 / 256 = 76 in all three channels.
HGLOBAL greyTable(HGLOBAL hDIB) {
    HGLOBAL copy = dibCopy(hDIB);
    if (!copy)
        return nullptr;
    LockedDib grey(copy);
    // Its result is not needed; the call fills in the layout whose colour count the loop uses.
    grey.check(); // a copy of a checked block
    // The table starts right after the fixed header, as for the uncompressed palette bitmaps that
    // reach here.
    RGBQUAD *table = reinterpret_cast<RGBQUAD *>(grey.block() + kDibHeaderBytes);
    for (uint32_t i = 0; i < grey.layout().colorCount; ++i) {
        const BYTE value = greyOf(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue);
        table[i].rgbRed = table[i].rgbGreen = table[i].rgbBlue = value;
    }
    return copy;
}

// Builds an 8-bit bitmap with table entry i = grey i, so each pixel's index is its grey value;
// resolution is the default, not the source's.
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
    const auto rowOut = [bits, stride](uint32_t y) { return bits + y * size_t(stride); };
    // A zero-width bitmap keeps its header and table and has no rows to convert.
    if (layout.width == 0)
        return result.release();
    const size_t width = layout.width;
    if (layout.bitCount == 24) {
        for (uint32_t y = 0; y < layout.height; ++y)
            greyRow24(source.row(y), rowOut(y), width);
        return result.release();
    }
    const ColourMasks masks = colourMasksOf(source);
    for (uint32_t y = 0; y < layout.height; ++y) {
        if (layout.bitCount == 16)
            greyRow16(source.row(y), rowOut(y), width, masks);
        else
            greyRow32(source.row(y), rowOut(y), width, masks);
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
    // Palette bitmaps refuse any compression; deeper ones refuse only RLE, so BI_BITFIELDS passes.
    const bool palette = source.fields().biBitCount < 16;
    if (palette ? source.fields().biCompression != BI_RGB : dibIsRle(source.fields().biCompression))
        return refuse("dibGray: No support for RLE-Bitmaps!");
    if (!source.check())
        return refuse("dibGray: No DIB passed!");
    // greyTable copies from the handle again rather than reusing this lock.
    return palette ? greyTable(hDIB) : greyIndices(source);
}
