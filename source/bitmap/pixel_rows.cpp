/*
 * Each exported function instantiates a masked-row template for its pixel width, so the inlined
 * loop is built inside the cloned function.
 */
#include "bitmap/pixel_rows.h"

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
// Other compilers and targets get a single baseline build of each function.
#define VECTOR_ROW __attribute__((target_clones("avx2", "default")))
#else
#define VECTOR_ROW
#endif

namespace {

// The masks are copied and the rows do not overlap, so that the compiler knows the stores change
// neither.
template <unsigned FromBits>
inline void expandMaskedRow(const BYTE *__restrict from, BYTE *__restrict to, size_t width,
                            ColourMasks masks) {
    for (size_t x = 0; x < width; ++x) {
        const uint32_t pixel = packedPixel<FromBits>(from, x);
        // Each pixel gives three output bytes in blue, green, red order, so `to` needs 3 × width
        // bytes.
        to[3 * x] = masks.blue.of(pixel);
        to[3 * x + 1] = masks.green.of(pixel);
        to[3 * x + 2] = masks.red.of(pixel);
    }
}

template <unsigned FromBits>
inline void greyMaskedRow(const BYTE *__restrict from, BYTE *__restrict to, size_t width, ColourMasks masks) {
    for (size_t x = 0; x < width; ++x) {
        const uint32_t pixel = packedPixel<FromBits>(from, x);
        // Each pixel gives one grey byte; greyOf takes red, green and blue in that order.
        to[x] = greyOf(masks.red.of(pixel), masks.green.of(pixel), masks.blue.of(pixel));
    }
}

} // namespace

VECTOR_ROW void expandRow16(const BYTE *from, BYTE *to, size_t width, const ColourMasks &masks) {
    expandMaskedRow<16>(from, to, width, masks);
}

VECTOR_ROW void expandRow32(const BYTE *from, BYTE *to, size_t width, const ColourMasks &masks) {
    expandMaskedRow<32>(from, to, width, masks);
}

VECTOR_ROW void greyRow24(const BYTE *__restrict from, BYTE *__restrict to, size_t width) {
    // 24-bit input stores blue first, so offset 2 is red and offset 0 is blue; the output needs
    // width bytes.
    for (size_t x = 0; x < width; ++x)
        to[x] = greyOf(from[3 * x + 2], from[3 * x + 1], from[3 * x]);
}

VECTOR_ROW void greyRow16(const BYTE *from, BYTE *to, size_t width, const ColourMasks &masks) {
    greyMaskedRow<16>(from, to, width, masks);
}

VECTOR_ROW void greyRow32(const BYTE *from, BYTE *to, size_t width, const ColourMasks &masks) {
    greyMaskedRow<32>(from, to, width, masks);
}
