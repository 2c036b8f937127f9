// Expansions to a deeper format: dib1To4, dib4To8, dib8To24, dib16To24, dib32To24. Each makes a
// new bitmap and leaves the given one as it is.
#include "bitmap/colour_rules.h"
#include "bitmap/dib_handle.h"
#include "bitmap/pixel_rows.h"

#include <Dizivava.h>

#include <array>
#include <cstring>

namespace {

// The failure texts of one expansion, in the order its checks run.
struct ExpansionTexts {
    const char *noDib, *os2, *wrongDepth, *compressed, *noMemory;
};

// Runs the checks of an expansion from `fromBits` to `toBits` bits and, when they pass, makes
// the new bitmap (table of `tableEntries`, rows of the new depth); `rowConverter(source)` gives
// the function that converts one row. `refusesCompression` tells which compressions the
// expansion refuses (after the depth check).
template <class RefusesCompression, class RowConverter>
HGLOBAL expand(HGLOBAL hDIB, unsigned fromBits, unsigned toBits, uint32_t tableEntries,
               const ExpansionTexts &texts, RefusesCompression refusesCompression,
               RowConverter rowConverter) {
    LockedDib source(hDIB);
    if (!source.locked())
        return refuse(texts.noDib);
    const BITMAPINFOHEADER &fields = source.fields();
    if (fields.biSize != kDibHeaderBytes)
        return refuse(texts.os2);
    if (fields.biBitCount != fromBits)
        return refuse(texts.wrongDepth);
    if (texts.compressed && refusesCompression(fields.biCompression))
        return refuse(texts.compressed);
    if (!source.check())
        return refuse(texts.noDib);

    const DibLayout &layout = source.layout();
    const uint64_t stride = dibStride(layout.width, toBits);
    NewDib result(kDibHeaderBytes + 4 * uint64_t(tableEntries) + stride * layout.height);
    if (!result.allocated())
        return refuse(texts.noMemory);
    WaitCursor waiting;
    const BITMAPINFOHEADER &from = *source.header();
    *result.header() =
        makeDibHeader(layout.width, layout.height, toBits, stride * layout.height, from.biXPelsPerMeter,
                      from.biYPelsPerMeter, tableEntries, tableEntries ? layout.colorCount : 0);
    // Deeper tables start with the source's entries; the rest stay black.
    if (tableEntries)
        std::memcpy(result.colors(), source.colors(), 4 * size_t(layout.colorCount));
    BYTE *bits = result.block() + kDibHeaderBytes + 4 * size_t(tableEntries);
    if (layout.width == 0)
        return result.release();
    const auto convert = rowConverter(source);
    for (uint32_t y = 0; y < layout.height; ++y)
        convert(source.row(y), bits + y * size_t(stride));
    return result.release();
}

bool anyCompression(DWORD compression) {
    return compression != BI_RGB;
}

// 16- or 32-bit pixels split by their masks into blue, green and red bytes.
template <unsigned FromBits> HGLOBAL expandMasked(HGLOBAL hDIB, const ExpansionTexts &texts) {
    return expand(hDIB, FromBits, 24, 0, texts, dibIsRle, [](const LockedDib &dib) {
        return [width = dib.layout().width, masks = colourMasksOf(dib)](const BYTE *from, BYTE *to) {
            if constexpr (FromBits == 16)
                expandRow16(from, to, width, masks);
            else
                expandRow32(from, to, width, masks);
        };
    });
}

} // namespace

HGLOBAL dib1To4(HGLOBAL hDIB) {
    static const ExpansionTexts texts{"dib1To4: No DIB passed!", "dib1To4: No support for OS/2-Bitmaps!",
                                      "dib1To4: This is not a 1-Bit-DIB!", nullptr,
                                      "dib1To4: Not enough memory for DIB!"};
    return expand(hDIB, 1, 4, 16, texts, anyCompression, [](const LockedDib &dib) {
        return [bytes = (size_t(dib.layout().width) + 7) / 8](const BYTE *from, BYTE *to) {
            // Each source byte (pixels in bits 7 … 0) gives four bytes of two pixels.
            for (size_t i = 0; i < bytes; ++i)
                for (int pair = 0; pair < 4; ++pair) {
                    const unsigned bits = from[i] >> (6 - 2 * pair);
                    to[4 * i + pair] = BYTE((bits >> 1 & 1) << 4 | (bits & 1));
                }
        };
    });
}

HGLOBAL dib4To8(HGLOBAL hDIB) {
    static const ExpansionTexts texts{"dib4To8: No DIB passed!", "dib4To8: No support for OS/2-Bitmaps!",
                                      "dib4To8: This is not a 4-Bit-DIB!", "dib4To8: This is not a RLE-DIB!",
                                      "dib4To8: Not enough memory for DIB!"};
    return expand(hDIB, 4, 8, 256, texts, anyCompression, [](const LockedDib &dib) {
        return [bytes = (size_t(dib.layout().width) + 1) / 2](const BYTE *from, BYTE *to) {
            for (size_t i = 0; i < bytes; ++i) {
                to[2 * i] = from[i] >> 4;
                to[2 * i + 1] = from[i] & 0x0F;
            }
        };
    });
}

HGLOBAL dib8To24(HGLOBAL hDIB) {
    static const ExpansionTexts texts{"dib8To24: No DIB passed!", "dib8To24: No support for OS/2-Bitmaps!",
                                      "dib8To24: This is not a 8-Bit-DIB!", "dib8To24: This is a RLE-DIB!",
                                      "dib8To24: Not enough memory for DIB!"};
    return expand(hDIB, 8, 24, 0, texts, anyCompression, [](const LockedDib &dib) {
        // Indices past the colour table give black.
        std::array<RGBQUAD, 256> table{};
        std::memcpy(table.data(), dib.colors(), 4 * size_t(dib.layout().colorCount));
        return [table, width = dib.layout().width](const BYTE *from, BYTE *to) {
            const size_t pixels = width;
            for (size_t x = 0; x < pixels; ++x) {
                const RGBQUAD &colour = table[from[x]];
                to[3 * x] = colour.rgbBlue;
                to[3 * x + 1] = colour.rgbGreen;
                to[3 * x + 2] = colour.rgbRed;
            }
        };
    });
}

HGLOBAL dib16To24(HGLOBAL hDIB) {
    static const ExpansionTexts texts{"dib16To24: No DIB passed!", "dib16To24: No support for OS/2-Bitmaps!",
                                      "dib16To24: This is not 16-Bit-DIB!", "dib16To24: This is a RLE-DIB!",
                                      "dib16To24: Not enough memory for DIB!"};
    return expandMasked<16>(hDIB, texts);
}

HGLOBAL dib32To24(HGLOBAL hDIB) {
    static const ExpansionTexts texts{"dib32To24: No DIB passed!", "dib32To24: No support for OS/2-Bitmaps!",
                                      "dib32To24: This is not a 32-Bit-DIB!", "dib32To24: This is a RLE-DIB!",
                                      "dib32To24: Not enough memory for DIB!"};
    return expandMasked<32>(hDIB, texts);
}
