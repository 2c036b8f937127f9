// Size-changing operations on uncompressed bitmaps of any depth: dibCrop cuts out a rectangle,
// dibSmallSize halves both sides by point sampling. Both count rows in memory order (from the
// first stored row) and mark their result bottom-up.
#include "bitmap/dib_handle.h"

#include <Dizivava.h>

#include <algorithm>
#include <cstring>

namespace {

// A new block for `width` × `height` pixels of the source's depth and compression, with the
// source's colour table (and masks) copied; its header is left to the caller.
struct ResizedDib {
    // Sized as the source's header, table and masks (bitsOffset) plus stride × height for the new
    // size.
    NewDib block;
    size_t stride;
    BYTE *bits;

    // Copies everything between the header and the pixels. The result's pixels therefore sit at
    // the source's bitsOffset, provided the caller's header keeps colorCount and compression, as
    // dibCrop and dibSmallSize do.
    ResizedDib(const LockedDib &source, uint32_t width, uint32_t height)
        : block(source.layout().bitsOffset + dibStride(width, source.layout().bitCount) * height),
          stride(size_t(dibStride(width, source.layout().bitCount))),
          bits(block.allocated() ? block.block() + source.layout().bitsOffset : nullptr) {
        // When the allocation fails, bits is null; callers test block.allocated() before using
        // row().
        if (block.allocated())
            std::memcpy(block.block() + kDibHeaderBytes, source.block() + kDibHeaderBytes,
                        source.layout().bitsOffset - kDibHeaderBytes);
    }
    BYTE *row(uint32_t y) const { return bits + size_t(y) * stride; }
};

// Byte `i` of a source row of `stride` bytes; bytes past the row count as 0.
BYTE rowByte(const BYTE *row, size_t stride, size_t i) {
    // Shifted 1- and 4-bit copies read one byte beyond the last one they need; at the row end that
    // byte counts as 0.
    return i < stride ? row[i] : 0;
}

void cropRow(const BYTE *from, size_t fromStride, BYTE *to, unsigned bitCount, uint32_t x, uint32_t width) {
    switch (bitCount) {
    case 1: {
        const size_t first = x / 8;
        const unsigned shift = x % 8;
        for (size_t i = 0; i < (size_t(width) + 7) / 8; ++i) {
            const unsigned pair = unsigned(rowByte(from, fromStride, first + i)) << 8 |
                                  rowByte(from, fromStride, first + i + 1);
            // Example x = 3: shift 3, and output byte i takes source pixels 3 + 8i to 10 + 8i from
            // the two bytes in pair.
            to[i] = BYTE((pair << shift) >> 8);
        }
        break;
    }
    case 4: {
        const size_t first = x / 2;
        const size_t bytes = (size_t(width) + 1) / 2;
        // An even x keeps the nibbles aligned, so whole bytes are copied, clipped to the source
        // row; e.g. x = 4 starts at byte 2.
        if (x % 2 == 0) {
            std::memcpy(to, from + first, std::min(bytes, fromStride - first));
            break;
        }
        // Odd x: each output byte joins the low nibble of one byte with the high nibble of the
        // next; for x = 3, pixels 3 and 4 come from bytes 1 and 2.
        for (size_t i = 0; i < bytes; ++i)
            to[i] = BYTE((rowByte(from, fromStride, first + i) & 0x0F) << 4 |
                         rowByte(from, fromStride, first + i + 1) >> 4);
        break;
    }
    default: {
        // Depths of 8 bits and more are whole bytes a pixel; e.g. 24-bit with x = 5 starts at byte
        // 15.
        const size_t pixelBytes = bitCount / 8;
        std::memcpy(to, from + size_t(x) * pixelBytes, size_t(width) * pixelBytes);
        break;
    }
    }
}

// Pixels 0, 2, 4 … of a source row as pixels 0, 1, 2 … of `to`.
void halveRow(const BYTE *from, BYTE *to, unsigned bitCount, uint32_t width) {
    switch (bitCount) {
    case 1:
        for (uint32_t i = 0; i < width; ++i) {
            const uint32_t pixel = 2 * i;
            // Bit 7 is the leftmost pixel. Only set bits are ORed in, which relies on NewDib's
            // zero-initialised block.
            if (from[pixel / 8] >> (7 - pixel % 8) & 1)
                to[i / 8] |= BYTE(0x80 >> (i % 8));
        }
        break;
    case 4:
        for (uint32_t i = 0; i < width; ++i) {
            // Byte i holds pixels 2i (high nibble) and 2i + 1, so its high nibble is source pixel
            // 2i.
            const BYTE value = from[i] >> 4;
            to[i / 2] |= BYTE(i % 2 == 0 ? value << 4 : value);
        }
        break;
    default: {
        const size_t pixelBytes = bitCount / 8;
        for (uint32_t i = 0; i < width; ++i)
            std::memcpy(to + i * pixelBytes, from + 2 * i * pixelBytes, pixelBytes);
        break;
    }
    }
}

} // namespace

HGLOBAL dibCrop(HGLOBAL hDIB, DWORD x, DWORD y, DWORD width, DWORD height) {
    LockedDib source(hDIB);
    if (!source.locked())
        return refuse("dibCrop: No DIB passed!");
    if (source.fields().biSize != kDibHeaderBytes)
        return refuse("dibCrop: No support for OS/2-Bitmaps!");
    if (dibIsRle(source.fields().biCompression))
        return refuse("dibCrop: No support for RLE-Bitmaps!");
    if (!source.check())
        return refuse("dibCrop: No DIB passed!");
    // The rectangle is clipped to the bitmap; nothing left of it is no bitmap.
    const DibLayout &layout = source.layout();
    // Refuses a start outside the bitmap or an empty size, so a 0 × 0 source is always refused.
    if (x >= layout.width || y >= layout.height || width == 0 || height == 0)
        return refuse("dibCrop: No DIB passed!");
    // The tests above keep layout.width - x from underflowing. Example: width 10, x = 7 and a
    // requested width of 5 give 3.
    width = std::min(width, layout.width - x);
    height = std::min(height, layout.height - y);

    ResizedDib result(source, width, height);
    if (!result.block.allocated())
        return refuse("dibCrop: Not enough memory for DIB!");
    *result.block.header() = makeDibHeader(width, height, layout.bitCount, result.stride * height,
                                           kDibPelsPerMeter, kDibPelsPerMeter, layout.colorCount, 0);
    // Copied so that a BI_BITFIELDS result still marks the masks ResizedDib copied.
    result.block.header()->biCompression = source.header()->biCompression;
    for (uint32_t row = 0; row < height; ++row)
        cropRow(source.row(y + row), layout.stride, result.row(row), layout.bitCount, x, width);
    return result.block.release();
}

HGLOBAL dibSmallSize(HGLOBAL hDIB) {
    LockedDib source(hDIB);
    if (!source.locked())
        return refuse("dibSmallSize: No DIB passed!");
    if (source.fields().biSize != kDibHeaderBytes)
        return refuse("dibSmallSize: No support for OS/2-Bitmaps!");
    if (dibIsRle(source.fields().biCompression))
        return refuse("dibSmallSize: It's a RLE-DIB!");
    if (!source.check())
        return refuse("dibSmallSize: No DIB passed!");
    const DibLayout &layout = source.layout();
    // Odd sides lose their last column or row: 5 × 3 becomes 2 × 1, and a side of 1 becomes 0.
    const uint32_t width = layout.width / 2, height = layout.height / 2;

    ResizedDib result(source, width, height);
    if (!result.block.allocated())
        return refuse("dibSmallSize: Not enough memory for DIB!");
    const BITMAPINFOHEADER &from = *source.header();
    *result.block.header() =
        makeDibHeader(width, height, layout.bitCount, result.stride * height, from.biXPelsPerMeter,
                      from.biYPelsPerMeter, layout.colorCount, layout.colorCount);
    result.block.header()->biCompression = from.biCompression;
    // With width 0 there is nothing to copy; otherwise source rows 0, 2, 4 … become rows 0, 1, 2
    // ….
    if (width > 0)
        for (uint32_t row = 0; row < height; ++row)
            halveRow(source.row(2 * row), result.row(row), layout.bitCount, width);
    return result.block.release();
}
