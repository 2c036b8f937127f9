// The LZW encoder of GIF image data. Its output is fixed to the byte: a clear code first; each
// new table entry sets the code width to the bits of that entry's code; when the table is full,
// the current string and a clear code go out at 12 bits and the table starts again; the data
// follow in sub-blocks of 255 bytes, the last one as long as its bits need, then a terminator.
//
// Every string in the table has exactly one code, so the extension of the current string by a
// pixel is found through a hash table of (prefix code, pixel) pairs.
#pragma once

#include "gif/gif_file_output.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>

class GifLzwEncoder {
public:
    explicit GifLzwEncoder(GifOutputFile &out) : out_(out) {}

    // Allocates the string table and writes the clear code; false, after the codec's message,
    // when the table cannot be had. Pixels must be below 2^minimumCodeSize (at most 8 bits).
    bool start(unsigned minimumCodeSize);
    // Encodes the next pixels in file order.
    void encode(const BYTE *pixels, size_t count);
    // Writes the current string, the end code, the last sub-block and the terminator.
    void finish();

private:
    void restartTable();
    void emit(uint32_t code);

    GifOutputFile &out_;
    // Slots hold (prefix << 8 | pixel) << 12 | code; a table a quarter full at most.
    static constexpr size_t kSlots = size_t(1) << 14;
    std::unique_ptr<uint32_t[]> slots_;
    uint32_t current_ = 0; // code of the string matched so far; kGifNoCode for none
    uint64_t bits_ = 0;    // bits not yet in a byte, lowest first
    unsigned heldBits_ = 0;
    BYTE block_[256]; // byte 0 the sub-block length, then up to 255 data bytes
    unsigned byteIndex_ = 1;
};
