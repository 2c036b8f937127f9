// The pens, brushes and fonts the 2D state nodes select, made from the library's float colours.
// These calls touch no scene and run directly on the caller's thread; the application owns
// what they return.
#include "scene/argument_checks.h"
#include "twod/colour_ref.h"

#include <Dizivava.h>

extern "C" {

HPEN smCreatePen2D(float red, float green, float blue, int width, int style) {
    return CreatePen(style, width, colorRefFromFloats(red, green, blue));
}

HBRUSH smCreateBrush2D(float red, float green, float blue, UINT style, int hatch) {
    const LOGBRUSH brush = {style, colorRefFromFloats(red, green, blue), static_cast<ULONG_PTR>(hatch)};
    return CreateBrushIndirect(&brush);
}

// A height of 0 gives the device's default height.
HFONT smCreateFont2D(const char *font, int height, int weight, BOOL italic, BOOL underline) {
    if (!probeArgument(font, "smCreateFont2D(font)")) {
        return nullptr;
    }
    return CreateFontA(height, 0, 0, 0, weight, static_cast<DWORD>(italic), static_cast<DWORD>(underline), 0,
                       ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, 0, font);
}

BOOL smDelGDIObj(HGDIOBJ object) {
    return DeleteObject(object);
}

} // extern "C"
