// The colour arithmetic the conversions and reductions share: grey values, colour masks, the
// 15-bit colour cells, nearest palette colours and error diffusion.
#pragma once

#include "bitmap/dib_handle.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

// Grey value of a colour; the weights add up to 256.
inline BYTE greyOf(unsigned red, unsigned green, unsigned blue) {
    return BYTE((77 * red + 151 * green + 28 * blue) / 256);
}

// One colour channel of 16- and 32-bit pixels. Value and mask are shifted up together until the
// mask's top bit is bit 31, and the component is bits 24 to 31: a 5-bit field v gives v × 8 (no
// replication of high bits), an 8-bit field itself, a mask of 0 gives 0.
class MaskedChannel {
public:
    explicit MaskedChannel(uint32_t mask) : mask_(mask), shift_(mask ? unsigned(__builtin_clz(mask)) : 0) {}
    BYTE of(uint32_t pixel) const { return BYTE(((pixel & mask_) << shift_) >> 24); }

private:
    uint32_t mask_;
    unsigned shift_;
};

// The red, green and blue channels of a 16- or 32-bit bitmap: its own masks for BI_BITFIELDS, else
// 5-5-5 or 8-8-8.
struct ColourMasks {
    MaskedChannel red, green, blue;
};
inline ColourMasks colourMasksOf(const LockedDib &dib) {
    uint32_t masks[3];
    if (dib.header()->biCompression == BI_BITFIELDS)
        std::memcpy(masks, dib.masks(), sizeof masks);
    else if (dib.layout().bitCount == 16)
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    else
        masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;
    return ColourMasks{MaskedChannel(masks[0]), MaskedChannel(masks[1]), MaskedChannel(masks[2])};
}

// Pixel x of a row of 16- or 32-bit pixels, little-endian.
template <unsigned BitCount> uint32_t packedPixel(const BYTE *row, size_t x) {
    static_assert(BitCount == 16 || BitCount == 32);
    const BYTE *at = row + x * (BitCount / 8);
    if constexpr (BitCount == 16)
        return uint32_t(at[0]) | uint32_t(at[1]) << 8;
    else
        return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

// Sets pixel x of a 1-, 4- or 8-bit row to `index`; the leftmost pixel of a byte is in its top bits.
inline void setPackedIndex(BYTE *row, uint32_t x, unsigned bitCount, unsigned index) {
    switch (bitCount) {
    case 1: {
        const BYTE bit = BYTE(0x80 >> (x % 8));
        row[x / 8] = BYTE(index & 1 ? row[x / 8] | bit : row[x / 8] & ~bit);
        break;
    }
    case 4: {
        BYTE &byte = row[x / 2];
        byte = x % 2 == 0 ? BYTE((byte & 0x0F) | (index & 0x0F) << 4) : BYTE((byte & 0xF0) | (index & 0x0F));
        break;
    }
    default:
        row[x] = BYTE(index);
        break;
    }
}

// Cell of a colour on the 15-bit grid: red in bits 10–14, green in 5–9, blue in 0–4.
constexpr unsigned kColourCells = 32768;
inline unsigned colourCell(unsigned red, unsigned green, unsigned blue) {
    return (red / 8) * 1024 + (green / 8) * 32 + blue / 8;
}
// The corner colour of a cell: 8 × its 5-bit values.
inline RGBQUAD cellCorner(unsigned cell) {
    return RGBQUAD{BYTE(8 * (cell & 31)), BYTE(8 * ((cell >> 5) & 31)), BYTE(8 * (cell >> 10)), 0};
}

// The entry of `palette` nearest to the colour by squared distance, the lowest index among equals.
inline unsigned nearestPaletteEntry(const RGBQUAD *palette, unsigned entries, int red, int green, int blue) {
    unsigned best = 0;
    int bestDistance = INT32_MAX;
    for (unsigned i = 0; i < entries; ++i) {
        const int dr = red - palette[i].rgbRed, dg = green - palette[i].rgbGreen,
                  db = blue - palette[i].rgbBlue;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// The uncompressed 24-bit pixels a reduction works on: rows in memory order, blue, green, red.
struct TrueColourPixels {
    BYTE *bits;
    size_t stride;
    uint32_t width, height;
    BYTE *at(uint32_t x, uint32_t y) const { return bits + size_t(y) * stride + size_t(x) * 3; }
};

namespace colour_rules_detail {
inline void addShare(BYTE *pixel, const int error[3], int numerator, int denominator) {
    for (int c = 0; c < 3; ++c)
        pixel[c] = BYTE(std::clamp(pixel[c] + error[c] * numerator / denominator, 0, 255));
}
} // namespace colour_rules_detail

// Visits every pixel row by row in memory order, left to right; `choose(blue, green, red)` gives
// the output index for the pixel's current colour, `colourOf(index)` that index's palette colour,
// and `store(x, y, index)` records it. The error against the chosen colour goes, in the pixels
// themselves, 3/8 to the next pixel of the row, 3/8 to the pixel below (the next stored row) and
// 1/4 diagonally, each share truncated toward zero and the sum clamped to 0 … 255.
template <class Choose, class ColourOf, class Store>
void diffuseErrors(const TrueColourPixels &pixels, Choose choose, ColourOf colourOf, Store store) {
    using colour_rules_detail::addShare;
    for (uint32_t y = 0; y < pixels.height && pixels.width > 0; ++y) {
        for (uint32_t x = 0; x < pixels.width; ++x) {
            BYTE *pixel = pixels.at(x, y);
            const unsigned index = choose(pixel[0], pixel[1], pixel[2]);
            store(x, y, index);
            const RGBQUAD chosen = colourOf(index);
            const int error[3] = {pixel[0] - chosen.rgbBlue, pixel[1] - chosen.rgbGreen,
                                  pixel[2] - chosen.rgbRed};
            const bool right = x + 1 < pixels.width, below = y + 1 < pixels.height;
            if (right)
                addShare(pixels.at(x + 1, y), error, 3, 8);
            if (below)
                addShare(pixels.at(x, y + 1), error, 3, 8);
            if (right && below)
                addShare(pixels.at(x + 1, y + 1), error, 1, 4);
        }
    }
}
