/*
 * Supplies the menu font, a screen DC that holds a font until it is destroyed and then restores
 * the previous one, and one menu item read by position through the public menu calls.
 */
#include "user/menu_look.h"

namespace dzhost {

HFONT menuFont() {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

FontMeasuringDC::FontMeasuringDC(HFONT font) : dc_(GetDC(nullptr)), previousFont_(SelectObject(dc_, font)) {}

FontMeasuringDC::~FontMeasuringDC() {
    SelectObject(dc_, previousFont_);
    ReleaseDC(nullptr, dc_);
}

ShownMenuItem readShownMenuItem(HMENU menu, int position) {
    ShownMenuItem item;
    item.flags = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    item.id = GetMenuItemID(menu, position);
    if (item.flags & MF_POPUP)
        item.submenu = GetSubMenu(menu, position);
    // Longer texts come back cut to 255 characters.
    char text[256] = "";
    GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    item.text = text;
    return item;
}

} // namespace dzhost
