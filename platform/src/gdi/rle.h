// Run-length encoded DIB pixel data (BI_RLE8, BI_RLE4), decoded for drawing.
//
// The stream is pairs of bytes, starting at the bottom row's left end:
//   n > 0, v     n pixels: RLE8 all v; RLE4 the high and low nibble of v by turns, high first
//   0, 0         end of line: to the left end of the next row up
//   0, 1         end of bitmap
//   0, 2, dx, dy move right dx and up dy pixels
//   0, n ≥ 3     n pixels given one by one (RLE8: n bytes; RLE4: n nibbles, high first), padded
//                to an even number of bytes
// Decoding stops, with what was drawn so far kept, at the end of bitmap and at anything
// malformed: a pair or pixels running past the stream's bytes, a run past the end of its row, a
// move past the right edge or the top row, a run above the top row. Pixels the stream does not
// reach stay unwritten.
#pragma once

#include "gdi/dib_format.h"

namespace dzhost {

// Decodes the format.imageBytes bytes at `data` into `out` (its window and rows of `band` only).
void decodeRle(const DibFormat &format, const BYTE *data, const DibBand &band, DibPixels &out);

} // namespace dzhost
