// A palette selected and realised in a device context for one scope, the previous one selected
// back at its end; a null palette selects nothing.
#pragma once

#include <windows.h>

class PaletteSelection {
public:
    PaletteSelection(HDC dc, HPALETTE palette) : dc_(dc) {
        if (!palette)
            return;
        previous_ = SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
        selected_ = true;
    }
    ~PaletteSelection() {
        if (selected_)
            SelectPalette(dc_, previous_, FALSE);
    }
    PaletteSelection(const PaletteSelection &) = delete;
    PaletteSelection &operator=(const PaletteSelection &) = delete;

private:
    HDC dc_;
    HPALETTE previous_ = nullptr;
    bool selected_ = false;
};
