// One line of Windows-1252 text, measured and drawn with a DC's font: what TextOutA and
// DrawTextA have in common.
#pragma once

#include "gdi/font_face.h"
#include "gdi/raster.h"

#include <string_view>

namespace dzhost {

// The face of the DC's selected font (the system font if it has none).
std::shared_ptr<FontFace> selectedFace(const DeviceContext &dc);

// With a tab width (pixels, > 0) a tab moves the pen to the next multiple of it from the start
// of the line; without one a tab is a character like any other.
int textWidth(FontFace &face, std::string_view text, int tabWidth = 0);

struct TextRun {
    std::string_view text;
    int left = 0, top = 0; // DC coordinates of the top-left corner of the first character's cell
    int tabWidth = 0;      // as for textWidth
    int mnemonic = -1;     // index of the character underlined as a prefix; -1 for none
};

// Draws the run as the OS draws text: the cells in the background colour when the background
// mode is OPAQUE, then the glyphs, the underline and the strike-out in the text colour. Text
// pixels are copied: text ignores the mix mode.
void drawTextRun(Painter &painter, const DeviceContextState &state, FontFace &face, const TextRun &run);

} // namespace dzhost
