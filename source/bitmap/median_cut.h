// The median cut: chooses up to a given number of palette colours for the pixels counted in a
// histogram of the 15-bit colour cells, splitting boxes of cells at the median of their longest
// side. Colours are appended depth first, lower halves first.
#pragma once

#include <windows.h>

#include <cstdint>

// One median cut's output: the palette and its next free slot. Each reduction has its own, so
// two reductions may run on two threads at once.
struct MedianCutPalette {
    RGBQUAD *entries; // 256 entries
    unsigned used = 0;
};

// A box of cells: inclusive 5-bit bounds per channel, red, green and blue.
struct CellBox {
    unsigned low[3], high[3];
};

// Appends at most `colours` colours for the `pixels` pixels counted in `box` of `histogram`.
void MedianCut(const uint32_t *histogram, MedianCutPalette &palette, CellBox box, uint64_t colours,
               uint64_t pixels);
