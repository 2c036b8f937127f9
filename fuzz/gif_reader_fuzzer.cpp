// Fuzzes dibReadGIF: the input is a GIF file. Every message box is answered OK (an unknown
// version is read on), so the fuzzer reaches the blocks behind the version question.
//
// Invariants checked, when a bitmap comes back:
// - it is the size of the screen descriptor, 1, 4 or 8 bits deep, with room for 256 colours;
// - its block is exactly the header, 256 table entries and the rows.
#include <Dizivava.h>
#include <host_test.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int answerOk(void *, HWND, const char *, const char *, UINT) {
    return IDOK;
}

[[noreturn]] void fail(const char *what) {
    std::fprintf(stderr, "gif_reader_fuzzer: %s\n", what);
    std::abort();
}

const std::string &inputPath() {
    static const std::string path = [] {
        setenv("DZ_DISPLAY", "headless", 1);
        DZHOSTRESPONDER responder = {nullptr, answerOk, nullptr};
        dzhostSetResponder(&responder);
        return "/tmp/gif_reader_fuzzer-" + std::to_string(getpid()) + ".gif";
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string &path = inputPath();
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    HGLOBAL dib = dibReadGIF(path.c_str());
    if (!dib)
        return 0;
    if (size < 13)
        fail("a bitmap from a file without a screen descriptor");
    BITMAPINFOHEADER header;
    std::memcpy(&header, GlobalLock(dib), sizeof header);
    GlobalUnlock(dib);
    const LONG width = data[6] | data[7] << 8, height = data[8] | data[9] << 8;
    if (header.biWidth != width || header.biHeight != height)
        fail("the bitmap is not the size of the screen");
    if (header.biBitCount != 1 && header.biBitCount != 4 && header.biBitCount != 8)
        fail("the bitmap has another depth");
    const size_t stride = (size_t(width) * header.biBitCount + 31) / 32 * 4;
    if (header.biSizeImage != stride * size_t(height) || GlobalSize(dib) != 1064 + header.biSizeImage)
        fail("the block is not header, table and rows");
    GlobalFree(dib);
    return 0;
}
