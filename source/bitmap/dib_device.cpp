// Bitmap handles to and from device bitmaps in the screen's format: dibDIBToDDB, dibDDBToDIB.
#include "bitmap/dib_handle.h"
#include "bitmap/palette_selection.h"

#include <Dizivava.h>

#include <algorithm>
#include <cstring>

namespace {

// The screen's device context for one scope.
class ScreenDc {
public:
    // GetDC(nullptr) gives the whole screen's context; it may be null, so the destructor releases
    // only a real one, and copying is deleted so it is released once.
    ScreenDc() : dc_(GetDC(nullptr)) {}
    ~ScreenDc() {
        if (dc_)
            ReleaseDC(nullptr, dc_);
    }
    ScreenDc(const ScreenDc &) = delete;
    ScreenDc &operator=(const ScreenDc &) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// The table a header of a depth implies: the full one up to 8 bits, none above.
DWORD impliedColorCount(unsigned bitCount) {
    // For example 4 bits give 16 entries, 8 give 256, and 16, 24 or 32 give 0.
    return bitCount == 1 || bitCount == 4 || bitCount == 8 ? DWORD(1) << bitCount : 0;
}

uint64_t tableAndMasksBytes(const BITMAPINFOHEADER &header) {
    return dibBitsOffset(header) - kDibHeaderBytes;
}

} // namespace

HBITMAP dibDIBToDDB(HGLOBAL hDIB, HPALETTE hPal) {
    LockedDib dib(hDIB);
    if (!dib.locked() || !dib.check())
        return refuse<HBITMAP>("dibDIBToDDB: No DIB passed!");
    ScreenDc screen;
    // Declared after screen, so the palette selection is undone before the context is released.
    PaletteSelection selection(screen.get(), hPal);
    return CreateDIBitmap(screen.get(), dib.header(), CBM_INIT, dib.bits(),
                          reinterpret_cast<const BITMAPINFO *>(dib.header()), DIB_RGB_COLORS);
}

HGLOBAL dibDDBToDIB(HBITMAP hBitmap, HPALETTE hPal, WORD bitCount, DWORD compression) {
    BITMAP bitmap{};
    if (!hBitmap || !GetObjectA(hBitmap, sizeof bitmap, &bitmap))
        return refuse("dibDDBToDIB: No DDB passed!");
    // A null palette falls back to the stock default palette.
    if (!hPal)
        hPal = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    // A depth of 0 means the device bitmap's own, planes times bits per pixel.
    if (bitCount == 0)
        bitCount = WORD(bitmap.bmPlanes * bitmap.bmBitsPixel);

    BITMAPINFOHEADER header =
        makeDibHeader(0, 0, bitCount, 0, kDibPelsPerMeter, kDibPelsPerMeter, impliedColorCount(bitCount), 0);
    // Set here rather than through makeDibHeader so the device bitmap's signed LONG values pass
    // unchanged.
    header.biWidth = bitmap.bmWidth;
    header.biHeight = bitmap.bmHeight;
    header.biCompression = compression;
    // GetDIBits writes the table, or the masks of BI_BITFIELDS, after the header.
    NewDib request(kDibHeaderBytes + tableAndMasksBytes(header));
    if (!request.allocated())
        return refuse("dibDDBToDIB: Not enough memory for DIB!");
    std::memcpy(request.header(), &header, sizeof header);

    ScreenDc screen;
    PaletteSelection selection(screen.get(), hPal);
    // A negative height gives 0 rows.
    const UINT rows = UINT(std::max<LONG>(bitmap.bmHeight, 0));
    GetDIBits(screen.get(), hBitmap, 0, rows, nullptr, reinterpret_cast<BITMAPINFO *>(request.block()),
              DIB_RGB_COLORS);
    std::memcpy(&header, request.header(), sizeof header);
    // Only for BI_RGB can the size be worked out from width, depth and rows.
    if (header.biSizeImage == 0) {
        if (compression != BI_RGB)
            return refuse("dibDDBToDIB: Error in GetDIBits with RLE-DIBs!");
        const uint64_t sizeImage =
            dibStride(uint64_t(std::max<LONG>(header.biWidth, 0)), header.biBitCount) * rows;
        // The size must fit the header's 32-bit biSizeImage.
        if (sizeImage > UINT32_MAX)
            return refuse("dibDDBToDIB: Not enough memory for DIB!");
        header.biSizeImage = DWORD(sizeImage);
    }
    header.biClrUsed = dibColorCount(header);
    if (header.biClrUsed > 256)
        return refuse("dibDDBToDIB: Not enough memory for DIB!");
    // Recomputed from the completed header, which can differ from the request's; the copy below
    // takes the smaller of the two, overrunning neither block.
    const uint64_t tableBytes = tableAndMasksBytes(header);
    NewDib result(kDibHeaderBytes + tableBytes + header.biSizeImage);
    if (!result.allocated())
        return refuse("dibDDBToDIB: Not enough memory for DIB!");
    std::memcpy(result.header(), &header, sizeof header);
    std::memcpy(result.block() + kDibHeaderBytes, request.block() + kDibHeaderBytes,
                size_t(std::min(tableBytes, tableAndMasksBytes(*request.header()))));
    BYTE *bits = result.block() + kDibHeaderBytes + tableBytes;
    // Every early return lets NewDib free its block; request is freed at the end of scope in all
    // cases.
    if (!GetDIBits(screen.get(), hBitmap, 0, rows, bits, reinterpret_cast<BITMAPINFO *>(result.block()),
                   DIB_RGB_COLORS))
        return refuse("dibDDBToDIB: Error in GetDIBits during data transfer!");
    return result.release();
}
