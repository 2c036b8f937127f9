/*
 * decodeRle reads the stream two bytes at a time and keeps a current column x and scan line,
 * counted from the bottom row. It hands every decoded colour index to RleCanvas::put, which turns
 * the scan line into a top-down row, drops pixels outside the band or the output window, looks up
 * the colour and marks the pixel written.
 */
#include "gdi/rle.h"

namespace dzhost {
namespace {

// Where decoded pixels land: the window of `out`, rows of the band only.
class RleCanvas {
public:
    RleCanvas(const DibFormat &format, const DibBand &band, DibPixels &out)
        : format_(format), band_(band), out_(out), windowWidth_(out.window.right - out.window.left) {}

    void put(long long x, long long scan, uint32_t index) {
        // With height 10, scan 0 is row 9.
        long long y = format_.height - 1 - scan; // RLE rows run bottom-up
        if (scan < band_.first || scan >= band_.first + band_.count || x < out_.window.left ||
            x >= out_.window.right || y < out_.window.top || y >= out_.window.bottom)
            return;
        size_t offset = static_cast<size_t>((y - out_.window.top) * windowWidth_ + (x - out_.window.left));
        // An index past the colour table gives black (0) but is still marked written.
        out_.pixels[offset] = index < static_cast<uint32_t>(format_.colorCount) ? format_.colors[index] : 0;
        out_.written[offset] = 1;
    }

private:
    const DibFormat &format_;
    const DibBand &band_;
    DibPixels &out_;
    long long windowWidth_;
};

// Even positions take the high nibble, odd ones the low: for 0xAB, position 0 gives 0xA and
// position 1 gives 0xB.
uint32_t nibble(BYTE value, long long position) {
    return (position & 1) ? value & 0xF : value >> 4;
}

enum : BYTE { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };

} // namespace

void decodeRle(const DibFormat &format, const BYTE *data, const DibBand &band, DibPixels &out) {
    RleCanvas canvas(format, band, out);
    const size_t size = format.imageBytes;
    const bool fourBits = format.compression == BI_RLE4;
    size_t at = 0;
    long long x = 0;
    long long scan = 0;
    // Decoding also ends when fewer than two bytes remain or the scan line has passed the top row.
    while (at + 2 <= size && scan < format.height) {
        const BYTE count = data[at];
        const BYTE value = data[at + 1];
        at += 2;
        if (count > 0) {
            if (x + count > format.width)
                return;
            for (int i = 0; i < count; ++i)
                canvas.put(x + i, scan, fourBits ? nibble(value, i) : value);
            x += count;
            continue;
        }
        switch (value) {
        case kEndOfLine:
            x = 0;
            ++scan;
            break;
        case kEndOfBitmap:
            return;
        case kDelta:
            if (at + 2 > size || x + data[at] > format.width || scan + data[at + 1] >= format.height)
                return;
            x += data[at];
            scan += data[at + 1];
            at += 2;
            break;
        default: {
            // An absolute run of RLE4 nibbles takes half as many bytes, rounded up: 5 nibbles take
            // 3 bytes, and the step at the end pads that to 4.
            const size_t bytes = fourBits ? (value + 1) / 2 : value;
            if (x + value > format.width || at + bytes > size)
                return;
            for (int i = 0; i < value; ++i)
                canvas.put(x + i, scan, fourBits ? nibble(data[at + i / 2], i) : data[at + i]);
            x += value;
            at += bytes + (bytes & 1);
        }
        }
    }
}

} // namespace dzhost
