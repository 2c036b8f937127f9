// One open level of a popup menu: the items of one HMENU as its window shows them, read
// through the host's public menu calls when the level opens.
#pragma once

#include "host_user.h"

#include <string>
#include <vector>

namespace dzhost {

struct MenuEntry {
    UINT flags = 0; // MF_SEPARATOR, MF_POPUP, MF_CHECKED, MF_GRAYED …
    UINT id = 0;
    HMENU submenu = nullptr;
    std::string label;       // Windows-1252, with its '&' prefix
    std::string accelerator; // what followed a tab in the item's text, drawn on the right
    RECT rect{};             // in the level window's client coordinates

    bool isSeparator() const { return (flags & MF_SEPARATOR) != 0; }
    bool isEnabled() const { return !isSeparator() && !(flags & (MF_GRAYED | MF_DISABLED)); }
    bool opensSubmenu() const { return (flags & MF_POPUP) && submenu; }
};

struct MenuLevel {
    HMENU menu = nullptr;
    HWND window = nullptr;
    RECT screen{}; // the window's rectangle
    std::vector<MenuEntry> entries;
    int selected = -1;

    // The entry under a screen point; -1 outside the entries or on a separator.
    int entryAt(POINT screenPoint) const;
    bool contains(POINT screenPoint) const { return PtInRect(&screen, screenPoint) != FALSE; }
    // The next entry from `selected` that is not a separator, going down (or up); wraps around.
    int nextSelectable(bool down) const;
};

// The level of `menu`, laid out, with the size its window needs.
MenuLevel readMenuLevel(HMENU menu, SIZE &size);
// Draws the level: items, separators, check marks, grayed text, submenu arrows, the selection.
void paintMenuLevel(HDC dc, const MenuLevel &level, SIZE size);

} // namespace dzhost
