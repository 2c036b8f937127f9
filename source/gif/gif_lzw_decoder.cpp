#include "gif/gif_lzw_decoder.h"

#include "scene/error_box.h"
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

bool GifDecodedPixels::appendAcrossRows(const BYTE *from, size_t count) {
    if (count > imagePixels() + kSlackPixels - produced_)
        return false;
    produced_ += count;
    while (count > 0 && row_ < height_) {
        const size_t inRow = std::min<size_t>(count, width_ - column_);
        if (target_ && column_ < visibleWidth_)
            std::memcpy(target_ + column_, from, std::min<size_t>(inRow, visibleWidth_ - column_));
        from += inRow;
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

// The decoder's working values, held in registers while an image is decoded and given back to
// the codec state at its end.
struct Decoder {
    uint32_t clearCode, nextCode, codeWidth, codeMask, previousCode;
    BYTE firstCharacter;

    explicit Decoder(const GifCodecState &codec)
        : clearCode(codec.clearCode), nextCode(codec.nextCode), codeWidth(codec.codeWidth),
          codeMask(codec.codeMask), previousCode(codec.previousCode), firstCharacter(codec.firstCharacter) {}

    void restartTable(uint32_t minimumCodeSize) {
        codeWidth = minimumCodeSize + 1;
        codeMask = (uint32_t(1) << codeWidth) - 1;
        nextCode = clearCode + 2;
        previousCode = kGifNoCode;
    }
    void giveBack(GifCodecState &codec) const {
        codec.nextCode = nextCode;
        codec.codeWidth = codeWidth;
        codec.codeMask = codeMask;
        codec.previousCode = previousCode;
        codec.firstCharacter = firstCharacter;
    }

    // One code that is neither the clear nor the end code; false with its message when the data
    // are bad.
    bool handleCode(uint32_t code, GifCodecState &codec, GifDecodedPixels &pixels) {
        if (code > nextCode) {
            char text[64];
            std::snprintf(text, sizeof text, gif_text::kInvalidCodeFormat, int(code));
            showErrorBox(text);
            return false;
        }
        if (previousCode == kGifNoCode) {
            firstCharacter = codec.suffix[code];
            previousCode = code;
            if (pixels.append(&firstCharacter, 1))
                return true;
            showErrorBox(gif_text::kLzwError);
            return false;
        }

        // The string is built from its end at the top of the stack down, so that it lies in
        // pixel order from `top` on.
        BYTE *stack = codec.decodeStack;
        size_t top = kGifTableSize;
        uint32_t walk = code;
        if (code == nextCode) { // the string being defined: previous string + its first pixel
            stack[--top] = firstCharacter;
            walk = previousCode;
        }
        // Only damaged data make a chain leave the table or loop; both end at the stack's size.
        while (walk > clearCode) {
            if (walk >= kGifTableSize || top == 0) {
                showErrorBox(gif_text::kLzwError);
                return false;
            }
            stack[--top] = codec.suffix[walk];
            walk = codec.prefix[walk];
        }
        if (top == 0) {
            showErrorBox(gif_text::kLzwError);
            return false;
        }
        firstCharacter = codec.suffix[walk];
        stack[--top] = firstCharacter;

        if (nextCode < kGifTableSize) {
            codec.prefix[nextCode] = previousCode;
            codec.suffix[nextCode] = firstCharacter;
            ++nextCode;
            if ((nextCode & codeMask) == 0 && nextCode < kGifTableSize) {
                ++codeWidth;
                codeMask = codeMask * 2 + 1;
            }
        }
        previousCode = code;
        if (pixels.append(stack + top, kGifTableSize - top))
            return true;
        showErrorBox(gif_text::kLzwError);
        return false;
    }
};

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
    for (uint32_t root = 0; root < codec.clearCode; ++root) {
        codec.prefix[root] = kGifNoCode;
        codec.suffix[root] = BYTE(root);
    }
    Decoder decoder(codec);
    decoder.restartTable(minimumCodeSize);
    const uint32_t clearCode = codec.clearCode, endCode = codec.endCode;

    bool decoded = false;
    uint32_t bits = 0, held = 0; // codes not yet taken, lowest bit first
    for (;;) {
        BYTE length;
        if (!gifReadByte(length)) {
            showErrorBox(gif_text::kEarlyEnd);
            break;
        }
        if (length == 0) {
            decoded = pixels.count() == pixels.imagePixels();
            if (!decoded)
                showErrorBox(gif_text::kLzwError);
            break;
        }
        // A sub-block cut short by the end of the file is decoded as far as it arrived (the
        // rest of the buffer holds bytes of an earlier block, maybe of another file); the image
        // then ends at the next length byte.
        const size_t arrived = gifRead(codec.subBlock, length);
        if (arrived < length)
            showErrorBox(gif_text::kReadLoopError);
        bool failed = false, ended = false;
        for (size_t i = 0; i < arrived && !failed && !ended; ++i) {
            bits |= uint32_t(codec.subBlock[i]) << held;
            held += 8;
            while (held >= decoder.codeWidth) {
                const uint32_t code = bits & decoder.codeMask;
                bits >>= decoder.codeWidth;
                held -= decoder.codeWidth;
                if (code == endCode) {
                    ended = true;
                    break;
                }
                if (code == clearCode) {
                    decoder.restartTable(minimumCodeSize);
                } else if (!decoder.handleCode(code, codec, pixels)) {
                    failed = true;
                    break;
                }
            }
        }
        if (ended) {
            decoded = true;
            break;
        }
        if (failed) {
            skipSubBlocks();
            break;
        }
    }
    decoder.giveBack(codec);
    return decoded;
}
