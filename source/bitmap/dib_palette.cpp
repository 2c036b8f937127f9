// dibCreatePalette: a logical palette from a bitmap's colour table, or a fixed 8 × 8 × 4 colour
// palette for bitmaps without a table.
#include "bitmap/dib_handle.h"

#include <Dizivava.h>

namespace {

constexpr unsigned kFixedPaletteEntries = 256;

// Entry i of the fixed palette: red in 8 steps with every entry, green in 8 steps with every
// eighth, blue in 4 steps with every 64th.
PALETTEENTRY fixedPaletteEntry(unsigned i) {
    return PALETTEENTRY{BYTE(32 * (i % 8)), BYTE(32 * ((i / 8) % 8)), BYTE(64 * (i / 64)), 0};
}

} // namespace

HPALETTE dibCreatePalette(HGLOBAL hDIB) {
    LockedDib dib(hDIB);
    if (!dib.locked())
        return refuse<HPALETTE>("dibCreatePalette: No DIB passed!");
    if (dib.fields().biSize != kDibHeaderBytes)
        return refuse<HPALETTE>("dibCreatePalette: No support of OS/2 DIBs!");
    if (!dib.check())
        return refuse<HPALETTE>("dibCreatePalette: No DIB passed!");

    const uint32_t colorCount = dib.layout().colorCount;
    const unsigned entries = colorCount != 0 ? colorCount : kFixedPaletteEntries;
    HGLOBAL temporary = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 8 + 4 * entries);
    auto *logical = temporary ? static_cast<LOGPALETTE *>(GlobalLock(temporary)) : nullptr;
    if (!logical) {
        if (temporary)
            GlobalFree(temporary);
        return refuse<HPALETTE>("dibCreatePalette: Not enough memory!");
    }
    logical->palVersion = 0x300;
    logical->palNumEntries = WORD(entries);
    for (unsigned i = 0; i < entries; ++i) {
        if (colorCount != 0) {
            const RGBQUAD &color = dib.colors()[i];
            logical->palPalEntry[i] = PALETTEENTRY{color.rgbRed, color.rgbGreen, color.rgbBlue, 0};
        } else {
            logical->palPalEntry[i] = fixedPaletteEntry(i);
        }
    }
    HPALETTE palette = CreatePalette(logical);
    GlobalUnlock(temporary);
    GlobalFree(temporary);
    return palette;
}
