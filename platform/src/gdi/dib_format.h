// Device-independent bitmaps: reading a BITMAPINFO (header, masks, colour table), decoding the
// rows of any DIB into pixels and encoding pixels into uncompressed rows. Every DIB transfer
// (SetDIBitsToDevice, StretchDIBits, CreateDIBitmap, GetDIBits) decodes and encodes here.
//
// Accepted: biSize 40 … 124 (the larger headers carry the BI_BITFIELDS masks at the same place,
// byte 40); one plane; 1, 4 and 8 bits with a colour table of biClrUsed entries (0: 2^bits, more
// is refused); 16 and 32 bits BI_RGB (5-5-5, and B, G, R, unused) or BI_BITFIELDS (contiguous
// masks); 24 bits (B, G, R); BI_RLE8 with 8 bits and BI_RLE4 with 4 bits, bottom-up only, with
// biSizeImage giving the size of the stream. Rows are padded to 4 bytes and run bottom-up for a
// positive height, top-down for a negative one. Components of fewer than 8 bits widen by repeating
// their bits (5-bit 31 is 255) and narrow by dropping the low bits.
#pragma once

#include "gdi/gdi_objects.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace dzhost {

// Where BI_BITFIELDS masks lie: after a 40-byte header, or inside a larger one.
constexpr size_t kDibMasksOffset = 40;

// The largest DIB accepted, in pixels (as large as the largest device bitmap).
constexpr long long kLargestDibPixels = 1LL << 28;

struct DibChannel {
    uint32_t mask = 0;
    int shift = 0; // of the lowest bit of the mask
    int bits = 0;  // width of the mask
};

struct DibFormat {
    int width = 0;  // pixels, > 0
    int height = 0; // rows, > 0
    bool topDown = false;
    int bitCount = 0;
    DWORD compression = BI_RGB;
    size_t stride = 0;                  // bytes a row of the uncompressed form, a multiple of 4
    size_t imageBytes = 0;              // the pixel data: stride × height, or biSizeImage for RLE
    DibChannel channels[3];             // red, green, blue (16 and 32 bits)
    std::array<uint32_t, 256> colors{}; // the colour table as 0x00RRGGBB (1, 4 and 8 bits)
    int colorCount = 0;                 // table entries; an index at or beyond it is black
};

inline uint32_t pixelFromPaletteEntry(const PALETTEENTRY &entry) {
    return (uint32_t{entry.peRed} << 16) | (uint32_t{entry.peGreen} << 8) | entry.peBlue;
}

// The layout of `header`; false for a header refused (see the top of this file). Colours are
// left empty, channels hold the BI_RGB masks.
bool readDibLayout(const BITMAPINFOHEADER &header, DibFormat &format);
// Sets the channels from red, green and blue masks; false unless each is one run of bits within
// the bit count.
bool setDibMasks(DibFormat &format, const uint32_t masks[3]);
// The layout with the BI_BITFIELDS masks and the colour table: DIB_RGB_COLORS RGBQUADs, or
// DIB_PAL_COLORS WORD indices into `palette` (an index beyond it is black).
bool readDibFormat(const BITMAPINFO &info, UINT usage, const PaletteObject &palette, DibFormat &format);

// Pixels first … first + count - 1 of an uncompressed row as 0x00RRGGBB.
void decodeDibRow(const DibFormat &format, const BYTE *row, int first, int count, uint32_t *pixels);

// The nearest entry of a colour table (squared distance in RGB; the lowest index on a tie).
class NearestColor {
public:
    explicit NearestColor(const DibFormat &format) : format_(format) {}
    BYTE indexOf(uint32_t pixel);

private:
    const DibFormat &format_;
    std::unordered_map<uint32_t, BYTE> known_;
};

// `count` pixels as an uncompressed row of `format` (its padding zero); paletted formats take
// the nearest table entry.
void encodeDibRow(const DibFormat &format, const uint32_t *pixels, int count, NearestColor &nearest,
                  BYTE *row);

// Rows `first` … `first` + `count` - 1 in the DIB's own order (bottom-up: counted from the bottom
// row), of which the caller's bits hold the first at their start.
struct DibBand {
    long long first = 0;
    long long count = 0;
};

// Part of a decoded DIB, rows top-down whatever the DIB's order.
struct DibPixels {
    RECT window{};                // in the DIB with (0, 0) its top-left pixel
    std::vector<uint32_t> pixels; // 0x00RRGGBB, the window's width a row
    std::vector<BYTE> written;    // 1 where the DIB gave the pixel
};

// The part of [left, right) × [top, bottom) inside the DIB (top-down coordinates).
RECT dibWindow(const DibFormat &format, long long left, long long top, long long right, long long bottom);

// Decodes `window` (inside the DIB) from the rows of `band` (all of an RLE stream: it
// always starts at the bottom row, and only its rows in the band are taken). False when the
// window is empty.
bool decodeDib(const DibFormat &format, const BYTE *bits, const DibBand &band, const RECT &window,
               DibPixels &out);

} // namespace dzhost
