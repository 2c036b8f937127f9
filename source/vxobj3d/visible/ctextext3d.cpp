#include "vxobj3d/visible/ctextext3d.h"

#include "scene/argument_checks.h"
#include "scene/node_frame.h"
#include "vxobj3d/visible/text_lists.h"

#include <algorithm>
#include <cstring>

namespace {

// Requested / natural, or 1 where there is no natural extent to stretch.
float stretch(float requested, float natural) {
    return natural != 0.0f ? requested / natural : 1.0f;
}

} // namespace

void cTextEXT3D::set(const char *newText, const FontEXTInfo *font, float width, float height) {
    text = copyText(newText);
    textLength = text != nullptr ? static_cast<int>(std::strlen(text.get())) : 0;
    listBase = font != nullptr ? static_cast<int>(font->listBase) : 0;
    // The natural width is the sum of the characters' advances, the natural height the tallest
    // black box among them (at least 0).
    float naturalWidth = 0.0f, naturalHeight = 0.0f;
    for (int i = 0; font != nullptr && i < textLength; ++i) {
        const GLYPHMETRICSFLOAT &glyph = font->glyphMetrics[static_cast<unsigned char>(text[i])];
        naturalWidth += glyph.gmfCellIncX;
        naturalHeight = std::max(naturalHeight, glyph.gmfBlackBoxY);
    }
    xScale = width != 0.0f ? stretch(width, naturalWidth) : 1.0f;
    yScale = height == 0.0f ? xScale : stretch(height, naturalHeight);
}

void cTextEXT3D::draw() {
    if (listBase == 0 || text == nullptr) {
        return;
    }
    glPushMatrix();
    glRasterPos3f(0.0f, 0.0f, 0.0f);
    // The depth of the glyphs is the font's extrusion; it is not scaled.
    const float scale[2] = {xScale, yScale};
    callCharacterLists(static_cast<GLuint>(listBase), text.get(), textLength, scale);
    glPopMatrix();
}

extern "C" cNode *snTextEXT(cNode *Node, const char *text, const FontEXTInfo *font, float width,
                            float height) {
    if (!probeArgument(text, "snTextEXT(text)")) {
        return nullptr;
    }
    return createOrModify<cTextEXT3D>("snTextEXT", Node, text, font, width, height);
}
