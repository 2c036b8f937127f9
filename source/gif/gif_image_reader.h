// One image of a GIF file onto the bitmap of the logical screen: its descriptor, local colour
// table, data and placement.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// The bitmap being filled, one per file.
struct GifScreenBitmap {
    BITMAPINFOHEADER *header;
    RGBQUAD *colors; // room for 256 entries
    BYTE *bits;      // rows bottom-up
    uint32_t width, height;
    unsigned bitCount; // 1, 4 or 8
    size_t stride;
};

// Reads `count` red, green, blue triples from the codec's file into `colors`; false, and the
// table unchanged, when the file ends first.
bool gifReadColorTable(RGBQUAD *colors, uint32_t count);

// Reads the image that follows an image separator (0x2C) and draws it onto `screen`. Shows the
// codec's message and gives false when the image cannot be read; an image outside the screen is
// read and dropped.
bool gifReadImage(GifScreenBitmap &screen);
