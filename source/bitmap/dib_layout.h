// The byte layout of a bitmap handle's block: a 40-byte BITMAPINFOHEADER, the colour table, the
// three colour masks of BI_BITFIELDS bitmaps and the pixel rows, bottom-up and padded to 4 bytes.
//
// checkDibBlock is the one check every operation makes before it trusts a locked block: handles
// and headers come from files and other programs, so nothing in them is believed until the
// header is known to describe a bitmap that lies wholly inside its block.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

constexpr size_t kDibHeaderBytes = 40;
constexpr size_t kDibMaskBytes = 12;
// Every bitmap made here from scratch has 75 dots per inch.
constexpr LONG kDibPelsPerMeter = 2953;

// Colour-table entries: biClrUsed when set, else the full table of a depth below 16 bits.
uint32_t dibColorCount(const BITMAPINFOHEADER &header);
// Bytes of one row of `width` pixels of `bitCount` bits, padded to 4 bytes.
uint64_t dibStride(uint64_t width, unsigned bitCount);
// Offset of the pixel data from the start of the block.
uint64_t dibBitsOffset(const BITMAPINFOHEADER &header);
inline bool dibIsRle(DWORD compression) {
    return compression == BI_RLE8 || compression == BI_RLE4;
}

// What a checked block holds, in sizes that need no further overflow care.
struct DibLayout {
    uint32_t width = 0;  // pixels in a row
    uint32_t height = 0; // rows: the magnitude of biHeight
    unsigned bitCount = 0;
    uint32_t colorCount = 0;
    size_t bitsOffset = 0; // pixel data from the start of the block
    size_t stride = 0;     // bytes of an uncompressed row
    size_t dataBytes = 0;  // stride × height, or biSizeImage for run-length data
};

// True when the block of `blockSize` bytes holds a bitmap the operations can trust: a 40-byte
// header, a width that is not negative and a height that has a magnitude, a known depth and
// compression that suit each other, a colour table no longer than the depth allows, and table,
// masks and pixel data inside the block. A 0 × 0 bitmap without data passes.
bool checkDibBlock(const void *block, size_t blockSize, DibLayout &layout);
