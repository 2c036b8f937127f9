// Reading menus: items, their commands, texts and states.
#include "user/menu.h"

#include <algorithm>
#include <cstring>

using namespace dzhost;

HMENU GetSubMenu(HMENU menu, int position) {
    MenuLock lock = lockMenus();
    std::optional<MenuItemPlace> place = findMenuItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    // Null also when the item's popup handle no longer names a live menu, so a destroyed submenu
    // is never handed out.
    if (!place || !(place->item().flags & MF_POPUP) || !findHandle<Menu>(place->item().submenu))
        return nullptr;
    return place->item().submenu;
}

int GetMenuItemCount(HMENU menu) {
    MenuLock lock = lockMenus();
    std::shared_ptr<Menu> found = findMenu(menu);
    // An unknown menu gives -1, which keeps it apart from an empty menu, which gives 0.
    return found ? static_cast<int>(found->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    MenuLock lock = lockMenus();
    std::optional<MenuItemPlace> place = findMenuItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    // A popup item has no command here, so it answers -1 just like a missing item.
    if (!place || (place->item().flags & MF_POPUP))
        return static_cast<UINT>(-1);
    return place->item().id;
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int bufferSize, UINT flags) {
    MenuLock lock = lockMenus();
    std::optional<MenuItemPlace> place = findMenuItem(menu, item, flags);
    if (!place)
        return 0;
    const std::string &text = place->item().text;
    // Without room to copy into, the answer is the text's length.
    if (!buffer || bufferSize <= 0)
        return static_cast<int>(text.size());
    // One byte is kept for the terminator: with bufferSize 4 and the text "File", 3 bytes are
    // copied and 3 is returned.
    size_t copied = std::min(text.size(), static_cast<size_t>(bufferSize) - 1);
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    MenuLock lock = lockMenus();
    std::optional<MenuItemPlace> place = findMenuItem(menu, item, flags);
    if (!place)
        return static_cast<UINT>(-1);
    const MenuItem &entry = place->item();
    if (!(entry.flags & MF_POPUP))
        return entry.flags;
    // A popup's state carries its item count in the high byte, its flags in the low byte.
    std::shared_ptr<Menu> submenu = findHandle<Menu>(entry.submenu);
    // A popup with 5 items and flags 0x10 reads as 0x510. A submenu that no longer exists counts
    // as 0 items, and only the low byte of the flags survives.
    UINT count = submenu ? static_cast<UINT>(submenu->items.size()) : 0;
    return (count << 8) | (entry.flags & 0xFF);
}
