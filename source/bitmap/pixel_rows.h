// The row loops of the true-colour conversions, the inner loops that most of their time goes
// to: 16- and 32-bit pixels split by their masks into blue, green and red bytes, and true-colour
// pixels turned into grey values.
//
// The compiler vectorises these loops; on x86-64 each is built for AVX2 as well as for the
// baseline, and the loader picks the one the processor runs.
#pragma once

#include "bitmap/colour_rules.h"

#include <cstddef>

// `width` pixels of 16 or 32 bits to blue, green and red bytes.
void expandRow16(const BYTE *from, BYTE *to, size_t width, const ColourMasks &masks);
void expandRow32(const BYTE *from, BYTE *to, size_t width, const ColourMasks &masks);

// `width` pixels to their grey values: 24-bit blue, green, red, or 16 and 32 bits by their masks.
void greyRow24(const BYTE *from, BYTE *to, size_t width);
void greyRow16(const BYTE *from, BYTE *to, size_t width, const ColourMasks &masks);
void greyRow32(const BYTE *from, BYTE *to, size_t width, const ColourMasks &masks);
