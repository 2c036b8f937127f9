// Fuzzes dibWriteGIF on bitmaps made from the input; giflib must read every file it writes, to
// the bitmap's own indices and colours for 1-, 4- and 8-bit bitmaps.
//
// Input: byte 0 picks the depth (1, 4, 8, 16, 24, 32 by its value mod 6), bit 3 interlacing and
// bit 4 version 87 instead of 89; byte 1 the width − 1 and byte 2 the height − 1 (up to 256 each);
// byte 3 the number of table entries of a 1-, 4- or 8-bit bitmap (0: all); the rest fills the
// colour table and then the pixel rows, repeated as needed.
#include <Dizivava.h>
#include <gif_lib.h>
#include <host_test.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int answerOk(void *, HWND, const char *, const char *, UINT) {
    return IDOK;
}

[[noreturn]] void fail(const char *what) {
    std::fprintf(stderr, "gif_writer_fuzzer: %s\n", what);
    std::abort();
}

const std::string &outputPath() {
    static const std::string path = [] {
        setenv("DZ_DISPLAY", "headless", 1);
        DZHOSTRESPONDER responder = {nullptr, answerOk, nullptr};
        dzhostSetResponder(&responder);
        return "/tmp/gif_writer_fuzzer-" + std::to_string(getpid()) + ".gif";
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 5)
        return 0;
    static const WORD kDepths[] = {1, 4, 8, 16, 24, 32};
    const WORD bitCount = kDepths[data[0] % 6];
    const bool interlace = data[0] & 8;
    const int version = (data[0] & 16) ? 87 : 89;
    const int width = data[1] + 1, height = data[2] + 1;
    const unsigned tableSize =
        bitCount <= 8 ? (data[3] == 0 || data[3] > (1u << bitCount) ? 1u << bitCount : data[3]) : 0;
    const uint8_t *fill = data + 4;
    const size_t fillSize = size - 4;

    const size_t stride = (size_t(width) * bitCount + 31) / 32 * 4;
    std::vector<BYTE> block(40 + 4 * tableSize + stride * height);
    BITMAPINFOHEADER header{};
    header.biSize = 40;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bitCount;
    header.biSizeImage = DWORD(stride * height);
    header.biClrUsed = tableSize;
    std::memcpy(block.data(), &header, sizeof header);
    for (size_t i = 40; i < block.size(); ++i)
        block[i] = fill[(i - 40) % fillSize];
    HGLOBAL dib = GlobalAlloc(GHND, block.size());
    std::memcpy(GlobalLock(dib), block.data(), block.size());
    GlobalUnlock(dib);

    const std::string &path = outputPath();
    if (!dibWriteGIF(path.c_str(), dib, version, interlace))
        fail("a valid bitmap was not written");
    GlobalFree(dib);

    int error = 0;
    GifFileType *gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif || DGifSlurp(gif) != GIF_OK || gif->ImageCount != 1)
        fail("giflib cannot read the file");
    const SavedImage &image = gif->SavedImages[0];
    if (image.ImageDesc.Width != width || image.ImageDesc.Height != height)
        fail("giflib reads another size");
    if (bitCount <= 8) {
        const BYTE *bits = block.data() + 40 + 4 * tableSize;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const BYTE *row = bits + stride * size_t(height - 1 - y);
                const unsigned bit = unsigned(x) * bitCount;
                const unsigned index = row[bit / 8] >> (8 - bitCount - bit % 8) & ((1u << bitCount) - 1);
                if (image.RasterBits[size_t(y) * width + x] != index)
                    fail("giflib reads other indices");
            }
        const BYTE *table = block.data() + 40;
        for (unsigned i = 0; i < (1u << bitCount); ++i) {
            const GifColorType &colour = gif->SColorMap->Colors[i];
            const BYTE *quad = table + 4 * i;
            const bool used = i < tableSize;
            if (colour.Red != (used ? quad[2] : 0) || colour.Green != (used ? quad[1] : 0) ||
                colour.Blue != (used ? quad[0] : 0))
                fail("giflib reads other colours");
        }
    }
    DGifCloseFile(gif, &error);
    return 0;
}
