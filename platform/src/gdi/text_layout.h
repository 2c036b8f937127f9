// DrawTextA's lines: the text split at its line ends, '&' prefixes resolved, words wrapped to
// the rectangle's width.
#pragma once

#include "gdi/font_face.h"

#include <string>
#include <string_view>
#include <vector>

namespace dzhost {

struct LayoutLine {
    std::string text;  // as drawn: prefixes resolved, line ends removed
    int mnemonic = -1; // index of the character a prefix underlines; -1 for none
    int width = 0;     // pixels
};

// `format` holds DrawTextA's DT_* flags; DT_SINGLELINE, DT_WORDBREAK and DT_NOPREFIX matter
// here. Words wrap to `width` pixels; a word wider than that keeps a line of its own. There is
// always at least one line, if empty.
std::vector<LayoutLine> layoutText(FontFace &face, std::string_view text, UINT format, int width,
                                   int tabWidth);

} // namespace dzhost
