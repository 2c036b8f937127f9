// cTextEXT3D: a string drawn with an extruded outline font (smCreateFontEXT) as geometry, laid
// out from the local origin along +x and scaled to a requested width and height. The scales are
// worked out from the font record's glyph metrics when the data is set; the record itself is
// not kept.
#pragma once

#include "scene/cnode.h"

#include <memory>

struct cTextEXT3D : cNode {
    static constexpr int typeNumber = 1019;

    cTextEXT3D(const char *text, const FontEXTInfo *font, float width, float height) : cNode(typeNumber) {
        set(text, font, width, height);
    }
    // Width W stretches the text to W exactly (0: the font's size); height H to H (0: the
    // proportions of the font). A natural width or height of 0 (an empty text, only spaces)
    // keeps the natural size in that direction. A null record gives no font: nothing is drawn.
    void set(const char *newText, const FontEXTInfo *font, float width, float height);
    void draw() override;

    float xScale = 1.0f;
    float yScale = 1.0f;
    std::unique_ptr<char[]> text; // zero-terminated copy, or null
    int listBase = 0;             // 0 draws nothing
    int textLength = 0;           // characters
};
