#include "gif/gif_image_reader.h"

#include "scene/error_box.h"
#include "gif/gif_file_input.h"
#include "gif/gif_interlace.h"
#include "gif/gif_lzw_decoder.h"
#include "gif/gif_messages.h"

#include <algorithm>
#include <memory>
#include <new>

bool gifReadColorTable(RGBQUAD *colors, uint32_t count) {
    BYTE triples[3 * 256];
    if (count > 256 || gifRead(triples, 3 * size_t(count)) < 3 * size_t(count))
        return false;
    for (uint32_t i = 0; i < count; ++i)
        colors[i] = RGBQUAD{triples[3 * i + 2], triples[3 * i + 1], triples[3 * i], 0};
    return true;
}

namespace {

struct ImageDescriptor {
    uint32_t left, top, width, height;
    BYTE packed;
    bool hasLocalTable() const { return packed & 0x80; }
    bool interlaced() const { return packed & 0x40; }
    uint32_t localTableSize() const { return uint32_t(2) << (packed & 7); }
};

bool readDescriptor(ImageDescriptor &image) {
    return gifReadWord(image.left) && gifReadWord(image.top) && gifReadWord(image.width) &&
           gifReadWord(image.height) && gifReadByte(image.packed);
}

// Packs one row of one-byte pixels into the bitmap's depth. Values are cut to the depth, so a
// damaged file cannot spill into the neighbouring pixels. A last odd pixel of a 4-bit row leaves
// 0 in the low nibble, a last partial byte of a 1-bit row is cleared before it is filled.
void packRow(const BYTE *pixels, uint32_t count, unsigned bitCount, BYTE *to) {
    switch (bitCount) {
    case 8:
        std::copy(pixels, pixels + count, to);
        break;
    case 4:
        for (uint32_t x = 0; x + 1 < count; x += 2)
            *to++ = BYTE((pixels[x] & 15) << 4 | (pixels[x + 1] & 15));
        if (count & 1)
            *to = BYTE((pixels[count - 1] & 15) << 4);
        break;
    case 1: {
        uint32_t x = 0;
        for (; x + 8 <= count; x += 8) {
            BYTE byte = 0;
            for (unsigned bit = 0; bit < 8; ++bit)
                byte = BYTE(byte << 1 | (pixels[x + bit] & 1));
            *to++ = byte;
        }
        if (x < count) {
            *to = 0;
            for (unsigned bit = 0; x < count; ++x, ++bit)
                *to |= BYTE((pixels[x] & 1) << (7 - bit));
        }
        break;
    }
    }
}

} // namespace

bool gifReadImage(GifScreenBitmap &screen) {
    ImageDescriptor image;
    if (!readDescriptor(image)) {
        showErrorBox(gif_text::kEarlyEnd);
        return false;
    }
    if (image.hasLocalTable()) {
        const uint32_t colors = image.localTableSize();
        if (colors > uint32_t(1) << screen.bitCount) {
            showErrorBox(gif_text::kWrongColourInfo);
            return false;
        }
        screen.header->biClrImportant = colors;
        // The new colours replace the first entries: earlier images show them too.
        if (!gifReadColorTable(screen.colors, colors)) {
            showErrorBox(gif_text::kEarlyEnd);
            return false;
        }
    } else if (screen.header->biClrImportant == 0) {
        showErrorBox(gif_text::kNoColourTable);
        return false;
    }

    // The left edge moves down to the start of a byte of the bitmap's depth.
    const uint32_t left = image.left * screen.bitCount / 8 * 8 / screen.bitCount;
    const uint32_t visibleHeight =
        image.top >= screen.height ? 0 : std::min(image.height, screen.height - image.top);
    const uint32_t visibleWidth = left >= screen.width ? 0 : std::min(image.width, screen.width - left);

    // Only the part of the image on the screen is kept: at most the screen's size.
    std::unique_ptr<BYTE[]> visible(new (std::nothrow) BYTE[size_t(visibleWidth) * visibleHeight + 1]());
    if (!visible) {
        showErrorBox(gif_text::kNoMemoryForBitmap);
        return false;
    }
    std::unique_ptr<uint32_t[]> interlacedRows;
    if (image.interlaced()) {
        interlacedRows = gifInterlacedRowOrder(image.height);
        if (!interlacedRows) {
            showErrorBox(gif_text::kNoMemoryForRowTable);
            return false;
        }
    }
    GifDecodedPixels pixels(image.width, image.height, visible.get(), visibleWidth, visibleHeight,
                            interlacedRows.get());
    if (!gifDecodeImageData(pixels))
        return false;

    // Image row k (0 at the top) is stored row height − 1 − top − k.
    const size_t firstByte = size_t(left) * screen.bitCount / 8;
    for (uint32_t k = 0; k < visibleHeight; ++k) {
        BYTE *to = screen.bits + size_t(screen.height - 1 - image.top - k) * screen.stride + firstByte;
        packRow(visible.get() + size_t(k) * visibleWidth, visibleWidth, screen.bitCount, to);
    }
    return true;
}
