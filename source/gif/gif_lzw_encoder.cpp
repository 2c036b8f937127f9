/*
 * Compresses pixels into GIF LZW sub-blocks on the output file. The next code and code width live
 * in the shared codec state, and bits_ holds codes not yet in a byte, lowest bit first. block_
 * gathers 255 data bytes before it goes out behind its length byte. Calls must run start, then
 * encode any number of times, then finish.
 */
#include "gif/gif_lzw_encoder.h"

#include "scene/error_box.h"
#include "gif/gif_codec_state.h"
#include "gif/gif_messages.h"

#include <algorithm>
#include <new>

namespace {

constexpr uint32_t kEmptySlot = 0xFFFFFFFF; // no pair has prefix 4095: its entry fills the table

size_t slotOf(uint32_t pair, size_t slots) {
    // Multiplies the pair by an odd constant and keeps bits from 18 up. The mask needs slots to be
    // a power of two.
    return size_t((pair * 0x9E3779B1u) >> 18) & (slots - 1);
}

// Bits of a new entry's code, and never below 3.
uint32_t widthFor(uint32_t code) {
    // For example, code 258 gives 9 bits, and code 4 gives 3.
    return std::max<uint32_t>(3, 32 - __builtin_clz(code));
}

} // namespace

bool GifLzwEncoder::start(unsigned minimumCodeSize) {
    slots_.reset(new (std::nothrow) uint32_t[kSlots]);
    if (!slots_) {
        showErrorBox(gif_text::kNoMemoryForPrefixTable);
        return false;
    }
    GifCodecState &codec = gifCodec;
    codec.minimumCodeSize = minimumCodeSize;
    codec.clearCode = uint32_t(1) << minimumCodeSize;
    codec.endCode = codec.clearCode + 1;
    restartTable();
    current_ = kGifNoCode;
    bits_ = 0;
    heldBits_ = 0;
    byteIndex_ = 1;
    emit(codec.clearCode);
    return true;
}

void GifLzwEncoder::restartTable() {
    GifCodecState &codec = gifCodec;
    codec.nextCode = codec.clearCode + 2;
    codec.codeWidth = codec.minimumCodeSize + 1;
    std::fill_n(slots_.get(), kSlots, kEmptySlot);
}

void GifLzwEncoder::emit(uint32_t code) {
    bits_ |= uint64_t(code) << heldBits_;
    heldBits_ += gifCodec.codeWidth;
    while (heldBits_ >= 8) {
        block_[byteIndex_++] = BYTE(bits_);
        bits_ >>= 8;
        heldBits_ -= 8;
        if (byteIndex_ == sizeof block_) {
            block_[0] = 255;
            out_.write(block_, sizeof block_);
            byteIndex_ = 1;
        }
    }
}

void GifLzwEncoder::encode(const BYTE *pixels, size_t count) {
    GifCodecState &codec = gifCodec;
    uint32_t *slots = slots_.get();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t pixel = pixels[i];
        if (current_ == kGifNoCode) {
            current_ = pixel; // the root code of the pixel
            continue;
        }
        const uint32_t pair = current_ << 8 | pixel;
        size_t slot = slotOf(pair, kSlots);
        // Linear probing stops at the pair's entry or at the first empty slot, which is where a
        // new entry is stored.
        for (; slots[slot] != kEmptySlot; slot = (slot + 1) & (kSlots - 1)) {
            if (slots[slot] >> 12 == pair)
                break;
        }
        if (slots[slot] != kEmptySlot) {
            current_ = slots[slot] & 0xFFF;
            continue;
        }
        // The current string goes out at the width before this entry widens it.
        emit(current_);
        if (codec.nextCode < kGifTableSize) {
            slots[slot] = pair << 12 | codec.nextCode;
            codec.codeWidth = widthFor(codec.nextCode);
            ++codec.nextCode;
        } else {
            emit(codec.clearCode);
            restartTable();
        }
        // The unmatched pixel starts the next string as its own root code.
        current_ = pixel;
    }
}

void GifLzwEncoder::finish() {
    if (current_ != kGifNoCode)
        emit(current_);
    emit(gifCodec.endCode);
    // The last bits fill the low end of one byte; the bits above them are zero.
    if (heldBits_ > 0) {
        block_[byteIndex_++] = BYTE(bits_);
        bits_ = 0;
        heldBits_ = 0;
    }
    // Data that end exactly at a full sub-block leave no partial one behind.
    if (byteIndex_ > 1) {
        block_[0] = BYTE(byteIndex_ - 1);
        out_.write(block_, byteIndex_);
    }
    out_.writeByte(0);
    // The table is freed here, so encoding again needs another start.
    slots_.reset();
}
