// dibRLEtoDIB: decodes a run-length encoded 8- or 4-bit bitmap into an uncompressed one of the
// same depth.
//
// The stream comes from files and other programs, so the decoder believes none of it: it stops
// at the end of the stream data, drops pixels that fall outside the bitmap, and returns the rows
// decoded so far when the stream ends early.
#include "bitmap/colour_rules.h"
#include "bitmap/dib_handle.h"

#include <Dizivava.h>

#include <cstring>

namespace {

class RleDecoder {
public:
    RleDecoder(const BYTE *stream, size_t length, bool fourBits, BYTE *bits, size_t stride, uint32_t width,
               uint32_t height)
        : stream_(stream), length_(length), fourBits_(fourBits), bits_(bits), stride_(stride), width_(width),
          height_(height) {}

    void decode() {
        BYTE count, value;
        while (row_ < height_ && next(count) && next(value)) {
            if (count > 0) {
                run(count, value);
                continue;
            }
            if (value == 0) { // end of line
                ++row_;
                x_ = 0;
            } else if (value == 1) { // end of bitmap
                return;
            } else if (value == 2) { // delta
                BYTE dx, dy;
                if (!next(dx) || !next(dy))
                    return;
                x_ += dx;
                row_ += dy;
            } else if (!literal(value)) {
                return;
            }
        }
    }

private:
    bool next(BYTE &byte) {
        if (position_ >= length_)
            return false;
        byte = stream_[position_++];
        return true;
    }

    void put(unsigned index) {
        if (row_ < height_ && x_ < width_)
            setPackedIndex(bits_ + size_t(row_) * stride_, uint32_t(x_), fourBits_ ? 4 : 8, index);
        ++x_;
    }

    // `count` pixels of `value`; 4-bit runs alternate its high and low nibble, high first.
    void run(unsigned count, BYTE value) {
        for (unsigned i = 0; i < count; ++i)
            put(fourBits_ ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
    }

    // `count` literal pixels, padded so that the next pair starts at an even offset.
    bool literal(unsigned count) {
        const size_t bytes = fourBits_ ? (count + 1) / 2 : count;
        for (unsigned i = 0; i < count; ++i) {
            const size_t at = position_ + (fourBits_ ? i / 2 : i);
            if (at >= length_)
                return false;
            const BYTE byte = stream_[at];
            put(fourBits_ ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte);
        }
        position_ += bytes + bytes % 2;
        return true;
    }

    const BYTE *stream_;
    size_t length_;
    size_t position_ = 0;
    bool fourBits_;
    BYTE *bits_;
    size_t stride_;
    uint32_t width_, height_;
    uint64_t x_ = 0, row_ = 0; // may run past the bitmap: such pixels are dropped
};

} // namespace

HGLOBAL dibRLEtoDIB(HGLOBAL hDIB) {
    LockedDib source(hDIB);
    if (!source.locked())
        return refuse("dibRLEtoDIB: No DIB passed!");
    const BITMAPINFOHEADER &fields = source.fields();
    if (fields.biSize != kDibHeaderBytes)
        return refuse("dibRLEtoDIB: No support for OS/2-Bitmaps!");
    if (!dibIsRle(fields.biCompression) || (fields.biBitCount != 4 && fields.biBitCount != 8))
        return refuse("dibRLEtoDIB: Not a RLE-Bitmap!");
    if (!source.check())
        return refuse("dibRLEtoDIB: No DIB passed!");

    const DibLayout &layout = source.layout();
    const uint64_t stride = dibStride(layout.width, layout.bitCount);
    // Room for the full table of the depth; the pixels follow the entries the table holds.
    NewDib result(kDibHeaderBytes + (uint64_t(4) << layout.bitCount) + stride * layout.height);
    if (!result.allocated())
        return refuse("dibRLEtoDIB: Not enough memory for DIB!");
    *result.header() = makeDibHeader(layout.width, layout.height, layout.bitCount, stride * layout.height,
                                     kDibPelsPerMeter, kDibPelsPerMeter, layout.colorCount, 0);
    std::memcpy(result.colors(), source.colors(), 4 * size_t(layout.colorCount));
    BYTE *bits = result.block() + kDibHeaderBytes + 4 * size_t(layout.colorCount);
    RleDecoder(source.bits(), layout.dataBytes, layout.bitCount == 4, bits, size_t(stride), layout.width,
               layout.height)
        .decode();
    return result.release();
}
