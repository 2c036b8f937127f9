#include "gif/gif_lzw_decoder.h"

#include "error_box.h"
#include "gif/gif_codec_state.h"
#include "gif/gif_file_input.h"
#include "gif/gif_messages.h"

#include <algorithm>
#include <cstdio>

// The room of an image: its pixels and 256 more, which some encoders leave behind.
constexpr uint64_t kSlackPixels = 256;

GifDecodedPixels::GifDecodedPixels(uint32_t width, uint32_t height, BYTE *visible, uint32_t visibleWidth,
                                   uint32_t visibleHeight, const uint32_t *interlacedRows)
    : width_(width), height_(height), visible_(visible), visibleWidth_(visibleWidth),
      visibleHeight_(visibleHeight), interlacedRows_(interlacedRows) {
    // An image without pixels has no rows to fill: everything decoded is slack.
    if (width_ == 0)
        row_ = height_;
    target_ = rowTarget(row_);
}

BYTE *GifDecodedPixels::rowTarget(uint32_t storedRow) const {
    if (storedRow >= height_ || visibleWidth_ == 0)
        return nullptr;
    const uint32_t imageRow = interlacedRows_ ? interlacedRows_[storedRow] : storedRow;
    return imageRow < visibleHeight_ ? visible_ + size_t(imageRow) * visibleWidth_ : nullptr;
}

bool GifDecodedPixels::appendReversed(const BYTE *lastFirst, size_t count) {
    if (count > imagePixels() + kSlackPixels - produced_)
        return false;
    produced_ += count;
    const BYTE *next = lastFirst + count; // the next pixel is next[-1]
    while (count > 0 && row_ < height_) {
        const size_t inRow = std::min<size_t>(count, width_ - column_);
        if (target_ && column_ < visibleWidth_) {
            BYTE *to = target_ + column_;
            const size_t kept = std::min<size_t>(inRow, visibleWidth_ - column_);
            for (size_t i = 0; i < kept; ++i)
                to[i] = next[-1 - ptrdiff_t(i)];
        }
        next -= inRow;
        count -= inRow;
        column_ += uint32_t(inRow);
        if (column_ == width_) {
            column_ = 0;
            target_ = rowTarget(++row_);
        }
    }
    return true;
}

namespace {

// Reads and drops sub-blocks up to the zero-length terminator or the end of the file.
void skipSubBlocks() {
    BYTE length;
    while (gifReadByte(length) && length != 0)
        if (gifRead(gifCodec.subBlock, length) < length)
            return;
}

void restartTable() {
    GifCodecState &codec = gifCodec;
    codec.codeWidth = codec.minimumCodeSize + 1;
    codec.codeMask = (uint32_t(1) << codec.codeWidth) - 1;
    codec.nextCode = codec.clearCode + 2;
    codec.previousCode = kGifNoCode;
}

// One code that is not the end code; false with its message when the data are bad.
bool handleCode(uint32_t code, GifDecodedPixels &pixels) {
    GifCodecState &codec = gifCodec;
    if (code == codec.clearCode) {
        restartTable();
        return true;
    }
    if (code > codec.nextCode) {
        char text[64];
        std::snprintf(text, sizeof text, gif_text::kInvalidCodeFormat, int(code));
        showErrorBox(text);
        return false;
    }
    if (codec.previousCode == kGifNoCode) {
        codec.firstCharacter = codec.suffix[code];
        codec.previousCode = code;
        if (pixels.appendReversed(&codec.firstCharacter, 1))
            return true;
        showErrorBox(gif_text::kLzwError);
        return false;
    }

    size_t depth = 0;
    uint32_t walk = code;
    if (code == codec.nextCode) { // the string being defined: previous string + its first pixel
        codec.decodeStack[depth++] = codec.firstCharacter;
        walk = codec.previousCode;
    }
    // Only damaged data make a chain leave the table or loop; both end at the stack's size.
    while (walk > codec.clearCode) {
        if (walk >= kGifTableSize || depth == kGifTableSize) {
            showErrorBox(gif_text::kLzwError);
            return false;
        }
        codec.decodeStack[depth++] = codec.suffix[walk];
        walk = codec.prefix[walk];
    }
    if (depth == kGifTableSize) {
        showErrorBox(gif_text::kLzwError);
        return false;
    }
    codec.firstCharacter = codec.suffix[walk];
    codec.decodeStack[depth++] = codec.firstCharacter;

    if (codec.nextCode < kGifTableSize) {
        codec.prefix[codec.nextCode] = codec.previousCode;
        codec.suffix[codec.nextCode] = codec.firstCharacter;
        ++codec.nextCode;
        if ((codec.nextCode & codec.codeMask) == 0 && codec.nextCode < kGifTableSize) {
            ++codec.codeWidth;
            codec.codeMask = codec.codeMask * 2 + 1;
        }
    }
    codec.previousCode = code;
    if (pixels.appendReversed(codec.decodeStack, depth))
        return true;
    showErrorBox(gif_text::kLzwError);
    return false;
}

} // namespace

bool gifDecodeImageData(GifDecodedPixels &pixels) {
    GifCodecState &codec = gifCodec;
    BYTE minimumCodeSize;
    if (!gifReadByte(minimumCodeSize)) {
        showErrorBox(gif_text::kEarlyEnd);
        return false;
    }
    if (minimumCodeSize > kGifLargestMinimumCodeSize) {
        showErrorBox(gif_text::kLzwError);
        skipSubBlocks();
        return false;
    }
    codec.minimumCodeSize = minimumCodeSize;
    codec.clearCode = uint32_t(1) << minimumCodeSize;
    codec.endCode = codec.clearCode + 1;
    restartTable();
    for (uint32_t root = 0; root < codec.clearCode; ++root) {
        codec.prefix[root] = kGifNoCode;
        codec.suffix[root] = BYTE(root);
    }

    uint32_t bits = 0, held = 0; // codes not yet taken, lowest bit first
    for (;;) {
        BYTE length;
        if (!gifReadByte(length)) {
            showErrorBox(gif_text::kEarlyEnd);
            return false;
        }
        if (length == 0)
            break;
        // A sub-block cut short by the end of the file is decoded as far as it arrived (the
        // rest of the buffer holds bytes of an earlier block, maybe of another file); the image
        // then ends at the next length byte.
        const size_t arrived = gifRead(codec.subBlock, length);
        if (arrived < length)
            showErrorBox(gif_text::kReadLoopError);
        for (size_t i = 0; i < arrived; ++i) {
            bits |= uint32_t(codec.subBlock[i]) << held;
            held += 8;
            while (held >= codec.codeWidth) {
                const uint32_t code = bits & codec.codeMask;
                bits >>= codec.codeWidth;
                held -= codec.codeWidth;
                if (code == codec.endCode)
                    return true;
                if (!handleCode(code, pixels)) {
                    skipSubBlocks();
                    return false;
                }
            }
        }
    }
    if (pixels.count() == pixels.imagePixels())
        return true;
    showErrorBox(gif_text::kLzwError);
    return false;
}
