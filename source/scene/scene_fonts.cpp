// Fonts as display lists of the scene's rendering context: bitmap glyphs for cTextBMP3D and
// extruded outline glyphs for cTextEXT3D. A font takes 256 consecutive lists, one per character
// code, numbered from the scene's fontListBase, which starts at 1000 and only grows: list numbers
// are never reused within a scene and the lists live as long as the context.
#include "scene/argument_checks.h"
#include "scene/cscene.h"
#include "scene/scene_call.h"

#include <cstdlib>

namespace {

constexpr GLuint codesPerFont = 256;

} // namespace

GLuint cScene::createFontBMP(HFONT font) {
    wglMakeCurrent(hdc, hglrc);
    SelectObject(hdc, font); // it stays selected
    [[maybe_unused]] const BOOL FontCreation = wglUseFontBitmapsA(hdc, 0, codesPerFont, fontListBase);
    // clang-format off
    DZ_ASSERT(FontCreation==TRUE);
    // clang-format on
    const GLuint base = fontListBase;
    fontListBase += codesPerFont;
    return base;
}

int cScene::createFontEXT(HFONT font, FontEXTInfo *record) {
    wglMakeCurrent(hdc, hglrc);
    SelectObject(hdc, font);
    record->listBase = fontListBase;
    // Chordal deviation 0: the finest the outlines can be flattened.
    [[maybe_unused]] const BOOL FontCreation = wglUseFontOutlinesA(
        hdc, 0, codesPerFont, fontListBase, 0.0f, record->extrusion, record->format, record->glyphMetrics);
    // clang-format off
    DZ_ASSERT(FontCreation==TRUE);
    // clang-format on
    fontListBase += codesPerFont;
    return 1;
}

extern "C" {

GLuint smCreateFontBMP(HFONT font) {
    DZ_ASSERT(font != NULL);
    return sceneCall("smCreateFontBMP", msgCreateFontBMP, reinterpret_cast<WPARAM>(font), 0,
                     [&](cScene &scene) { return scene.createFontBMP(font); });
}

// The record is allocated here, on the caller's thread, in both paths; the application frees it
// with free(). Null when it cannot be allocated.
FontEXTInfo *smCreateFontEXT(HFONT font, float extrusion, int format) {
    DZ_ASSERT(font != NULL);
    auto *record = static_cast<FontEXTInfo *>(std::calloc(1, sizeof(FontEXTInfo)));
    if (record == nullptr) {
        return nullptr;
    }
    record->extrusion = extrusion;
    record->format = format;
    sceneCall("smCreateFontEXT", msgCreateFontEXT, reinterpret_cast<WPARAM>(font),
              reinterpret_cast<LPARAM>(record),
              [&](cScene &scene) { return scene.createFontEXT(font, record); });
    return record;
}

} // extern "C"
