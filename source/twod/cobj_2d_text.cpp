/*
 * The text nodes capture everything when their data is set: the position, shifted by pos2D while
 * relToPos2D is on, a copy of the string and the colour of the scene's pen. draw() then only sets
 * the text colour and writes the text on ActiveScene's device context. Both exports check the
 * string first and return null when that check fails.
 */
#include "twod/cobj_2d_text.h"

#include "scene/argument_checks.h"
#include "twod/cobj_2d_placement.h"
#include "scene/node_frame.h"

namespace {

// No text at all counts as an empty text.
std::string textCopy(const char *str) {
    return str != nullptr ? std::string(str) : std::string();
}

int textLength(const std::string &text) {
    // GDI takes the character count as an int.
    return static_cast<int>(text.size());
}

} // namespace

// x and y are assigned first so placeRelative shifts the stored point. The colour is fixed now and
// later pen changes do not affect it.
void cText2D::set(const char *str, int newX, int newY) {
    x = newX;
    y = newY;
    placeRelative(x, y);
    text = textCopy(str);
    colour = currentPenColour();
    drawIfImmediate(*this);
}

void cText2D::draw() {
    const HDC dc = drawingDC();
    SetTextColor(dc, colour);
    TextOutA(dc, x, y, text.c_str(), textLength(text));
}

void cTextBlock2D::set(const char *str, int left, int top, int right, int bottom, UINT newFormat) {
    const RECT &client = currentScene().clientRect;
    // Defaulted edges are taken before the shift. With client right 640, right 0 and pos2D (10,
    // 20), rect.right becomes 650, so a defaulted edge moves past the client area too.
    rect = {left, top, right > 0 ? right : client.right, bottom > 0 ? bottom : client.bottom};
    placeRelative(rect.left, rect.top);
    placeRelative(rect.right, rect.bottom);
    text = textCopy(str);
    format = newFormat;
    colour = currentPenColour();
    drawIfImmediate(*this);
}

void cTextBlock2D::draw() {
    const HDC dc = drawingDC();
    SetTextColor(dc, colour);
    RECT layout = rect; // DT_CALCRECT would otherwise change the node's rectangle
    DrawTextA(dc, text.c_str(), textLength(text), &layout, format);
}

extern "C" {

cNode *snText2D(cNode *Node, const char *str, int x, int y) {
    // A failed probe returns null without creating or changing a node.
    if (!probeArgument(str, "snText2D(str)")) {
        return nullptr;
    }
    return createOrModify<cText2D>("snText2D", Node, str, x, y);
}

cNode *snTextBlock2D(cNode *Node, const char *str, int left, int top, int right, int bottom, UINT format) {
    if (!probeArgument(str, "snTextBlock2D(str)")) {
        return nullptr;
    }
    return createOrModify<cTextBlock2D>("snTextBlock2D", Node, str, left, top, right, bottom, format);
}

} // extern "C"
