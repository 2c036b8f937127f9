// Icon 101, the library windows' icon: a cube seen from above the corner, its three visible
// faces red, green and blue, outlined in black. Drawn as text: 'X' black, 'r', 'g', 'b' the
// faces, anything else (and the rest of a short row, and rows left out) transparent.
#include "resources.h"

namespace {

constexpr int iconSize = 32;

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

constexpr HOSTICONRESOURCE drawIcon(WORD id, const char *const (&rows)[iconSize]) {
    HOSTICONRESOURCE icon{};
    icon.id = id;
    for (int y = 0; y < iconSize; ++y) {
        const char *row = rows[y] != nullptr ? rows[y] : "";
        bool rowEnded = false;
        for (int x = 0; x < iconSize; ++x) {
            rowEnded = rowEnded || row[x] == '\0';
            const char pixel = rowEnded ? ' ' : row[x];
            if (pixel == 'X' || pixel == 'r' || pixel == 'g' || pixel == 'b') {
                icon.pixels[y * iconSize + x] = colorOf(pixel);
            } else {
                icon.andMask[y * 4 + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
            }
        }
    }
    return icon;
}

constexpr const char *cube[iconSize] = {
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

const HOSTICONRESOURCE iconResources[] = {drawIcon(101, cube)};
const int iconResourceCount = sizeof(iconResources) / sizeof(iconResources[0]);
