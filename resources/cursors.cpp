// The library's cursors, 32 × 32 monochrome, drawn as text: 'X' black, 'o' white, anything else
// (and the rest of a short row, and rows left out) transparent. Hot spots in pixels from the top left.
#include "resources.h"

namespace {

// Each 32-pixel row fills four mask bytes, one bit per pixel, so each mask takes 128 bytes.
constexpr int cursorSize = 32;

// Being constexpr, it can build the table below at compile time, before any code runs. Both masks
// start at zero. A transparent pixel sets its AND bit and 'o' sets its XOR bit. With the
// monochrome cursor rule (screen AND, then XOR), 'X' gives AND 0, XOR 0: black; 'o' gives AND 0,
// XOR 1: white; anything else gives AND 1, XOR 0: the screen unchanged.
constexpr HOSTCURSORRESOURCE drawCursor(WORD id, BYTE hotX, BYTE hotY, const char *const (&rows)[cursorSize]) {
    HOSTCURSORRESOURCE cursor{};
    cursor.id = id;
    cursor.hotX = hotX;
    cursor.hotY = hotY;
    for (int y = 0; y < cursorSize; ++y) {
        bool rowEnded = false;
        for (int x = 0; x < cursorSize; ++x) {
            // Sticky once set. After a row's terminating NUL, or for a row left out of the
            // initializer (a null pointer), the rest of the row is transparent and nothing past
            // the string is read.
            rowEnded = rowEnded || !rows[y] || rows[y][x] == '\0';
            const char pixel = rowEnded ? ' ' : rows[y][x];
            // Row y starts at byte y * 4, and the leftmost pixel of a byte is its top bit. So x =
            // 13, y = 2 is byte 9, bit 0x04.
            const int byte = y * 4 + x / 8;
            const BYTE bit = static_cast<BYTE>(0x80 >> (x % 8));
            if (pixel != 'X' && pixel != 'o') {
                cursor.andMask[byte] |= bit;
            }
            if (pixel == 'o') {
                cursor.xorMask[byte] |= bit;
            }
        }
    }
    return cursor;
}

// 104: a pointing hand, the fingertip at the hot spot.
constexpr const char *pointingHand[cursorSize] = {
    "     XX",
    "    XooX",
    "    XooX",
    "    XooX",
    "    XooX",
    "    XooXXX",
    "    XooXooXXX",
    "    XooXooXooXX",
    " XX XooXooXooXoX",
    "XooXXooooooooXoX",
    "XoooXoooooooooooX",
    " XooXoooooooooooX",
    "  XoXoooooooooooX",
    "  XooooooooooooX",
    "   XoooooooooooX",
    "   XooooooooooX",
    "    XoooooooooX",
    "    XoooooooooX",
    "     XXXXXXXXX",
};

// 109: an aeroplane seen from above, nose up.
constexpr const char *aeroplane[cursorSize] = {
    "          X",
    "         XoX",
    "         XoX",
    "         XoX",
    "         XoX",
    "        XoooX",
    "     XXXXoooXXXX",
    "  XXXooooooooooooXXX",
    " XoooooooooooooooooooX",
    "  XXXXXXXXoooXXXXXXXX",
    "         XoooX",
    "         XoooX",
    "          XoX",
    "        XXXoXXX",
    "       XoooooooX",
    "        XXXXXXX",
};

// 110: two footprints, left one lower.
constexpr const char *footprints[cursorSize] = {
    "           XXX",
    "          XoooX",
    "          XoooX",
    "  XXX     XoooX",
    " XoooX    XoooX",
    " XoooX     XoX",
    " XoooX     XoX",
    " XoooX    XoooX",
    "  XoX     XoooX",
    "  XoX      XXX",
    " XoooX",
    " XoooX",
    "  XXX",
};

// 112: two curved arrows around a small circle.
constexpr const char *rotate[cursorSize] = {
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
constexpr const char *crossHair[cursorSize] = {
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
constexpr const char *fourArrows[cursorSize] = {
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
constexpr const char *arrowOverTower[cursorSize] = {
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

// Each entry gives an id and the hot spot's x and y. The cross-hair's (16, 15) is where its bars
// cross: row 15 has 'o' at column 16, which is also the middle of the vertical bar "XoX" at
// columns 15 to 17.
const HOSTCURSORRESOURCE cursorResources[] = {
    drawCursor(104, 5, 0, pointingHand),  drawCursor(109, 11, 10, aeroplane),
    drawCursor(110, 8, 8, footprints),    drawCursor(112, 16, 15, rotate),
    drawCursor(113, 16, 15, crossHair),   drawCursor(114, 16, 15, fourArrows),
    drawCursor(115, 16, 15, arrowOverTower),
};
// The count follows the array, so adding a drawCursor entry needs no other change here.
const int cursorResourceCount = sizeof(cursorResources) / sizeof(cursorResources[0]);
