// Fuzzes the drawing of run-length encoded DIBs (BI_RLE8, BI_RLE4): streams and headers come from
// files, and SetDIBitsToDevice / StretchDIBits decode them onto a 16 × 16 memory-DC bitmap.
//
// Input: byte 0 holds flags (bit 0: RLE4, else RLE8; bit 1: StretchDIBits, else
// SetDIBitsToDevice; bit 2: DIB_PAL_COLORS; bits 3–4: the stretch mode − 1); bytes 1–2 the
// signed width and height; 3 biClrUsed; 4 biSizeImage (0: all the rest); 5–6 the signed
// destination corner; 7–8 the start scan and scan-line count; 9–10 StretchDIBits' signed
// destination extents; 11–12 the signed source corner; the rest is the stream. The stream lies
// in a heap block of exactly biSizeImage bytes, so AddressSanitizer sees any read past it.
//
// Invariants checked:
// - no pixel outside the destination rectangle changes;
// - SetDIBitsToDevice reports at most the scan lines asked for.
#include "host_gdi.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kSide = 16;
constexpr COLORREF kUntouched = RGB(0x12, 0x34, 0x56); // no table entry has blue 0x56

[[noreturn]] void fail(const char *what, int x, int y) {
    std::fprintf(stderr, "rle_draw_fuzzer: %s at (%d, %d)\n", what, x, y);
    std::abort();
}

struct Input {
    const uint8_t *data;
    size_t size;
    int signedAt(size_t i) const { return static_cast<int8_t>(data[i]); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    constexpr size_t kHeaderBytes = 13;
    if (size < kHeaderBytes)
        return 0;
    const Input in{data, size};
    const uint8_t flags = data[0];
    const bool fourBits = flags & 1;
    const bool stretch = flags & 2;
    const UINT usage = (flags & 4) ? DIB_PAL_COLORS : DIB_RGB_COLORS;
    const int width = in.signedAt(1), height = in.signedAt(2);
    const size_t rest = size - kHeaderBytes;
    const size_t streamSize = data[4] ? std::min<size_t>(data[4], rest) : rest;

    // The header and a 256-entry table: red 0x40, green the index, blue 0x80.
    std::vector<uint8_t> infoBytes(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto *info = reinterpret_cast<BITMAPINFO *>(infoBytes.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = width;
    info->bmiHeader.biHeight = height;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = fourBits ? 4 : 8;
    info->bmiHeader.biCompression = fourBits ? BI_RLE4 : BI_RLE8;
    info->bmiHeader.biSizeImage = static_cast<DWORD>(streamSize);
    info->bmiHeader.biClrUsed = data[3];
    for (int i = 0; i < 256; ++i)
        info->bmiColors[i] = RGBQUAD{0x80, static_cast<BYTE>(i), 0x40, 0};
    std::unique_ptr<uint8_t[]> stream(new uint8_t[streamSize]);
    std::memcpy(stream.get(), data + kHeaderBytes, streamSize);

    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(kSide, kSide, 1, 32, nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    RECT all{0, 0, kSide, kSide};
    HBRUSH fill = CreateSolidBrush(kUntouched);
    FillRect(dc, &all, fill);
    DeleteObject(fill);
    SetStretchBltMode(dc, ((flags >> 3) & 3) + 1);

    const int x = in.signedAt(5), y = in.signedAt(6);
    RECT target;
    if (stretch) {
        const int toWidth = in.signedAt(9), toHeight = in.signedAt(10);
        StretchDIBits(dc, x, y, toWidth, toHeight, in.signedAt(11), in.signedAt(12), width, height,
                      stream.get(), info, usage, SRCCOPY);
        target = RECT{std::min(x, x + toWidth), std::min(y, y + toHeight), std::max(x, x + toWidth),
                      std::max(y, y + toHeight)};
    } else {
        const UINT scanLines = data[8];
        const DWORD w = static_cast<DWORD>(std::abs(width)), h = static_cast<DWORD>(std::abs(height));
        int lines = SetDIBitsToDevice(dc, x, y, w, h, in.signedAt(11), in.signedAt(12), data[7], scanLines,
                                      stream.get(), info, usage);
        if (lines < 0 || static_cast<UINT>(lines) > scanLines)
            fail("more scan lines reported than asked for", lines, static_cast<int>(scanLines));
        target = RECT{x, y, x + static_cast<int>(w), y + static_cast<int>(h)};
    }
    for (int py = 0; py < kSide; ++py)
        for (int px = 0; px < kSide; ++px) {
            bool inside = px >= target.left && px < target.right && py >= target.top && py < target.bottom;
            if (!inside && GetPixel(dc, px, py) != kUntouched)
                fail("pixel outside the destination changed", px, py);
        }

    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return 0;
}
