// Fuzzes the bitmap operations on bitmap handles whose bytes come from outside: the check of the
// block, the copies, crops and halvings, every depth conversion, grey, colour reduction and the
// decoding of RLE8 and RLE4 streams (dibRLEtoDIB).
//
// Input: byte 0 holds dibReduceColors' uBPP (bits 0–3: 0 to 4 kept, 5 to 8 taken as 4, 9 to
// 15 refused) and flags (bits 4–5); bytes 1–4 the crop rectangle x, y, width, height; the rest is the
// block, in a global memory block of exactly its size.
//
// Invariants checked:
// - the given block is never changed;
// - every bitmap handed back is one the library itself accepts (dibCopy takes it without a
//   message).
//
// Inputs whose header asks for a result above 64 MiB are skipped: a valid RLE header may ask for
// a bitmap far larger than its stream, and libFuzzer takes such allocations for faults. For
// speed the reduction runs with at most 16 colours (uBPP 5 to 8 take the same paths with more
// colours), and dib24To8 only with its grey flag (its other path is dibReduceColors(…, 8, 3)).
#include <Dizivava.h>
#include <host_test.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string lastMessage;

int recordBox(void *, HWND, const char *text, const char *, UINT) {
    lastMessage = text;
    return IDOK;
}

[[noreturn]] void fail(const char *operation, const char *what) {
    std::fprintf(stderr, "dib_block_fuzzer: %s %s\n", operation, what);
    std::abort();
}

// True when a result of this header would be modest: at most 32 bits a pixel and 64 MiB.
bool modestSize(const uint8_t *block, size_t size) {
    if (size < sizeof(BITMAPINFOHEADER))
        return true;
    BITMAPINFOHEADER header;
    std::memcpy(&header, block, sizeof header);
    const long long width = header.biWidth < 0 ? 0 : header.biWidth;
    const long long height = header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight;
    return double(width + 1) * double(height + 1) * 4 <= double(64 << 20);
}

void checkResult(const char *operation, HGLOBAL result) {
    if (!result)
        return;
    lastMessage.clear();
    HGLOBAL copy = dibCopy(result);
    if (!copy)
        fail(operation, ("gave a bitmap the library refuses: " + lastMessage).c_str());
    GlobalFree(copy);
    GlobalFree(result);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    setenv("DZ_DISPLAY", "headless", 1);
    DZHOSTRESPONDER responder = {nullptr, recordBox, nullptr};
    dzhostSetResponder(&responder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    constexpr size_t kOptionBytes = 5;
    if (size < kOptionBytes || !modestSize(data + kOptionBytes, size - kOptionBytes))
        return 0;
    const uint8_t *blockBytes = data + kOptionBytes;
    const size_t blockSize = size - kOptionBytes;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, blockSize);
    std::memcpy(GlobalLock(block), blockBytes, blockSize);
    GlobalUnlock(block);

    struct Operation {
        const char *name;
        HGLOBAL (*run)(HGLOBAL, const uint8_t *);
    };
    static const Operation operations[] = {
        {"dibCopy", [](HGLOBAL h, const uint8_t *) { return dibCopy(h); }},
        {"dibCrop", [](HGLOBAL h, const uint8_t *o) { return dibCrop(h, o[1], o[2], o[3], o[4]); }},
        {"dibSmallSize", [](HGLOBAL h, const uint8_t *) { return dibSmallSize(h); }},
        {"dib1To24", [](HGLOBAL h, const uint8_t *) { return dib1To24(h); }},
        {"dib4To24", [](HGLOBAL h, const uint8_t *) { return dib4To24(h); }},
        {"dib8To24", [](HGLOBAL h, const uint8_t *) { return dib8To24(h); }},
        {"dib16To24", [](HGLOBAL h, const uint8_t *) { return dib16To24(h); }},
        {"dib32To24", [](HGLOBAL h, const uint8_t *) { return dib32To24(h); }},
        {"dib24To1", [](HGLOBAL h, const uint8_t *) { return dib24To1(h); }},
        {"dib4To1", [](HGLOBAL h, const uint8_t *) { return dib4To1(h); }},
        {"dib8To1", [](HGLOBAL h, const uint8_t *) { return dib8To1(h); }},
        {"dib24To4", [](HGLOBAL h, const uint8_t *) { return dib24To4(h); }},
        {"dib8To4", [](HGLOBAL h, const uint8_t *) { return dib8To4(h); }},
        {"dibGray", [](HGLOBAL h, const uint8_t *) { return dibGray(h); }},
        {"dibRLEtoDIB", [](HGLOBAL h, const uint8_t *) { return dibRLEtoDIB(h); }},
        {"dibReduceColors",
         [](HGLOBAL h, const uint8_t *o) {
             const UINT uBPP = o[0] & 15;
             return dibReduceColors(h, uBPP > 4 && uBPP <= 8 ? 4 : uBPP, (o[0] >> 4) & 3);
         }},
        {"dib24To8", [](HGLOBAL h, const uint8_t *) { return dib24To8(h, TRUE); }},
    };
    for (const Operation &operation : operations) {
        checkResult(operation.name, operation.run(block, data));
        if (std::memcmp(GlobalLock(block), blockBytes, blockSize) != 0)
            fail(operation.name, "changed the bitmap it was given");
        GlobalUnlock(block);
    }
    dibGetWidth(block);
    dibGetHeight(block);
    if (HPALETTE palette = dibCreatePalette(block))
        DeleteObject(palette);
    GlobalFree(block);
    return 0;
}
