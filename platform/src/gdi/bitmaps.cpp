// Device-dependent bitmaps made from nothing or from device rows.
#include "gdi/device_context.h"

#include <cstring>

namespace dzhost {
namespace {

// The area is computed in long long, so it cannot overflow int. For example, 16384 × 16384 = 2^28
// is accepted, and one more row is refused.
constexpr long long kLargestBitmapPixels = 1LL << 28; // 1 GiB of 32-bit pixels

// Negative sizes and oversized areas give null, while a zero width or height gives an empty
// bitmap. Pixels start at 0 and take one uint32_t each, whatever bitsPixel says.
std::shared_ptr<BitmapObject> makeBitmap(int width, int height, int bitsPixel) {
    if (width < 0 || height < 0 || static_cast<long long>(width) * height > kLargestBitmapPixels)
        return nullptr;
    auto bitmap = std::make_shared<BitmapObject>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->bitsPixel = bitsPixel;
    bitmap->pixels.assign(static_cast<size_t>(width) * height, 0);
    return bitmap;
}

} // namespace
} // namespace dzhost

using namespace dzhost;

HBITMAP CreateCompatibleBitmap(HDC handle, int width, int height) {
    auto dc = findDC(handle);
    if (!dc)
        return nullptr;
    // A new bitmap is monochrome only for a memory DC whose selected bitmap is 1-bit; everything
    // else gets 32 bits.
    bool monochrome = dc->kind == DeviceContext::Kind::Memory && dc->state.bitmap && dc->state.bitmap->bitsPixel == 1;
    auto bitmap = makeBitmap(width, height, monochrome ? 1 : 32);
    return bitmap ? addHandle<HBITMAP>(bitmap) : nullptr;
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void *bits) {
    if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32))
        return nullptr;
    auto bitmap = makeBitmap(width, height, static_cast<int>(bitsPerPixel));
    if (!bitmap)
        return nullptr;
    // Row size examples: a monochrome row 10 wide is (10 + 15) / 16 = 1 unit of 2 bytes. A 32-bit
    // row 3 wide is 96 bits, giving 6 units, or 12 bytes.
    if (bits) {
        // Device rows are padded to 16 bits; monochrome rows have the leftmost pixel in the top bit.
        size_t rowBytes = ((static_cast<size_t>(width) * bitsPerPixel + 15) / 16) * 2;
        const auto *bytes = static_cast<const BYTE *>(bits);
        for (int y = 0; y < height; ++y) {
            const BYTE *row = bytes + rowBytes * y;
            uint32_t *out = bitmap->pixels.data() + static_cast<size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                // Set monochrome bits become 0xFFFFFF and clear bits 0. Each 32-bit pixel keeps
                // its low three bytes.
                if (bitsPerPixel == 1)
                    out[x] = (row[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFF : 0;
                else
                    std::memcpy(&out[x], row + 4 * x, 4), out[x] &= 0xFFFFFF;
            }
        }
    }
    return addHandle<HBITMAP>(bitmap);
}
