// Ternary raster operations (ROP3): byte 2 of a BitBlt code is a truth table over one bit each
// of the pattern (P), the source (S) and the destination (D); bit P·4 + S·2 + D of the byte is
// the result bit. It applies to every bit of 24-bit colours independently.
#pragma once

#include "host_gdi.h"

#include <cstdint>

namespace dzhost {

// The truth-table byte of a ROP3 code (0xCC for SRCCOPY).
inline BYTE rop3Table(DWORD rop) {
    return static_cast<BYTE>(rop >> 16);
}

// Whether the result depends on the source or on the pattern at all.
inline bool rop3UsesSource(BYTE table) {
    return ((table >> 2) ^ table) & 0x33;
}
inline bool rop3UsesPattern(BYTE table) {
    return ((table >> 4) ^ table) & 0x0F;
}

// One pixel (0x00RRGGBB each); the result has no bits above the 24 colour bits.
uint32_t rop3Pixel(BYTE table, uint32_t pattern, uint32_t source, uint32_t destination);

// destination[i] = rop3Pixel(table, pattern[i], source[i], destination[i]) for every i < count
// with present[i] set (every i when present is null). `pattern` and `source` may be null when
// the table does not use them.
void rop3Row(BYTE table, const uint32_t *pattern, const uint32_t *source, const BYTE *present,
             uint32_t *destination, int count);

} // namespace dzhost
