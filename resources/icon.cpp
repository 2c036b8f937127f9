// Icon 101, the library windows' icon: a cube seen from above the corner, its three visible
// faces red, green and blue, outlined in black. Drawn as text: 'X' black, 'r', 'g', 'b' the
// faces, anything else transparent.
#include "resources.h"
#include "text_picture.h"

namespace {

// Called only for the four drawing characters, so drawIcon never reaches the default branch.
constexpr DWORD colorOf(char pixel) {
    switch (pixel) {
    case 'X':
        return 0x00000000;
    case 'r':
        return 0x00D03020;
    case 'g':
        return 0x0030B040;
    case 'b':
        return 0x002050D0;
    default:
        return 0x00000000;
    }
}

// Coloured pixels get their colour at y * pictureSize + x and keep AND bit 0. Every other pixel
// keeps colour 0 and gets AND bit 1, so what lies behind shows through. Black 'X' and transparent
// pixels therefore differ only in the mask.
constexpr HOSTICONRESOURCE drawIcon(WORD id, const char *const (&rows)[pictureSize]) {
    HOSTICONRESOURCE icon{};
    icon.id = id;
    forEachPixel(rows, [&icon](int x, int y, char pixel) {
        if (pixel == 'X' || pixel == 'r' || pixel == 'g' || pixel == 'b') {
            icon.pixels[y * pictureSize + x] = colorOf(pixel);
        } else {
            icon.andMask[maskByte(x, y)] |= maskBit(x);
        }
    });
    return icon;
}

constexpr const char *cube[pictureSize] = {
    "",
    "               XX",
    "             XXrrXX",
    "           XXrrrrrrXX",
    "         XXrrrrrrrrrrXX",
    "       XXrrrrrrrrrrrrrrXX",
    "     XXrrrrrrrrrrrrrrrrrrXX",
    "   XXrrrrrrrrrrrrrrrrrrrrrrXX",
    "  XrrrrrrrrrrrrrrrrrrrrrrrrrrX",
    "  XXXrrrrrrrrrrrrrrrrrrrrrrXXX",
    "  XggXXrrrrrrrrrrrrrrrrrrXXbbX",
    "  XggggXXrrrrrrrrrrrrrrXXbbbbX",
    "  XggggggXXrrrrrrrrrrXXbbbbbbX",
    "  XggggggggXXrrrrrrXXbbbbbbbbX",
    "  XggggggggggXXrrXXbbbbbbbbbbX",
    "  XggggggggggggXXbbbbbbbbbbbbX",
    "  XggggggggggggXbbbbbbbbbbbbbX",
    "  XggggggggggggXbbbbbbbbbbbbbX",
    "  XggggggggggggXbbbbbbbbbbbbbX",
    "  XggggggggggggXbbbbbbbbbbbbbX",
    "  XggggggggggggXbbbbbbbbbbbbbX",
    "  XggggggggggggXbbbbbbbbbbbbbX",
    "  XXXggggggggggXbbbbbbbbbbXXXX",
    "     XXgggggggXbbbbbbbbXXX",
    "       XXgggggXbbbbbbXX",
    "         XXgggXbbbbXX",
    "           XXgXbbXX",
    "             XXXX",
};

} // namespace

// A single entry; its count comes from sizeof like the other tables.
const HOSTICONRESOURCE iconResources[] = {drawIcon(101, cube)};
const int iconResourceCount = sizeof(iconResources) / sizeof(iconResources[0]);
