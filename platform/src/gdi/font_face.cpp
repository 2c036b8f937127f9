// A FontObject's face: matched, sized as the LOGFONTA's height asks, measured, and its glyphs
// rendered aliased (the OS draws text without smoothing).
#include "gdi/font_internal.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dzhost {
namespace {

// The cell height of a font whose LOGFONTA asks for height 0.
constexpr int kDefaultCellHeight = 16;
// Larger heights are drawn at this em size: a glyph image grows with its square.
constexpr int kLargestPixelSize = 512;

// The ascent and descent the face's cell is made of, in font units: the OS's own clipping
// metrics (OS/2 table) where the face has them, else the horizontal header's.
struct CellDesign {
    double ascent = 0, descent = 0;
    double total() const { return ascent + descent; }
};

const TT_OS2 *os2Table(FT_Face face) {
    auto *table = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    return table && table->version != 0xFFFF ? table : nullptr;
}

CellDesign cellDesign(FT_Face face) {
    const TT_OS2 *os2 = os2Table(face);
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0)
        return CellDesign{double(os2->usWinAscent), double(os2->usWinDescent)};
    if (face->ascender - face->descender > 0)
        return CellDesign{double(face->ascender), double(-face->descender)};
    return CellDesign{face->units_per_EM * 0.8, face->units_per_EM * 0.2};
}

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

// Negative: em height; positive: cell height (ascent + descent); 0: the default cell.
int requestedHeight(LONG height) {
    if (height == 0)
        return kDefaultCellHeight;
    return static_cast<int>(std::clamp<LONG>(height, -kLargestPixelSize, kLargestPixelSize));
}

// Synthesized bold widens a glyph by a whole number of pixels, as the OS's overstrike does.
FT_Pos pixelEmboldenStrength(int emPixels) {
    return std::max(1, (emPixels + 12) / 24) * 64;
}

// Sizes `face` (its match already made) and fills in metrics and details.
void sizeFace(FontFace &face, const LOGFONTA &logical, const std::shared_ptr<ScaledFace> &probe) {
    FT_Face design = probe->face;
    CellDesign cell = cellDesign(design);
    double unitsPerEm = design->units_per_EM;
    int height = requestedHeight(logical.lfHeight);
    FontMetrics &metrics = face.metrics;
    if (height > 0) {
        face.emPixels = std::max(1, rounded(height * unitsPerEm / cell.total()));
        metrics.ascent = rounded(height * cell.ascent / cell.total());
        metrics.descent = height - metrics.ascent;
    } else {
        face.emPixels = -height;
        metrics.ascent = rounded(cell.ascent * face.emPixels / unitsPerEm);
        metrics.descent = rounded(cell.descent * face.emPixels / unitsPerEm);
    }
    face.scaled = scaledFace(face.match.file, face.match.index, face.emPixels);
    if (!face.scaled) // the face refuses the size: draw at the probe's rather than not at all
        face.scaled = probe;
    double scale = face.emPixels / unitsPerEm;
    metrics.height = metrics.ascent + metrics.descent;
    metrics.internalLeading = metrics.height - face.emPixels;
    double lineGap = design->height - (design->ascender - design->descender);
    double hheaCell = design->ascender - design->descender;
    metrics.externalLeading = std::max(0, rounded((lineGap - (cell.total() - hheaCell)) * scale));
    int boldExtra = face.match.embolden ? static_cast<int>(pixelEmboldenStrength(face.emPixels) >> 6) : 0;
    metrics.maxCharWidth = rounded(design->max_advance_width * scale) + boldExtra;
    const TT_OS2 *os2 = os2Table(design);
    bool boldFace = design->style_flags & FT_STYLE_FLAG_BOLD;
    metrics.weight = os2 && os2->usWeightClass >= 1 && os2->usWeightClass <= 1000
                         ? os2->usWeightClass
                         : (boldFace ? FW_BOLD : FW_NORMAL);
    if (face.match.embolden)
        metrics.weight = std::max(metrics.weight, FW_BOLD);
    metrics.italic = face.match.italicFace || face.match.slant.xy != 0;
    metrics.underline = logical.lfUnderline != 0;
    metrics.strikeOut = logical.lfStrikeOut != 0;

    FontDetails &details = face.details;
    details.family = face.match.family;
    details.pitchAndFamily = face.match.pitchAndFamily;
    // FreeType gives the underline's centre; the line must stay inside the cell.
    details.underlineThickness = std::max(1, rounded(design->underline_thickness * scale));
    details.underlineOffset =
        std::clamp(rounded(-design->underline_position * scale - details.underlineThickness / 2.0), 0,
                   std::max(0, metrics.descent - details.underlineThickness));
    double strikeOutTop = os2 && os2->yStrikeoutPosition > 0 ? os2->yStrikeoutPosition : unitsPerEm * 0.3;
    double strikeOutSize = os2 && os2->yStrikeoutSize > 0 ? os2->yStrikeoutSize : design->underline_thickness;
    details.strikeOutThickness = std::max(1, rounded(strikeOutSize * scale));
    details.strikeOutOffset = std::clamp(rounded(strikeOutTop * scale), details.strikeOutThickness,
                                         std::max(details.strikeOutThickness, metrics.ascent));
}

// A face for a system without any scalable font: measures like one, draws nothing.
void sizeEmptyFace(FontFace &face, const LOGFONTA &logical) {
    int height = std::abs(requestedHeight(logical.lfHeight));
    face.emPixels = height;
    FontMetrics &metrics = face.metrics;
    metrics.height = height;
    metrics.ascent = height - height / 5;
    metrics.descent = height / 5;
    metrics.weight = logical.lfWeight >= FW_SEMIBOLD ? FW_BOLD : FW_NORMAL;
    metrics.underline = logical.lfUnderline != 0;
    metrics.strikeOut = logical.lfStrikeOut != 0;
}

std::shared_ptr<FontFace> makeFace(const LOGFONTA &logical) {
    auto face = std::make_shared<FontFace>();
    face->match = matchFont(logical);
    std::lock_guard<std::recursive_mutex> hold(fontLock());
    // Any size of the file tells its design metrics; the height asked for is a good guess.
    int guess = std::abs(requestedHeight(logical.lfHeight));
    auto probe = face->match.file.empty() ? nullptr : scaledFace(face->match.file, face->match.index, guess);
    if (!probe) {
        LOGFONTA fallback = logical;
        fallback.lfFaceName[0] = '\0';
        fallback.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
        face->match = matchFont(fallback);
        probe = face->match.file.empty() ? nullptr : scaledFace(face->match.file, face->match.index, guess);
    }
    if (!probe) {
        sizeEmptyFace(*face, logical);
        return face;
    }
    sizeFace(*face, logical, probe);
    // The OS's average width is that of 'x' where the face has one.
    FT_Face sized = face->scaled->face;
    const TT_OS2 *os2 = os2Table(sized);
    face->metrics.aveCharWidth =
        glyphIndexOf(sized, 'x') != 0 ? cachedGlyph(*face, 'x').advance
        : os2 && os2->xAvgCharWidth > 0
            ? rounded(os2->xAvgCharWidth * face->emPixels / double(sized->units_per_EM))
            : face->emPixels / 2;
    return face;
}

GlyphBitmap renderGlyph(FontFace &face, unsigned char code) {
    GlyphBitmap glyph;
    FT_GlyphSlot slot = loadGlyph(face, code, FT_LOAD_TARGET_MONO);
    if (!slot)
        return glyph;
    FT_Pos strength = face.match.embolden ? pixelEmboldenStrength(face.emPixels) : 0;
    // Hinting for one bit a pixel may move a glyph's advance by a pixel either way; the design
    // advance, rounded, keeps the widths of the metric-compatible faces.
    glyph.advance =
        static_cast<int>((slot->linearHoriAdvance + 0x8000) >> 16) + static_cast<int>(strength >> 6);
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0)
        return glyph;
    synthesizeStyle(face.match, slot->outline, strength);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        return glyph;
    const FT_Bitmap &bitmap = slot->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        const unsigned char *row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < glyph.width; ++x)
            glyph.coverage[static_cast<size_t>(y) * glyph.width + x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
    return glyph;
}

} // namespace

void synthesizeStyle(const FontMatch &match, FT_Outline &outline, FT_Pos strength) {
    if (match.slant.xy != 0 || match.slant.yx != 0 || match.slant.xx != 1 << 16 || match.slant.yy != 1 << 16)
        FT_Outline_Transform(&outline, &match.slant);
    if (strength > 0)
        FT_Outline_EmboldenXY(&outline, strength, 0);
}

const GlyphBitmap &cachedGlyph(FontFace &face, unsigned char code) {
    std::lock_guard<std::recursive_mutex> hold(fontLock());
    auto &glyph = face.glyphs[code];
    if (!glyph)
        glyph = std::make_unique<GlyphBitmap>(renderGlyph(face, code));
    return *glyph;
}

std::shared_ptr<FontFace> fontFaceOf(FontObject &font) {
    // Stock fonts are shared by every thread's DCs.
    static std::mutex slotLock;
    {
        std::lock_guard<std::mutex> hold(slotLock);
        if (font.face)
            return font.face;
    }
    auto made = makeFace(font.logical);
    std::lock_guard<std::mutex> hold(slotLock);
    if (!font.face)
        font.face = made;
    return font.face;
}

std::shared_ptr<FontFace> fontFaceOf(HFONT handle) {
    auto font = findHandle<FontObject>(handle);
    return font ? fontFaceOf(*font) : nullptr;
}

GlyphBitmap glyphBitmap(FontFace &face, unsigned char code) {
    return cachedGlyph(face, code);
}

FontMetrics fontMetrics(FontFace &face) {
    return face.metrics;
}

const FontDetails &fontDetails(FontFace &face) {
    return face.details;
}

} // namespace dzhost
