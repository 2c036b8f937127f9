// Fonts: a FontObject's LOGFONTA resolved to a scalable face of the system (through fontconfig)
// at a pixel size, and what text drawing and the OpenGL binding need from it — aliased glyph
// bitmaps, metrics and glyph outlines.
//
// Character codes are Windows-1252 bytes. A FontFace belongs to one FontObject (cached in its
// `face` member) and is shared by whoever holds it; the scaled faces underneath are shared per
// (file, index, pixel size) across the process. Every function here may be called from any
// thread. The functions are exported (DZHOST_API) so that the host's own tests can call them;
// they are not part of the installed interface.
#pragma once

#include "gdi/gdi_objects.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dzhost {

struct FontFace; // opaque: defined by the font module

// Resolves the font on first use and caches it in `font.face`; never null (the default sans
// stands in when nothing matches).
DZHOST_API std::shared_ptr<FontFace> fontFaceOf(FontObject &font);
// The same for a font handle; null when `font` is not one.
DZHOST_API std::shared_ptr<FontFace> fontFaceOf(HFONT font);

// An aliased glyph image. Pixel units; y up from the baseline for `top`.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0;                  // from the pen origin to the bitmap's left edge
    int top = 0;                   // from the baseline up to the bitmap's top row
    int advance = 0;               // pen movement to the next character
    std::vector<uint8_t> coverage; // width × height, rows top-down, 0 or 1
};
DZHOST_API GlyphBitmap glyphBitmap(FontFace &face, unsigned char code); // Windows-1252 code

// Pixel units; height = ascent + descent; internalLeading = height - em size.
struct FontMetrics {
    int height, ascent, descent, internalLeading, externalLeading, aveCharWidth, maxCharWidth, weight;
    bool italic, underline, strikeOut;
};
DZHOST_API FontMetrics fontMetrics(FontFace &face);

// What text drawing needs beyond the metrics. Offsets in pixels from the baseline to the first
// row of the line: down (0 = the row just below the baseline) for the underline, up for the
// strike-out.
struct FontDetails {
    std::string family;      // of the face used ("Liberation Sans" where "Arial" was asked for)
    BYTE pitchAndFamily = 0; // FF_* | FIXED_PITCH or VARIABLE_PITCH
    int underlineOffset = 0, underlineThickness = 1;
    int strikeOutOffset = 1, strikeOutThickness = 1;
};
DZHOST_API const FontDetails &fontDetails(FontFace &face);

struct OutlinePoint {
    double x, y;
};
// The glyph's outline in em units (the em square is 1 × 1, baseline at y = 0, y up), contours
// closed (last point equals the first), curves flattened so that no point of the curve is farther
// than `tolerance` em from the polyline; plus the advance and black box in em units.
struct GlyphOutline {
    std::vector<std::vector<OutlinePoint>> contours;
    double advanceX = 0, advanceY = 0;
    double blackBoxX = 0, blackBoxY = 0;
    double originX = 0, originY = 0; // the black box's top-left corner relative to the pen origin
    bool clockwiseOuter = true;      // orientation of outer contours as stored
};
DZHOST_API GlyphOutline glyphOutline(FontFace &face, unsigned char code, double tolerance);

} // namespace dzhost
