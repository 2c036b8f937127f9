// The state the GIF reader and writer share: one set of module-wide variables, as the codec has
// always kept them. It is not guarded, so only one GIF operation (dibReadGIF, dibIsGIFFile,
// dibWriteGIF) may run at a time in the process; reading and writing on two threads at once
// corrupts both.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// Codes are at most 12 bits wide: the string table has 4096 entries.
constexpr uint32_t kGifTableSize = 4096;
// The previous code before the first code after a clear code; the prefix of a root code.
constexpr uint32_t kGifNoCode = kGifTableSize;
// The largest minimum code size whose clear and end codes still leave room in the table.
constexpr unsigned kGifLargestMinimumCodeSize = 11;

struct GifCodecState {
    HFILE file = HFILE_ERROR; // the open GIF file

    // The file's bytes are read ahead into this buffer: [inputNext, inputEnd) is still unread.
    BYTE input[64 * 1024];
    size_t inputNext = 0, inputEnd = 0;

    uint32_t minimumCodeSize = 0;
    uint32_t clearCode = 0;    // 2^minimumCodeSize
    uint32_t endCode = 0;      // clearCode + 1
    uint32_t nextCode = 0;     // next free table entry, at most 4096
    uint32_t codeWidth = 0;    // bits of the current code, at most 12
    uint32_t codeMask = 0;     // 2^codeWidth − 1
    uint32_t previousCode = 0; // kGifNoCode since the last clear code
    BYTE firstCharacter = 0;   // first pixel of the last decoded string

    // The string of code c is the string of prefix[c] followed by the pixel suffix[c]; root
    // codes (below the clear code) have the prefix kGifNoCode and themselves as suffix.
    uint32_t prefix[kGifTableSize];
    BYTE suffix[kGifTableSize];
    BYTE decodeStack[kGifTableSize]; // a string's pixels, gathered from its last one back
    BYTE subBlock[256];              // the data of one sub-block
};

extern GifCodecState gifCodec;

// What dibWriteGIF was asked for, filled before each write.
struct GifWriteOptions {
    WORD version = 0;         // dibGIFGetVersion()
    int gifVersion = 0;       // 87 or 89
    int globalColorTable = 0; // always 1
    int interlace = 0;        // non-zero: rows in the four interlace passes
    int trueColor = 0;        // 1 when the bitmap has 16 or more bits per pixel
};

extern GifWriteOptions gifWriteOptions;

constexpr WORD kGifCodecVersion = 0x0200;
