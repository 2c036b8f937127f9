// Inside the font module: the one FreeType library of the process, faces shared per file and
// pixel size, what fontconfig chose for a LOGFONTA, and the FontFace record itself.
//
// Locking: FreeType objects are not thread-safe, so every FreeType call and every read or write
// of a FontFace's glyph cache happens with fontLock() held. The lock is recursive because a
// shared face may be released (and closed) while it is held.
#pragma once

#include "gdi/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <mutex>
#include <string>

namespace dzhost {

std::recursive_mutex &fontLock();

// A face file opened at one em size in pixels; shared by every font of that file and size.
struct ScaledFace {
    FT_Face face = nullptr;
    ScaledFace() = default;
    ScaledFace(const ScaledFace &) = delete;
    ScaledFace &operator=(const ScaledFace &) = delete;
    ~ScaledFace();
};

// Null when the file cannot be opened as a scalable face. Call with fontLock() held.
std::shared_ptr<ScaledFace> scaledFace(const std::string &file, int index, int emPixels);

// What fontconfig chose for a LOGFONTA, with the style it synthesizes when the face lacks it.
struct FontMatch {
    std::string file;
    int index = 0;
    std::string family;
    bool embolden = false;                   // bold asked for, the face is not bold
    FT_Matrix slant{1 << 16, 0, 0, 1 << 16}; // 16.16; a shear when italic is asked for, the face upright
    bool italicFace = false;                 // the face itself is italic or oblique
    BYTE pitchAndFamily = 0;                 // FF_* | FIXED_PITCH or VARIABLE_PITCH
};
// An empty file when the system has no scalable face at all.
FontMatch matchFont(const LOGFONTA &logical);

// Everything here is fixed once fontFaceOf has made the face, except the glyph cache.
struct FontFace {
    FontMatch match;
    std::shared_ptr<ScaledFace> scaled; // null only when the system has no scalable face
    int emPixels = 0;
    FontMetrics metrics{};
    FontDetails details;
    std::array<std::unique_ptr<GlyphBitmap>, 256> glyphs; // filled on first use, under fontLock()
};

// The face's glyph for a Windows-1252 code (0, the missing-glyph shape, when it has none).
FT_UInt glyphIndexOf(FT_Face face, unsigned char code);
// Loads the glyph of `code` into the face's slot with FT_LOAD_* `flags`; null when the face has
// nothing to load. Call with fontLock() held.
FT_GlyphSlot loadGlyph(FontFace &face, unsigned char code, FT_Int32 flags);

// The glyph image of `code`, made on first use. The reference stays valid while `face` lives.
const GlyphBitmap &cachedGlyph(FontFace &face, unsigned char code);

// Applies the synthesized slant, then the synthesized bold (`strength` wider, in the outline's
// units), of `match` to a loaded glyph's outline.
void synthesizeStyle(const FontMatch &match, FT_Outline &outline, FT_Pos strength);

} // namespace dzhost
