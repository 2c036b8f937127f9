// The process's FreeType library, faces shared per (file, index, em size), and the mapping of
// Windows-1252 codes to glyphs.
#include "gdi/font_internal.h"
#include "kernel/text_encoding.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <tuple>

namespace dzhost {
namespace {

// Created on first use and kept for the life of the process, as the faces may be released late.
FT_Library library() {
    static FT_Library instance = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return instance;
}

using FaceKey = std::tuple<std::string, int, int>; // file, index, em pixels

// Faces live while a font uses them; an expired entry is replaced on the next request.
std::map<FaceKey, std::weak_ptr<ScaledFace>> &openFaces() {
    static auto *faces = new std::map<FaceKey, std::weak_ptr<ScaledFace>>;
    return *faces;
}

// Unicode code points of the 256 codes, through the host's one Windows-1252 table.
const std::array<FcChar32, 256> &codePoints() {
    static const std::array<FcChar32, 256> table = [] {
        std::array<FcChar32, 256> points{};
        for (int code = 0; code < 256; ++code) {
            std::string utf8 = utf8FromWindows1252(std::string(1, static_cast<char>(code)));
            FcUtf8ToUcs4(reinterpret_cast<const FcChar8 *>(utf8.data()), &points[code],
                         static_cast<int>(utf8.size()));
        }
        return points;
    }();
    return table;
}

} // namespace

std::recursive_mutex &fontLock() {
    static auto *lock = new std::recursive_mutex;
    return *lock;
}

ScaledFace::~ScaledFace() {
    std::lock_guard<std::recursive_mutex> hold(fontLock());
    FT_Done_Face(face);
}

std::shared_ptr<ScaledFace> scaledFace(const std::string &file, int index, int emPixels) {
    FaceKey key{file, index, emPixels};
    auto &faces = openFaces();
    if (auto found = faces[key].lock())
        return found;
    auto made = std::make_shared<ScaledFace>();
    if (!library() || FT_New_Face(library(), file.c_str(), index, &made->face) != 0)
        return nullptr;
    if (!FT_IS_SCALABLE(made->face) || FT_Set_Pixel_Sizes(made->face, 0, static_cast<FT_UInt>(emPixels)) != 0)
        return nullptr;
    faces[key] = made;
    return made;
}

FT_UInt glyphIndexOf(FT_Face face, unsigned char code) {
    return FT_Get_Char_Index(face, codePoints()[code]);
}

FT_GlyphSlot loadGlyph(FontFace &face, unsigned char code, FT_Int32 flags) {
    if (!face.scaled)
        return nullptr;
    FT_Face loaded = face.scaled->face;
    return FT_Load_Glyph(loaded, glyphIndexOf(loaded, code), flags) == 0 ? loaded->glyph : nullptr;
}

} // namespace dzhost
