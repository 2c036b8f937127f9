// The objects behind GDI handles. Every object is a HostObject in the handle table; a DC
// holds shared pointers to what it has selected, so deleting a selected pen, brush or font
// leaves the DC drawing with it until it selects something else.
#pragma once

#include "host_gdi.h"
#include "kernel/handle_table.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace dzhost {

struct FontFace; // the text module's rasterizer state for a font

struct GdiObject : HostObject {
    bool stock = false;
    virtual DWORD objectType() const = 0;
};

struct PenObject : GdiObject {
    LOGPEN logical{};
    DWORD objectType() const override { return OBJ_PEN; }
};

struct BrushObject : GdiObject {
    LOGBRUSH logical{};
    DWORD objectType() const override { return OBJ_BRUSH; }
};

struct FontObject : GdiObject {
    LOGFONTA logical{};
    std::shared_ptr<FontFace> face; // resolved on first use
    DWORD objectType() const override { return OBJ_FONT; }
};

// Pixels are kept as 0x00RRGGBB whatever the depth; a monochrome bitmap holds only black and
// white and reports 1 bit a pixel.
struct BitmapObject : GdiObject {
    int width = 0;
    int height = 0;
    int bitsPixel = 32;
    std::vector<uint32_t> pixels; // rows top-down
    HDC selectedInto = nullptr;
    DWORD objectType() const override { return OBJ_BITMAP; }
};

struct PaletteObject : GdiObject {
    std::vector<PALETTEENTRY> entries;
    DWORD objectType() const override { return OBJ_PAL; }
};

// A brush handle may also be a system colour index + 1 (as class backgrounds are).
std::shared_ptr<BrushObject> resolveBrush(HBRUSH brush);

std::shared_ptr<FontObject> stockFont(int index);
std::shared_ptr<PaletteObject> defaultPalette();
HGDIOBJ stockHandle(int index);

} // namespace dzhost
