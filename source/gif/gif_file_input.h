// Reading the codec's file: the GIF file is opened as the codec state's file handle for the
// length of a scope, and read ahead in large pieces so that the byte-sized reads of the block
// structure cost no system call each.
#pragma once

#include "gif/gif_codec_state.h"

#include <cstddef>

class GifInputFile {
public:
    explicit GifInputFile(const char *fileName);
    ~GifInputFile();
    GifInputFile(const GifInputFile &) = delete;
    GifInputFile &operator=(const GifInputFile &) = delete;

    bool opened() const { return gifCodec.file != HFILE_ERROR; }
};

// Reads up to `count` bytes; fewer arrive only at the end of the file (or on a read error).
size_t gifRead(BYTE *into, size_t count);

// Refills the read-ahead buffer; false when nothing is left.
bool gifRefillInput();

// One byte; false at the end of the file.
inline bool gifReadByte(BYTE &byte) {
    if (gifCodec.inputNext == gifCodec.inputEnd && !gifRefillInput())
        return false;
    byte = gifCodec.input[gifCodec.inputNext++];
    return true;
}

// A little-endian 16-bit value; false at the end of the file.
inline bool gifReadWord(uint32_t &value) {
    BYTE low, high;
    if (!gifReadByte(low) || !gifReadByte(high))
        return false;
    value = uint32_t(low) | uint32_t(high) << 8;
    return true;
}
