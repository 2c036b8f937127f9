/*
 * Turns a BITMAPINFO into a DibFormat and converts between DIB rows and 0x00RRGGBB pixels.
 * readDibLayout checks the header and derives the stride, image size, colour count and BI_RGB
 * masks; readDibFormat then adds the BI_BITFIELDS masks or the colour table. decodeDib clips to a
 * window inside the DIB, then passes RLE streams to decodeRle or decodes each uncompressed row of
 * the band with decodeDibRow, marking the pixels it gives. encodeDibRow works the other way,
 * through the channel masks or, for paletted depths, a NearestColor that caches each answer.
 */
#include "gdi/dib_format.h"

#include "gdi/rle.h"

#include <algorithm>
#include <cstring>

namespace dzhost {
namespace {

constexpr DWORD kLargestHeaderSize = 124; // the largest header the OS defines

bool isCompressed(DWORD compression) {
    return compression == BI_RLE8 || compression == BI_RLE4;
}

// shift counts the zero bits below the mask and bits counts the run of ones after them: 0x07E0
// gives shift 5, bits 6. A mask with gaps counts only its lowest run, which setDibMasks detects.
DibChannel channelOf(uint32_t mask) {
    DibChannel channel;
    channel.mask = mask;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++channel.shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++channel.bits;
    }
    return channel;
}

// A component of `bits` bits widened or narrowed to 8.
uint32_t eightBits(uint32_t component, int bits) {
    if (bits >= 8)
        return component >> (bits - 8);
    uint32_t value = 0;
    for (int position = 8 - bits; position > -bits; position -= bits)
        value |= position >= 0 ? component << position : component >> -position;
    return value & 0xFF;
}

// Channels run red, green, blue, each shifted in 8 bits, so the result is 0x00RRGGBB: 5-5-5 value
// 0x7FFF becomes 0xFFFFFF.
uint32_t fromChannels(const DibFormat &format, uint32_t value) {
    uint32_t pixel = 0;
    for (const DibChannel &channel : format.channels)
        pixel = (pixel << 8) | eightBits((value & channel.mask) >> channel.shift, channel.bits);
    return pixel;
}

// Component i comes from bits 16 - 8i of the pixel. The final mask keeps a widened component
// inside its channel: 8-bit red 0xFF into 0xF800 is 0xFF >> 3 = 31, shifted by 11.
uint32_t toChannels(const DibFormat &format, uint32_t pixel) {
    uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        const DibChannel &channel = format.channels[i];
        uint32_t component = (pixel >> (16 - 8 * i)) & 0xFF;
        component = channel.bits >= 8 ? component << (channel.bits - 8) : component >> (8 - channel.bits);
        value |= (component << channel.shift) & channel.mask;
    }
    return value;
}

uint32_t pixelFromQuad(const BYTE *quad) {
    return (uint32_t{quad[2]} << 16) | (uint32_t{quad[1]} << 8) | quad[0];
}

// The leftmost pixel sits in the high bits: for 1 bit, x = 3 is bit 4 of byte 0; for 4 bits, even
// x is the high nibble.
uint32_t indexAt(const BYTE *row, int bitCount, long long x) {
    switch (bitCount) {
    case 1:
        return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4:
        return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
    default:
        return row[x];
    }
}

// Bits are ORed in, so the row must be zero first, as encodeDibRow makes it.
void putIndex(BYTE *row, int bitCount, long long x, uint32_t index) {
    switch (bitCount) {
    case 1:
        row[x >> 3] |= static_cast<BYTE>(index << (7 - (x & 7)));
        break;
    case 4:
        row[x >> 1] |= static_cast<BYTE>(index << ((x & 1) ? 0 : 4));
        break;
    default:
        row[x] = static_cast<BYTE>(index);
        break;
    }
}

// Byte 0 is the lowest, read byte by byte, so the row needs no alignment.
uint32_t littleEndian(const BYTE *bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

void putLittleEndian(BYTE *bytes, int count, uint32_t value) {
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<BYTE>(value >> (8 * i));
}

} // namespace

bool readDibLayout(const BITMAPINFOHEADER &header, DibFormat &format) {
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biSize > kLargestHeaderSize ||
        header.biPlanes != 1)
        return false;
    const int bits = header.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    const DWORD compression = header.biCompression;
    bool known = compression == BI_RGB || (compression == BI_RLE8 && bits == 8) ||
                 (compression == BI_RLE4 && bits == 4) ||
                 (compression == BI_BITFIELDS && (bits == 16 || bits == 32));
    // RLE must be bottom-up and give biSizeImage, because that is the only length of the stream.
    if (!known || (isCompressed(compression) && (header.biHeight < 0 || header.biSizeImage == 0)))
        return false;
    const long long width = header.biWidth;
    // Widened before negating, so a height of INT_MIN does not overflow.
    const long long height = header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight;
    if (width <= 0 || height <= 0 || width * height > kLargestDibPixels)
        return false;
    if (bits <= 8 && header.biClrUsed > (1u << bits))
        return false;
    format = DibFormat{};
    format.width = static_cast<int>(width);
    format.height = static_cast<int>(height);
    format.topDown = header.biHeight < 0;
    format.bitCount = bits;
    format.compression = compression;
    // Rows round up to 32 bits: width 10 at 24 bits is 240 bits, (240 + 31) / 32 · 4 = 32 bytes.
    format.stride = static_cast<size_t>((width * bits + 31) / 32 * 4);
    format.imageBytes =
        isCompressed(compression) ? header.biSizeImage : format.stride * static_cast<size_t>(height);
    format.colorCount = bits <= 8 ? static_cast<int>(header.biClrUsed ? header.biClrUsed : 1u << bits) : 0;
    static const uint32_t fiveFiveFive[3] = {0x7C00, 0x03E0, 0x001F};
    static const uint32_t eightEightEight[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    // Defaults for BI_RGB; readDibFormat replaces them when the header says BI_BITFIELDS.
    if (bits == 16 || bits == 32)
        setDibMasks(format, bits == 16 ? fiveFiveFive : eightEightEight);
    return true;
}

bool setDibMasks(DibFormat &format, const uint32_t masks[3]) {
    const uint32_t within = format.bitCount == 16 ? 0xFFFF : 0xFFFFFFFF;
    for (int i = 0; i < 3; ++i) {
        DibChannel channel = channelOf(masks[i]);
        // Shifting in 64 bits keeps a 32-bit run valid (shift 0, bits 32). Something left after
        // the run means a gap: 0x0F0F has bits 4, and 0x0F0F >> 4 is not zero. On refusal,
        // channels set earlier stay set.
        bool contiguous = channel.bits > 0 && (uint64_t{masks[i]} >> channel.shift) >> channel.bits == 0;
        if (!contiguous || (masks[i] & ~within))
            return false;
        format.channels[i] = channel;
    }
    return true;
}

bool readDibFormat(const BITMAPINFO &info, UINT usage, const PaletteObject &palette, DibFormat &format) {
    if ((usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS) || !readDibLayout(info.bmiHeader, format))
        return false;
    const auto *bytes = reinterpret_cast<const BYTE *>(&info);
    if (format.compression == BI_BITFIELDS) {
        uint32_t masks[3];
        // The masks are read at byte 40 whatever biSize is, and BI_BITFIELDS takes no colour
        // table.
        std::memcpy(masks, bytes + kDibMasksOffset, sizeof masks);
        return setDibMasks(format, masks);
    }
    // The table follows the header at biSize bytes: 4-byte RGBQUADs, or 2-byte palette indices for
    // DIB_PAL_COLORS.
    const BYTE *table = bytes + info.bmiHeader.biSize;
    for (int i = 0; i < format.colorCount; ++i) {
        if (usage == DIB_RGB_COLORS) {
            format.colors[i] = pixelFromQuad(table + 4 * i);
            continue;
        }
        size_t entry = littleEndian(table + 2 * i, 2);
        format.colors[i] = entry < palette.entries.size() ? pixelFromPaletteEntry(palette.entries[entry]) : 0;
    }
    return true;
}

void decodeDibRow(const DibFormat &format, const BYTE *row, int first, int count, uint32_t *pixels) {
    for (int i = 0; i < count; ++i) {
        // x is widened so that 4 · x stays exact for the byte offsets below.
        long long x = static_cast<long long>(first) + i;
        switch (format.bitCount) {
        case 16:
            pixels[i] = fromChannels(format, littleEndian(row + 2 * x, 2));
            break;
        case 24:
            pixels[i] = pixelFromQuad(row + 3 * x);
            break;
        case 32:
            pixels[i] = fromChannels(format, littleEndian(row + 4 * x, 4));
            break;
        default: {
            uint32_t index = indexAt(row, format.bitCount, x);
            pixels[i] = index < static_cast<uint32_t>(format.colorCount) ? format.colors[index] : 0;
        }
        }
    }
}

// The cache keys on the whole pixel, so each colour is searched once per NearestColor. With a
// black-and-white table, 0x808080 is 3·128² from black and 3·127² from white, so it gets index 1.
// An empty table gives 0.
BYTE NearestColor::indexOf(uint32_t pixel) {
    auto known = known_.find(pixel);
    if (known != known_.end())
        return known->second;
    auto component = [](uint32_t color, int shift) { return static_cast<long>((color >> shift) & 0xFF); };
    long best = -1;
    BYTE bestIndex = 0;
    for (int i = 0; i < format_.colorCount; ++i) {
        long distance = 0;
        for (int shift : {16, 8, 0}) {
            long difference = component(pixel, shift) - component(format_.colors[i], shift);
            distance += difference * difference;
        }
        if (best < 0 || distance < best) {
            best = distance;
            bestIndex = static_cast<BYTE>(i);
        }
    }
    known_.emplace(pixel, bestIndex);
    return bestIndex;
}

void encodeDibRow(const DibFormat &format, const uint32_t *pixels, int count, NearestColor &nearest,
                  BYTE *row) {
    // Zeroing sets the padding and lets putIndex OR its bits in.
    std::memset(row, 0, format.stride);
    if (format.bitCount == 24) { // the pictures' own format, without the per-pixel choice
        for (int x = 0; x < count; ++x) {
            const uint32_t pixel = pixels[x];
            row[3 * x] = static_cast<BYTE>(pixel);
            row[3 * x + 1] = static_cast<BYTE>(pixel >> 8);
            row[3 * x + 2] = static_cast<BYTE>(pixel >> 16);
        }
        return;
    }
    for (int x = 0; x < count; ++x) {
        // The unused top byte is dropped before the masks or the nearest-colour search see it.
        uint32_t pixel = pixels[x] & 0xFFFFFF;
        switch (format.bitCount) {
        case 16:
            putLittleEndian(row + 2 * x, 2, toChannels(format, pixel));
            break;
        case 32:
            putLittleEndian(row + 4 * x, 4, toChannels(format, pixel));
            break;
        default:
            putIndex(row, format.bitCount, x, nearest.indexOf(pixel));
            break;
        }
    }
}

// Each edge clamps to 0 … the DIB's extent, so width 100 with left -5 and right 20 gives 0 … 20; a
// rectangle wholly outside becomes empty, which decodeDib refuses.
RECT dibWindow(const DibFormat &format, long long left, long long top, long long right, long long bottom) {
    auto clamp = [](long long value, int limit) {
        return static_cast<LONG>(std::min<long long>(std::max(value, 0LL), limit));
    };
    return RECT{clamp(left, format.width), clamp(top, format.height), clamp(right, format.width),
                clamp(bottom, format.height)};
}

bool decodeDib(const DibFormat &format, const BYTE *bits, const DibBand &band, const RECT &window,
               DibPixels &out) {
    bool inside =
        window.left >= 0 && window.top >= 0 && window.right <= format.width && window.bottom <= format.height;
    if (!inside || window.left >= window.right || window.top >= window.bottom)
        return false;
    const int width = window.right - window.left;
    out.window = window;
    out.pixels.assign(static_cast<size_t>(width) * (window.bottom - window.top), 0);
    out.written.assign(out.pixels.size(), 0);
    if (isCompressed(format.compression)) {
        decodeRle(format, bits, band, out);
        return true;
    }
    for (int y = window.top; y < window.bottom; ++y) {
        // The window is top-down; scan is the row in the DIB's own order. Height 10 bottom-up, y =
        // 0 is scan 9, and with a band starting at 8 its bytes begin one stride into bits.
        long long scan = format.topDown ? y : format.height - 1 - y;
        if (scan < band.first || scan >= band.first + band.count)
            continue;
        size_t offset = static_cast<size_t>(y - window.top) * width;
        decodeDibRow(format, bits + static_cast<size_t>(scan - band.first) * format.stride, window.left,
                     width, out.pixels.data() + offset);
        // Only rows inside the band are marked, so callers leave the rest of the destination as it
        // was.
        std::fill_n(out.written.begin() + offset, width, 1);
    }
    return true;
}

} // namespace dzhost
