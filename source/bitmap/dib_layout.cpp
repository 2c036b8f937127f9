/*
 * Turns a bitmap header into the sizes of its parts and checks a locked block before any operation
 * relies on it. dibColorCount, dibStride and dibBitsOffset derive the table length, the row bytes
 * and the pixel offset. checkDibBlock copies the header out and rejects unknown or mismatched
 * fields. It then uses the same helpers to prove that the table, masks and pixels fit the block,
 * and only then fills the DibLayout; a failed check leaves the layout untouched.
 */
#include "bitmap/dib_layout.h"

#include <climits>
#include <cstring>

uint32_t dibColorCount(const BITMAPINFOHEADER &header) {
    if (header.biClrUsed != 0)
        return header.biClrUsed;
    // A result of 0 means no table: 24-bit with biClrUsed 0 gives 0, while 8-bit gives 1 << 8 =
    // 256.
    return header.biBitCount < 16 ? uint32_t(1) << header.biBitCount : 0;
}

uint64_t dibStride(uint64_t width, unsigned bitCount) {
    // Example: width 10 at 4 bits gives 40 bits, plus 31 is 71, divided by 32 is 2 words, which is
    // 8 bytes.
    return (width * bitCount + 31) / 32 * 4;
}

uint64_t dibBitsOffset(const BITMAPINFOHEADER &header) {
    // Example: 8-bit BI_RGB with biClrUsed 0 gives 40 + 4 × 256 = 1064.
    return kDibHeaderBytes + uint64_t(4) * dibColorCount(header) +
           (header.biCompression == BI_BITFIELDS ? kDibMaskBytes : 0);
}

namespace {

bool depthSuitsCompression(unsigned bitCount, DWORD compression) {
    switch (compression) {
    case BI_RGB:
        return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
               bitCount == 32;
    case BI_RLE8:
    case BI_RLE4:
        return bitCount == 4 || bitCount == 8;
    case BI_BITFIELDS:
        return bitCount == 16 || bitCount == 32;
    default:
        return false;
    }
}

// The longest table a depth can use; deeper bitmaps may carry a table of up to 256 entries.
uint32_t largestTable(unsigned bitCount) {
    return bitCount <= 8 ? uint32_t(1) << bitCount : 256;
}

} // namespace

bool checkDibBlock(const void *block, size_t blockSize, DibLayout &layout) {
    if (!block || blockSize < kDibHeaderBytes)
        return false;
    BITMAPINFOHEADER header;
    std::memcpy(&header, block, sizeof header);
    // INT_MIN is refused because it has no positive counterpart in 32 bits.
    if (header.biSize != kDibHeaderBytes || header.biWidth < 0 || header.biHeight == INT_MIN ||
        !depthSuitsCompression(header.biBitCount, header.biCompression))
        return false;
    const uint32_t colorCount = dibColorCount(header);
    // Example: 4-bit with biClrUsed 20 fails at the limit of 16; 24-bit may carry up to 256
    // entries.
    if (colorCount > largestTable(header.biBitCount))
        return false;
    const uint64_t bitsOffset = dibBitsOffset(header); // at most 40 + 1024 + 12
    if (bitsOffset > blockSize)
        return false;
    const uint64_t width = uint64_t(header.biWidth);
    const uint64_t height = header.biHeight < 0 ? -int64_t(header.biHeight) : header.biHeight;
    const uint64_t stride = dibStride(width, header.biBitCount); // below 2^38: no overflow
    // stride × height < 2^69 could overflow: compare by division instead.
    const uint64_t room = blockSize - bitsOffset;
    uint64_t dataBytes;
    if (dibIsRle(header.biCompression)) {
        // Run-length data has no row size to compute, so its length is taken from biSizeImage.
        dataBytes = header.biSizeImage;
        if (dataBytes > room)
            return false;
    } else {
        // Height 0 skips the test and gives 0 data bytes.
        if (height != 0 && stride > room / height)
            return false;
        dataBytes = stride * height;
    }
    // These narrowing casts keep every value: width and height came from 32-bit fields, and the
    // sizes are bounded by blockSize.
    layout.width = uint32_t(width);
    layout.height = uint32_t(height);
    layout.bitCount = header.biBitCount;
    layout.colorCount = colorCount;
    layout.bitsOffset = size_t(bitsOffset);
    layout.stride = size_t(stride);
    layout.dataBytes = size_t(dataBytes);
    return true;
}
