// The demo's resource tables: icon, menu, accelerator table, About dialog and strings.
#include "DemoResources.h"

#include <framework.h>

namespace {

// ---- icon 128: an orange "D" on a dark blue tile, drawn as text ----------------------------------
// One character a pixel of the 16 × 16 image; the 32 × 32 image doubles every pixel. 'b' blue,
// 'o' orange, 'y' the lit edge, 's' the extruded side; anything else is transparent.
constexpr int smallSize = 16, largeSize = 32;
constexpr const char *tile[smallSize] = {
    " bbbbbbbbbbbbbb ", "bbbbbbbbbbbbbbbb", "bbyyyyyyyybbbbbb", "bbyooooooooybbbb",
    "bbyooosssssooybb", "bbyooosbbbbsooyb", "bbyooosbbbbbsoob", "bbyooosbbbbbsoob",
    "bbyooosbbbbbsoob", "bbyooosbbbbbsoob", "bbyooosbbbbsoosb", "bbyoooyyyyyoossb",
    "bbyooooooooossbb", "bbbsssssssssbbbb", "bbbbbbbbbbbbbbbb", " bbbbbbbbbbbbbb ",
};

constexpr bool opaque(char pixel) {
    return pixel == 'b' || pixel == 'o' || pixel == 'y' || pixel == 's';
}

constexpr DWORD colourOf(char pixel) {
    switch (pixel) {
    case 'b':
        return 0x00182050;
    case 'o':
        return 0x00FF8000;
    case 'y':
        return 0x00FFD060;
    default:
        return 0x00803000;
    }
}

// Draws the tile into an image `scale` times its size: the colours, and the and mask (rows of
// size / 8 bytes, most significant bit leftmost) over the transparent pixels.
template <class Image> constexpr void drawTile(Image &image, int scale) {
    const int size = smallSize * scale, maskRowBytes = size / 8;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const char pixel = tile[y / scale][x / scale];
            if (opaque(pixel)) {
                image.pixels[y * size + x] = colourOf(pixel);
            } else {
                image.andMask[y * maskRowBytes + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
            }
        }
    }
}

constexpr HOSTSMALLICONIMAGE smallTile() {
    HOSTSMALLICONIMAGE image{};
    drawTile(image, 1);
    return image;
}

constexpr HOSTSMALLICONIMAGE smallIcon = smallTile();

constexpr HOSTICONRESOURCE frameIcon() {
    HOSTICONRESOURCE icon{};
    icon.id = frameResources;
    drawTile(icon, largeSize / smallSize);
    icon.smallImage = &smallIcon;
    return icon;
}

const HOSTICONRESOURCE icons[] = {frameIcon()};

// ---- menu 128 --------------------------------------------------------------------------------------
const HOSTMENUITEM aboutItems[] = {{MF_STRING, aboutCommand, "&About Dizivava with MFC", nullptr}, {}};
const HOSTMENUITEM menuBar[] = {{MF_POPUP, 0, "&About", aboutItems}, {}};
const HOSTMENURESOURCE menus[] = {{frameResources, menuBar}};

// ---- accelerator table 128 -------------------------------------------------------------------------
const ACCEL keys[] = {{FVIRTKEY, VK_F1, aboutCommand}};
const HOSTACCELTABLERESOURCE acceleratorTables[] = {{frameResources, keys, 1}};

// ---- dialog 130 ------------------------------------------------------------------------------------
const HOSTDIALOGITEM aboutItemsOfDialog[] = {
    {"STATIC", "VC++ MFC Example using", 0xFFFF, SS_CENTER | WS_VISIBLE, 0, 0, 9, 144, 8},
    {"STATIC", "Dizivava v2.000 (27-FEB-99)", 0xFFFF, SS_CENTER | WS_VISIBLE, 0, 0, 19, 144, 8},
    {"STATIC", "for 2D and 3D Graphics", 0xFFFF, SS_CENTER | WS_VISIBLE, 0, 0, 29, 144, 8},
    {"BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 56, 44, 32, 14},
};
const HOSTDIALOGRESOURCE dialogs[] = {
    {aboutDialog, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 34, 22, 144, 63,
     "About MFC Example", "Helv", 8, aboutItemsOfDialog, 4},
};

// ---- strings 128 and 129 ---------------------------------------------------------------------------
const HOSTSTRINGRESOURCE strings[] = {{titleString, " Dizivava: MFC Example"},
                                      {sceneNameString, "MfcDemo Windows!"}};

} // namespace

const HOSTRESOURCES demoResources = {menus,   1, nullptr,           0, icons,   1,
                                     dialogs, 1, acceleratorTables, 1, strings, 2};
