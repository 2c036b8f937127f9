// The one raster transfer behind BitBlt, StretchBlt, SetDIBitsToDevice and StretchDIBits: a
// source rectangle point-sampled onto a destination rectangle (mirrored on an axis where the two
// extents have opposite signs), its colours converted for the destination, and combined by a
// ROP3 with the destination DC's brush and the pixels already there.
//
// Rectangles are half-open after ordering: extent -5 at 10 covers 5 … 9, drawn mirrored.
// Destination pixel i of an axis of n pixels samples source pixel ⌊i · m / n⌋ of its m pixels.
// On shrinking, the stretch modes BLACKONWHITE and WHITEONBLACK combine every source pixel a
// destination pixel stands for with AND or OR (keeping thin black or white lines);
// COLORONCOLOR and HALFTONE take the one sampled pixel.
#pragma once

#include "gdi/device_context.h"

namespace dzhost {

// A rectangle by corner and extent; a negative extent runs the other way.
struct TransferRect {
    long long x = 0;
    long long y = 0;
    long long width = 0;
    long long height = 0;
};

// How source pixels become pixels of the destination's kind.
enum class SourceColors {
    Device,      // a colour DC: into monochrome, its background colour becomes white, all else black
    Monochrome,  // a monochrome DC: into colour, black takes the destination's text colour and
                 // white its background colour
    Independent, // DIB colours: into monochrome by brightness
};

// The pixels a transfer reads. Nothing outside `readable` is read; a destination pixel whose
// source lies outside it, or only on unwritten pixels, keeps its value.
struct TransferSource {
    const uint32_t *pixels = nullptr; // 0x00RRGGBB, `stride` pixels a row
    long long stride = 0;
    RECT readable{};
    const BYTE *written = nullptr; // one flag a pixel, laid out like `pixels`; null: all written
    SourceColors colors = SourceColors::Device;
    uint32_t background = 0; // Device sources: the source DC's background colour as a pixel
};

// `to` in the destination DC's coordinates, `from` in the source's pixel coordinates; extents
// within the range of int. The pattern is the destination DC's brush, hatches aligned to its
// picture with the gaps in its background colour; a hollow brush makes an operation that uses
// the pattern draw nothing. False when the destination draws nowhere, or when the operation
// uses the source and there is none.
bool transferPixels(const DeviceContext &destination, const TransferRect &to, const TransferSource *source,
                    const TransferRect &from, DWORD rop, int stretchMode);

} // namespace dzhost
