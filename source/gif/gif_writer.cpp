// dibWriteGIF: a bitmap as a GIF file with one image at (0, 0), a global colour table of the
// bitmap's depth and no extensions; version 89 changes only the signature. Bitmaps of 16 bits
// and more are written as 8-bit grey pictures, run-length bitmaps are decoded first.
#include "bitmap/dib_handle.h"
#include "gif/gif_codec_state.h"
#include "gif/gif_file_output.h"
#include "gif/gif_interlace.h"
#include "gif/gif_lzw_encoder.h"
#include "gif/gif_messages.h"

#include <Dizivava.h>

#include <memory>
#include <new>

namespace {

// GIF sizes are 16-bit.
constexpr uint32_t kLargestSide = 65535;

struct FreeDib {
    void operator()(void *handle) const { GlobalFree(handle); }
};
using OwnedDib = std::unique_ptr<void, FreeDib>;

// The bitmap of at most 8 bits that is written for `source`: none when `source` already is one,
// else a converted copy; false after the conversion's message when it failed.
bool convertToEightBits(HGLOBAL source, const LockedDib &locked, OwnedDib &converted) {
    if (dibIsRle(locked.header()->biCompression)) {
        converted.reset(dibRLEtoDIB(source));
        if (!converted) {
            showErrorBox(gif_text::kRleError);
            return false;
        }
    }
    const BOOL grey = gifWriteOptions.trueColor;
    switch (locked.layout().bitCount) {
    case 16:
    case 32: {
        OwnedDib trueColor(locked.layout().bitCount == 16 ? dib16To24(source) : dib32To24(source));
        if (trueColor)
            converted.reset(dib24To8(trueColor.get(), grey));
        if (!converted) {
            showErrorBox(gif_text::k16BitError);
            return false;
        }
        break;
    }
    case 24:
        converted.reset(dib24To8(source, grey));
        if (!converted) {
            showErrorBox(gif_text::kReductionError);
            return false;
        }
        break;
    }
    return true;
}

void writeScreen(GifOutputFile &file, const DibLayout &layout, const RGBQUAD *colors) {
    const unsigned bitCount = layout.bitCount;
    file.writeWord(layout.width);
    file.writeWord(layout.height);
    file.writeByte(BYTE(0x80 + 16 * (bitCount - 1) + (bitCount - 1)));
    file.writeByte(0); // background colour index
    file.writeByte(0); // pixel aspect ratio
    const uint32_t tableSize = uint32_t(1) << bitCount;
    for (uint32_t i = 0; i < tableSize; ++i) {
        const RGBQUAD color = i < layout.colorCount ? colors[i] : RGBQUAD{};
        const BYTE triple[3] = {color.rgbRed, color.rgbGreen, color.rgbBlue};
        file.write(triple, sizeof triple);
    }
}

// One byte per pixel from a 1- or 4-bit row; the leftmost pixel is in the high bits.
void unpackRow(const BYTE *row, uint32_t width, unsigned bitCount, BYTE *pixels) {
    if (bitCount == 4) {
        for (uint32_t x = 0; x < width; ++x)
            pixels[x] = BYTE(row[x >> 1] >> (x & 1 ? 0 : 4) & 15);
    } else {
        for (uint32_t x = 0; x < width; ++x)
            pixels[x] = BYTE(row[x >> 3] >> (7 - (x & 7)) & 1);
    }
}

// The image descriptor and data; false after the codec's message when memory is short.
bool writeImage(GifOutputFile &file, const LockedDib &dib) {
    const DibLayout &layout = dib.layout();
    const bool interlaced = gifWriteOptions.interlace != 0;
    file.writeByte(0x2C);
    file.writeWord(0); // left
    file.writeWord(0); // top
    file.writeWord(layout.width);
    file.writeWord(layout.height);
    file.writeByte(BYTE((interlaced ? 0x40 : 0) + (layout.bitCount - 1)));

    std::unique_ptr<BYTE[]> pixels(new (std::nothrow) BYTE[size_t(layout.width) + 1]);
    if (!pixels) {
        showErrorBox(gif_text::kNoMemoryForBitmap);
        return false;
    }
    std::unique_ptr<uint32_t[]> rowOrder;
    if (interlaced) {
        rowOrder = gifInterlacedRowOrder(layout.height);
        if (!rowOrder) {
            showErrorBox(gif_text::kNoMemoryForRowTable);
            return false;
        }
    }
    const unsigned minimumCodeSize = layout.bitCount == 1 ? 2 : layout.bitCount;
    file.writeByte(BYTE(minimumCodeSize));
    GifLzwEncoder encoder(file);
    if (!encoder.start(minimumCodeSize))
        return false;
    const bool topDown = dib.header()->biHeight < 0;
    for (uint32_t stored = 0; stored < layout.height; ++stored) {
        const uint32_t imageRow = interlaced ? rowOrder[stored] : stored; // 0 at the top
        const uint32_t memoryRow = topDown ? imageRow : layout.height - 1 - imageRow;
        const BYTE *row = dib.row(memoryRow);
        if (layout.bitCount == 8) {
            encoder.encode(row, layout.width);
        } else {
            unpackRow(row, layout.width, layout.bitCount, pixels.get());
            encoder.encode(pixels.get(), layout.width);
        }
    }
    encoder.finish();
    return true;
}

} // namespace

extern "C" BOOL dibWriteGIF(const char *fileName, HGLOBAL hDIB, int version, BOOL interlace) {
    if (!hDIB)
        return refuse<BOOL>(gif_text::kNoDib);
    gifWriteOptions = GifWriteOptions{dibGIFGetVersion(), version, 1, interlace, 0};
    // Nothing is created or changed on disk for a version that cannot be written.
    if (version != 87 && version != 89)
        return refuse<BOOL>(gif_text::kUnknownFormat);
    LockedDib source(hDIB);
    if (!source.locked() || !source.check())
        return refuse<BOOL>(gif_text::kNoDib);
    if (source.layout().width > kLargestSide || source.layout().height > kLargestSide)
        return refuse<BOOL>(gif_text::kTooLarge);
    gifWriteOptions.trueColor = source.layout().bitCount >= 16;

    GifOutputFile file(fileName);
    if (!file.created())
        return refuse<BOOL>(gif_text::kCannotCreate);
    file.write(version == 87 ? "GIF87a" : "GIF89a", 6);
    WaitCursor wait;
    OwnedDib converted;
    if (!convertToEightBits(hDIB, source, converted))
        return FALSE;
    LockedDib dib(converted ? static_cast<HGLOBAL>(converted.get()) : hDIB);
    if (!dib.check() || dib.layout().bitCount > 8)
        return refuse<BOOL>(gif_text::kNoDib);

    writeScreen(file, dib.layout(), dib.colors());
    const bool imageWritten = writeImage(file, dib);
    file.writeByte(0x3B);
    if (!imageWritten)
        return FALSE;
    if (!file.commit())
        return refuse<BOOL>(gif_text::kCannotCreate);
    return TRUE;
}
