// DIBs to and from device bitmaps: CreateDIBitmap and GetDIBits.
//
// CreateDIBitmap makes a bitmap of the DC's kind, as CreateCompatibleBitmap does: monochrome
// for a memory DC whose bitmap is monochrome, else 32-bit colour (a null DC is the screen).
//
// GetDIBits writes 1, 4 and 8 bits with each pixel the nearest entry of a colour table it also
// writes (biClrUsed entries, or all of the depth): black and white for 1 bit, the 16 standard
// VGA colours for 4, the DC's selected palette padded with black for 8; with DIB_PAL_COLORS the
// table is the DC's palette for every depth and is written as the indices 0, 1, 2 … . 16 and 32
// bits are BI_RGB or BI_BITFIELDS, the masks written after the header: 5-6-5 for 16 bits,
// 0xFF0000 / 0xFF00 / 0xFF for 32. Scan lines count from the bitmap's bottom row for a bottom-up
// request, from its top row for a top-down one. RLE output is not offered.
#include "gdi/dib_format.h"

#include "gdi/device_context.h"

#include <algorithm>
#include <cstring>

using namespace dzhost;

namespace {

const PaletteObject &paletteOf(const DeviceContext *dc) {
    return dc && dc->state.palette ? *dc->state.palette : *defaultPalette();
}

// The colour table GetDIBits maps to, in format.colors.
void chooseColors(DibFormat &format, const PaletteObject &palette, UINT usage) {
    static const uint32_t vga[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                     0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00,
                                     0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    format.colors.fill(0);
    if (usage == DIB_RGB_COLORS && format.bitCount == 1) {
        format.colors[1] = 0xFFFFFF;
    } else if (usage == DIB_RGB_COLORS && format.bitCount == 4) {
        std::copy(std::begin(vga), std::end(vga), format.colors.begin());
    } else {
        for (size_t i = 0; i < palette.entries.size() && i < format.colors.size(); ++i)
            format.colors[i] = pixelFromPaletteEntry(palette.entries[i]);
    }
}

// Fills the header for the request, and writes the colour table or the masks after it.
bool describeOutput(BITMAPINFO &info, const PaletteObject &palette, UINT usage, DibFormat &format) {
    BITMAPINFOHEADER &header = info.bmiHeader;
    if (!readDibLayout(header, format))
        return false;
    auto *afterHeader = reinterpret_cast<BYTE *>(&info) + header.biSize;
    if (format.compression == BI_BITFIELDS) {
        // 32 bits keep the layout's 0xFF0000 / 0xFF00 / 0xFF.
        static const uint32_t fiveSixFive[3] = {0xF800, 0x07E0, 0x001F};
        if (format.bitCount == 16)
            setDibMasks(format, fiveSixFive);
        const uint32_t masks[3] = {format.channels[0].mask, format.channels[1].mask, format.channels[2].mask};
        std::memcpy(reinterpret_cast<BYTE *>(&info) + kDibMasksOffset, masks, sizeof masks);
    }
    if (format.bitCount <= 8) {
        chooseColors(format, palette, usage);
        for (int i = 0; i < format.colorCount; ++i) {
            if (usage == DIB_PAL_COLORS) {
                WORD index = static_cast<WORD>(i);
                std::memcpy(afterHeader + 2 * i, &index, sizeof index);
            } else {
                uint32_t pixel = format.colors[i];
                RGBQUAD quad{static_cast<BYTE>(pixel), static_cast<BYTE>(pixel >> 8),
                             static_cast<BYTE>(pixel >> 16), 0};
                std::memcpy(afterHeader + 4 * i, &quad, sizeof quad);
            }
        }
        header.biClrUsed = static_cast<DWORD>(format.colorCount);
    }
    header.biSizeImage = static_cast<DWORD>(format.imageBytes);
    return true;
}

} // namespace

HBITMAP CreateDIBitmap(HDC handle, const BITMAPINFOHEADER *header, DWORD init, const void *bits,
                       const BITMAPINFO *info, UINT usage) {
    auto dc = handle ? findDC(handle) : nullptr;
    DibFormat size;
    if ((handle && !dc) || !header || !readDibLayout(*header, size))
        return nullptr;
    const bool initialise = init & CBM_INIT;
    DibFormat format;
    if (initialise && (!bits || !info || !readDibFormat(*info, usage, paletteOf(dc.get()), format)))
        return nullptr;
    bool monochrome =
        dc && dc->kind == DeviceContext::Kind::Memory && dc->state.bitmap && dc->state.bitmap->bitsPixel == 1;
    HBITMAP made = CreateBitmap(size.width, size.height, 1, monochrome ? 1 : 32, nullptr);
    auto bitmap = findHandle<BitmapObject>(made);
    DibPixels pixels;
    if (!bitmap || !initialise ||
        !decodeDib(format, static_cast<const BYTE *>(bits), DibBand{0, format.height},
                   dibWindow(format, 0, 0, bitmap->width, bitmap->height), pixels))
        return made;
    const int width = pixels.window.right; // the window starts at (0, 0)
    for (int y = 0; y < pixels.window.bottom; ++y) {
        for (int x = 0; x < width; ++x) {
            size_t from = static_cast<size_t>(y) * width + x;
            if (pixels.written[from])
                bitmap->pixels[static_cast<size_t>(y) * bitmap->width + x] =
                    monochrome ? monochromePixel(pixels.pixels[from]) : pixels.pixels[from];
        }
    }
    return made;
}

int GetDIBits(HDC handle, HBITMAP bitmapHandle, UINT startScan, UINT scanLines, LPVOID bits,
              LPBITMAPINFO info, UINT usage) {
    auto dc = findDC(handle);
    auto bitmap = findHandle<BitmapObject>(bitmapHandle);
    if (!dc || !bitmap || !info || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS) ||
        info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER))
        return 0;
    BITMAPINFOHEADER &header = info->bmiHeader;
    if (header.biCompression == BI_RLE8 || header.biCompression == BI_RLE4) {
        header.biSizeImage = 0;
        return 0;
    }
    if (!bits) {
        // The request's size is the bitmap's; a bit count of 0 asks for the bitmap's own format.
        header.biWidth = bitmap->width;
        header.biHeight = header.biHeight < 0 ? -bitmap->height : bitmap->height;
        header.biPlanes = 1;
        if (header.biBitCount == 0) {
            header.biBitCount = static_cast<WORD>(bitmap->bitsPixel);
            header.biCompression = BI_RGB;
            header.biClrUsed = 0;
            DibFormat format;
            if (!readDibLayout(header, format))
                return 0;
            header.biSizeImage = static_cast<DWORD>(format.imageBytes);
            return 1;
        }
    }
    DibFormat format;
    if (!describeOutput(*info, paletteOf(dc.get()), usage, format))
        return 0;
    if (!bits)
        return 1;
    if (startScan >= static_cast<UINT>(format.height))
        return 0;
    const int lines =
        static_cast<int>(std::min<long long>(scanLines, format.height - static_cast<long long>(startScan)));
    NearestColor nearest(format);
    std::vector<uint32_t> row(static_cast<size_t>(format.width));
    for (int line = 0; line < lines; ++line) {
        long long scan = static_cast<long long>(startScan) + line;
        long long y = format.topDown ? scan : bitmap->height - 1 - scan;
        // Pixels beyond the bitmap read as black.
        const int inside = y >= 0 && y < bitmap->height ? std::min(format.width, bitmap->width) : 0;
        const uint32_t *from =
            bitmap->pixels.data() + (inside > 0 ? static_cast<size_t>(y) * bitmap->width : 0);
        std::copy(from, from + inside, row.begin());
        std::fill(row.begin() + inside, row.end(), 0u);
        encodeDibRow(format, row.data(), format.width, nearest,
                     static_cast<BYTE *>(bits) + static_cast<size_t>(line) * format.stride);
    }
    return lines;
}
