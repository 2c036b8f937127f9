// dibReadGIF, dibIsGIFFile and dibGIFGetVersion: a GIF file (87a or 89a) into one bitmap the
// size of its logical screen, with every image of the file drawn at its place, in file order.
// Extension blocks are skipped, so transparency, delays and comments have no effect.
#include "bitmap/dib_handle.h"
#include "gif/gif_codec_state.h"
#include "gif/gif_file_input.h"
#include "gif/gif_image_reader.h"
#include "gif/gif_messages.h"

#include <Dizivava.h>

#include <cstdio>
#include <cstring>

namespace {

// Every bitmap made here has room for 256 table entries behind its header.
constexpr size_t kReaderHeaderBytes = 40 + 4 * 256;
// Logical screens beyond this many pixels are refused before anything is allocated: a file of a
// few bytes must not make the reader claim gigabytes.
constexpr uint64_t kLargestScreenPixels = uint64_t(1) << 28;

bool isKnownVersion(const BYTE *version) {
    return std::memcmp(version, "87a", 3) == 0 || std::memcmp(version, "89a", 3) == 0;
}

// Asks whether a file of another version is to be read all the same.
bool readUnknownVersion(const BYTE *version) {
    char text[64];
    std::snprintf(text, sizeof text, gif_text::kUnknownVersionFormat, version[0], version[1], version[2]);
    return MessageBoxA(nullptr, text, gif_text::kVersionCaption,
                       MB_OKCANCEL | MB_ICONQUESTION | MB_TASKMODAL) == IDOK;
}

// The depth that holds a global table of 2^(sizeField + 1) colours. Without a global table
// every image brings its own, of up to 256 colours: 8 bits.
unsigned depthOfScreen(BYTE packed) {
    if (!(packed & 0x80))
        return 8;
    const unsigned colorBits = (packed & 7) + 1;
    return colorBits == 1 ? 1 : colorBits <= 4 ? 4 : 8;
}

// Skips an extension's label and sub-blocks, up to the terminator or the end of the file.
void skipExtension() {
    BYTE label, length;
    if (!gifReadByte(label))
        return;
    while (gifReadByte(length) && length != 0)
        if (gifRead(gifCodec.subBlock, length) < length)
            return;
}

// The blocks after the screen descriptor and global table, up to the trailer, an error or the
// end of the file.
void readBlocks(GifScreenBitmap &screen) {
    for (;;) {
        BYTE introducer;
        if (!gifReadByte(introducer)) {
            showErrorBox(gif_text::kEarlyEnd);
            return;
        }
        switch (introducer) {
        case 0x00: // the terminator left after an image's end code
            break;
        case 0x21:
            skipExtension();
            break;
        case 0x2C:
            if (!gifReadImage(screen))
                return;
            break;
        case 0x3B:
            return;
        default:
            showErrorBox(gif_text::kIllegalBlock);
            return;
        }
    }
}

} // namespace

extern "C" {

WORD dibGIFGetVersion(void) {
    return kGifCodecVersion;
}

BOOL dibIsGIFFile(const char *fileName) {
    GifInputFile file(fileName);
    BYTE signature[6];
    return file.opened() && gifRead(signature, 6) == 6 && std::memcmp(signature, "GIF", 3) == 0 &&
           isKnownVersion(signature + 3);
}

HGLOBAL dibReadGIF(const char *fileName) {
    GifInputFile file(fileName);
    if (!file.opened())
        return refuse(gif_text::kNotReadable);
    BYTE signature[6];
    const size_t signatureBytes = gifRead(signature, sizeof signature);
    if (signatureBytes < 3 || std::memcmp(signature, "GIF", 3) != 0)
        return refuse(gif_text::kNotGif);
    if (signatureBytes < sizeof signature)
        return refuse(gif_text::kEarlyEnd);
    if (!isKnownVersion(signature + 3) && !readUnknownVersion(signature + 3))
        return nullptr;

    BYTE descriptor[7]; // width, height, packed byte, background index, aspect ratio
    if (gifRead(descriptor, sizeof descriptor) < sizeof descriptor)
        return refuse(gif_text::kEarlyEnd);
    const uint32_t width = uint32_t(descriptor[0]) | uint32_t(descriptor[1]) << 8;
    const uint32_t height = uint32_t(descriptor[2]) | uint32_t(descriptor[3]) << 8;
    const BYTE packed = descriptor[4];
    const unsigned bitCount = depthOfScreen(packed);
    const uint32_t globalColors = (packed & 0x80) ? uint32_t(2) << (packed & 7) : 0;

    if (uint64_t(width) * height > kLargestScreenPixels)
        return refuse(gif_text::kNoMemoryForDib);
    const uint64_t stride = dibStride(width, bitCount);
    NewDib dib(kReaderHeaderBytes + stride * height);
    if (!dib.allocated())
        return refuse(gif_text::kNoMemoryForDib);
    *dib.header() = makeDibHeader(width, height, bitCount, stride * height, kDibPelsPerMeter,
                                  kDibPelsPerMeter, uint32_t(1) << bitCount, globalColors);
    WaitCursor wait;

    GifScreenBitmap screen{dib.header(),  dib.colors(), dib.block() + dibBitsOffset(*dib.header()),
                           width,         height,       bitCount,
                           size_t(stride)};
    if (globalColors != 0 && !gifReadColorTable(screen.colors, globalColors))
        showErrorBox(gif_text::kEarlyEnd);
    else
        readBlocks(screen);
    return dib.release();
}

} // extern "C"
