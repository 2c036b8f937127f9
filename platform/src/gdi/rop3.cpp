/*
 * rop3Row applies a ternary raster operation to a row of pixels. It first tries fastRow, which
 * handles the constant, invert and copy tables directly. Every other table goes through rop3Pixel,
 * one pixel at a time. In both paths, a null present mask means every pixel is written.
 */
#include "gdi/rop3.h"

#include <algorithm>

namespace dzhost {
namespace {

constexpr uint32_t kColorBits = 0xFFFFFF;
constexpr BYTE kSourceCopy = 0xCC;
constexpr BYTE kBlackness = 0x00;
constexpr BYTE kWhiteness = 0xFF;
constexpr BYTE kPatternCopy = 0xF0;
constexpr BYTE kDestinationInvert = 0x55;

// The operations that need no evaluation of the truth table, or none of the destination.
bool fastRow(BYTE table, const uint32_t *pattern, const uint32_t *source, const BYTE *present,
             uint32_t *destination, int count) {
    // Returning false hands the row back to rop3Row for per-pixel evaluation.
    switch (table) {
    case kBlackness:
    case kWhiteness: {
        uint32_t value = table == kWhiteness ? kColorBits : 0;
        if (!present) {
            std::fill(destination, destination + count, value);
            return true;
        }
        for (int i = 0; i < count; ++i)
            if (present[i])
                destination[i] = value;
        return true;
    }
    case kDestinationInvert:
        for (int i = 0; i < count; ++i)
            if (!present || present[i])
                destination[i] = ~destination[i] & kColorBits;
        return true;
    case kSourceCopy:
    case kPatternCopy: {
        const uint32_t *from = table == kSourceCopy ? source : pattern;
        for (int i = 0; i < count; ++i)
            if (!present || present[i])
                destination[i] = from[i] & kColorBits;
        return true;
    }
    default:
        return false;
    }
}

} // namespace

// Each set bit of the table is a minterm: it ANDs pattern, source and destination, each taken
// plain or complemented by the minterm's bits, and the results are ORed. For 0xCC, bits 2, 3, 6
// and 7 are set; every one of those minterms has the source bit, so the sum reduces to the source.
uint32_t rop3Pixel(BYTE table, uint32_t pattern, uint32_t source, uint32_t destination) {
    uint32_t result = 0;
    for (int minterm = 0; minterm < 8; ++minterm) {
        if (!(table & (1 << minterm)))
            continue;
        uint32_t p = (minterm & 4) ? pattern : ~pattern;
        uint32_t s = (minterm & 2) ? source : ~source;
        uint32_t d = (minterm & 1) ? destination : ~destination;
        result |= p & s & d;
    }
    // Complemented operands set the high byte, so the result is masked back to 24 bits.
    return result & kColorBits;
}

void rop3Row(BYTE table, const uint32_t *pattern, const uint32_t *source, const BYTE *present,
             uint32_t *destination, int count) {
    if (fastRow(table, pattern, source, present, destination, count))
        return;
    // A null pattern or source reads as 0, which affects nothing for tables that do not use it.
    for (int i = 0; i < count; ++i)
        if (!present || present[i])
            destination[i] =
                rop3Pixel(table, pattern ? pattern[i] : 0, source ? source[i] : 0, destination[i]);
}

} // namespace dzhost
