// What the host's own menus share in look, on every display: the font they write in, measuring
// text in it before a window exists, and items read as a person sees them.
#pragma once

#include "host_gdi.h"
#include "host_user.h"

#include <string>

namespace dzhost {

// The font of menus, menu bars and the display's boxes.
HFONT menuFont();
// The brush of a system colour (COLOR_MENU …), as a class background names it.
inline HBRUSH systemBrush(int colour) {
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(colour + 1));
}

// A screen DC with `font` selected, for measuring before a window exists.
class FontMeasuringDC {
public:
    explicit FontMeasuringDC(HFONT font);
    ~FontMeasuringDC();
    FontMeasuringDC(const FontMeasuringDC &) = delete;
    FontMeasuringDC &operator=(const FontMeasuringDC &) = delete;
    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ previousFont_;
};

// One item of a menu as it is shown, read through the public menu calls.
struct ShownMenuItem {
    UINT flags = 0;          // MF_SEPARATOR, MF_POPUP, MF_CHECKED, MF_GRAYED …
    UINT id = 0;             // the command of an item that opens no popup
    HMENU submenu = nullptr; // the popup of an MF_POPUP item
    std::string text;        // Windows-1252, with its '&' prefix (and a tab before an accelerator's name)
};
ShownMenuItem readShownMenuItem(HMENU menu, int position);

} // namespace dzhost
