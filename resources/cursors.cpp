// The library's cursors, 32 × 32 monochrome, drawn as text: 'X' black, 'o' white, anything else
// transparent. Hot spots in pixels from the top left.
#include "resources.h"
#include "text_picture.h"

namespace {

constexpr HOSTCURSORRESOURCE drawCursor(WORD id, BYTE hotX, BYTE hotY,
                                        const char *const (&rows)[pictureSize]) {
    HOSTCURSORRESOURCE cursor{};
    cursor.id = id;
    cursor.hotX = hotX;
    cursor.hotY = hotY;
    forEachPixel(rows, [&cursor](int x, int y, char pixel) {
        if (pixel != 'X' && pixel != 'o') {
            cursor.andMask[maskByte(x, y)] |= maskBit(x);
        }
        if (pixel == 'o') {
            cursor.xorMask[maskByte(x, y)] |= maskBit(x);
        }
    });
    return cursor;
}

// 104: a pointing hand, the fingertip at the hot spot.
constexpr const char *pointingHand[pictureSize] = {
    "     XX",           "    XooX",          "    XooX",          "    XooX",         "    XooX",
    "    XooXXX",        "    XooXooXXX",     "    XooXooXooXX",   " XX XooXooXooXoX", "XooXXooooooooXoX",
    "XoooXoooooooooooX", " XooXoooooooooooX", "  XoXoooooooooooX", "  XooooooooooooX", "   XoooooooooooX",
    "   XooooooooooX",   "    XoooooooooX",   "    XoooooooooX",   "     XXXXXXXXX",
};

// 109: an aeroplane seen from above, nose up.
constexpr const char *aeroplane[pictureSize] = {
    "          X",           "         XoX",         "         XoX",
    "         XoX",          "         XoX",         "        XoooX",
    "     XXXXoooXXXX",      "  XXXooooooooooooXXX", " XoooooooooooooooooooX",
    "  XXXXXXXXoooXXXXXXXX", "         XoooX",       "         XoooX",
    "          XoX",         "        XXXoXXX",      "       XoooooooX",
    "        XXXXXXX",
};

// 110: two footprints, left one lower.
constexpr const char *footprints[pictureSize] = {
    "           XXX", "          XoooX", "          XoooX", "  XXX     XoooX", " XoooX    XoooX",
    " XoooX     XoX", " XoooX     XoX",  " XoooX    XoooX", "  XoX     XoooX", "  XoX      XXX",
    " XoooX",         " XoooX",          "  XXX",
};

// 112: two curved arrows around a small circle.
constexpr const char *rotate[pictureSize] = {
    "",
    "",
    "",
    "             XXXXXXX",
    "          XXXoooooooXXX",
    "        XXooooXXXXXooooX",
    "       XoooXXX     XXXoX   X",
    "      XooXX           XooXXoX",
    "     XooX              XooooX",
    "     XoX               XoooooX",
    "    XooX              XoooooooX",
    "    XoX               XXXXXXXXX",
    "    XoX",
    "    XoX         XXX",
    "    XoX        XoooX",
    "    XoX        XoooX",
    "    XoX        XoooX",
    "    XoX         XXX",
    "                       XoX",
    " XXXXXXXXX             XoX",
    " XoooooooX             XoX",
    "  XoooooX              XoX",
    "   XooooX              XoX",
    "   XoXXooX             XooX",
    "    X   XooX          XooX",
    "         XoooXXX     XoooX",
    "          XooooXXXXXooooX",
    "           XXXoooooooXXX",
    "              XXXXXXX",
};

// 113: shipped but not used; a cross-hair.
constexpr const char *crossHair[pictureSize] = {
    "",
    "",
    "",
    "",
    "               XXX",
    "               XoX",
    "               XoX",
    "               XoX",
    "               XoX",
    "               XoX",
    "               XoX",
    "               XoX",
    "               XoX",
    "               XoX",
    "    XXXXXXXXXXXXoXXXXXXXXXXXX",
    "    XoooooooooooooooooooooooX",
    "    XXXXXXXXXXXXoXXXXXXXXXXXX",
    "               XoX",
    "               XoX",
    "               XoX",
    "               XoX",
    "               XoX",
    "               XoX",
    "               XoX",
    "               XoX",
    "               XoX",
    "               XXX",
};

// 114: four arrows pointing outwards from a small circle.
constexpr const char *fourArrows[pictureSize] = {
    "",
    "",
    "",
    "                X",
    "               XoX",
    "              XoooX",
    "             XoooooX",
    "            XXXXoXXXX",
    "               XoX",
    "               XoX",
    "       X       XoX       X",
    "      XX       XoX       XX",
    "     XoX       XXX       XoX",
    "    XooX                 XooX",
    "   XoooXXXXXX  XXX  XXXXXXoooX",
    "  XooooooooooXXoooXXooooooooooX",
    "   XoooXXXXXX XoooX XXXXXXoooX",
    "    XooX       XXX       XooX",
    "     XoX                 XoX",
    "      XX       XXX       XX",
    "       X       XoX       X",
    "               XoX",
    "               XoX",
    "            XXXXoXXXX",
    "             XoooooX",
    "              XoooX",
    "               XoX",
    "                X",
};

// 115: an upward arrow over a tall shape with a wide base.
constexpr const char *arrowOverTower[pictureSize] = {
    "",
    "",
    "                X",
    "               XoX",
    "              XoooX",
    "             XoooooX",
    "            XoooooooX",
    "           XXXXXoXXXXX",
    "               XoX",
    "               XoX",
    "               XXX",
    "",
    "              XXXXX",
    "              XoooX",
    "              XoooX",
    "              XoooX",
    "              XoooX",
    "              XoooX",
    "              XoooX",
    "              XoooX",
    "             XoooooX",
    "            XoooooooX",
    "          XXoooooooooXX",
    "        XXoooooooooooooXX",
    "        XXXXXXXXXXXXXXXXX",
};

} // namespace

const HOSTCURSORRESOURCE cursorResources[] = {
    drawCursor(104, 5, 0, pointingHand),     drawCursor(109, 11, 10, aeroplane),
    drawCursor(110, 8, 8, footprints),       drawCursor(112, 16, 15, rotate),
    drawCursor(113, 16, 15, crossHair),      drawCursor(114, 16, 15, fourArrows),
    drawCursor(115, 16, 15, arrowOverTower),
};
const int cursorResourceCount = sizeof(cursorResources) / sizeof(cursorResources[0]);
