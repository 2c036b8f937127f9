// The LZW decoder of GIF image data: variable-length codes of minimum code size + 1 up to 12
// bits, least significant bit first, in sub-blocks of up to 255 bytes; strings are rebuilt
// through the prefix chain of the codec state onto its decode stack.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

// Where the decoded pixels of one image go. They arrive in file order, row after row of
// `width` pixels; `interlacedRows`, when given, names the image row of each stored row. Of each
// image row only the visible part is kept: rows below visibleHeight and the first visibleWidth
// pixels, in `visible` (visibleWidth bytes a row, top row first). Up to 256 pixels beyond the
// image are accepted and dropped; more than that is an error of the data.
class GifDecodedPixels {
public:
    GifDecodedPixels(uint32_t width, uint32_t height, BYTE *visible, uint32_t visibleWidth,
                     uint32_t visibleHeight, const uint32_t *interlacedRows);

    // Appends `count` pixels; false (and nothing appended) when they would run past the room of
    // the image.
    bool append(const BYTE *from, size_t count) {
        // Most strings land inside the kept part of one row.
        if (target_ && column_ + count < visibleWidth_ && produced_ + count <= imagePixels()) {
            std::memcpy(target_ + column_, from, count);
            column_ += uint32_t(count);
            produced_ += count;
            return true;
        }
        return appendAcrossRows(from, count);
    }
    // Pixels appended so far.
    uint64_t count() const { return produced_; }
    uint64_t imagePixels() const { return uint64_t(width_) * height_; }

private:
    bool appendAcrossRows(const BYTE *from, size_t count);
    BYTE *rowTarget(uint32_t storedRow) const;

    uint32_t width_, height_;
    BYTE *visible_;
    uint32_t visibleWidth_, visibleHeight_;
    const uint32_t *interlacedRows_;
    uint64_t produced_ = 0;
    uint32_t row_ = 0, column_ = 0; // where the next pixel goes, in file order
    BYTE *target_ = nullptr;        // the kept part of the current row, or null
};

// Decodes one image's data from the codec's file, from the minimum code size byte to the end
// code or the terminating zero-length sub-block. Shows the codec's message and gives false when
// the data are bad or the file ends.
bool gifDecodeImageData(GifDecodedPixels &pixels);
