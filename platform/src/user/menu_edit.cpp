// Changing menus: check marks, enabling, inserting, modifying, deleting and removing items.
#include "user/menu.h"

#include "host_kernel.h"

#include <algorithm>
#include <utility>

using namespace dzhost;

namespace {

constexpr UINT kEnableFlags = MF_GRAYED | MF_DISABLED;

// Whether `target` is `menu` or one of its popups, at any depth.
bool holds(const Menu &menu, const Menu &target) {
    if (&menu == &target)
        return true;
    for (const MenuItem &item : menu.items) {
        if (!(item.flags & MF_POPUP))
            continue;
        std::shared_ptr<Menu> submenu = findHandle<Menu>(item.submenu);
        if (submenu && holds(*submenu, target))
            return true;
    }
    return false;
}

// The item that InsertMenuA or ModifyMenuA describe, to go into `holder`. None when it opens
// a popup that is not a menu, or one that holds `holder` (the tree would become a loop).
std::optional<MenuItem> describeItem(const Menu &holder, UINT flags, UINT_PTR newItem, LPCSTR text) {
    MenuItem item;
    item.flags = flags & kMenuItemFlags;
    if (!(flags & MF_SEPARATOR) && text)
        item.text = text;
    if (!(flags & MF_POPUP)) {
        item.id = static_cast<UINT>(newItem);
        return item;
    }
    item.submenu = reinterpret_cast<HMENU>(newItem);
    std::shared_ptr<Menu> popup = findMenu(item.submenu);
    if (!popup)
        return std::nullopt;
    if (holds(*popup, holder)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    return item;
}

BOOL takeItem(HMENU menu, UINT item, UINT flags, bool destroyPopup) {
    MenuLock lock = lockMenus();
    std::optional<MenuItemPlace> place = findMenuItem(menu, item, flags);
    if (!place)
        return FALSE;
    MenuItem taken = std::move(place->item());
    place->menu->items.erase(place->menu->items.begin() + place->index);
    if (destroyPopup && (taken.flags & MF_POPUP))
        destroyMenuTree(taken.submenu);
    return TRUE;
}

} // namespace

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
    MenuLock lock = lockMenus();
    std::optional<MenuItemPlace> place = findMenuItem(menu, item, check);
    if (!place)
        return static_cast<DWORD>(-1);
    UINT &flags = place->item().flags;
    DWORD previous = flags & MF_CHECKED;
    flags = (flags & ~static_cast<UINT>(MF_CHECKED)) | (check & MF_CHECKED);
    return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    MenuLock lock = lockMenus();
    std::optional<MenuItemPlace> place = findMenuItem(menu, item, enable);
    if (!place)
        return -1;
    UINT &flags = place->item().flags;
    BOOL previous = static_cast<BOOL>(flags & kEnableFlags);
    flags = (flags & ~kEnableFlags) | (enable & kEnableFlags);
    return previous;
}

BOOL InsertMenuA(HMENU menu, UINT item, UINT flags, UINT_PTR newItem, LPCSTR text) {
    MenuLock lock = lockMenus();
    std::shared_ptr<Menu> found = findMenu(menu);
    if (!found)
        return FALSE;
    // By position, -1 and every position past the end append; by command the new item goes
    // before the found one, in whichever popup holds it.
    MenuItemPlace place{found, std::min<size_t>(item, found->items.size())};
    if (!(flags & MF_BYPOSITION)) {
        std::optional<MenuItemPlace> before = findMenuItem(found, item, flags);
        if (!before)
            return FALSE;
        place = *before;
    }
    std::optional<MenuItem> entry = describeItem(*place.menu, flags, newItem, text);
    if (!entry)
        return FALSE;
    place.menu->items.insert(place.menu->items.begin() + place.index, std::move(*entry));
    return TRUE;
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR newItem, LPCSTR text) {
    return InsertMenuA(menu, static_cast<UINT>(-1), flags | MF_BYPOSITION, newItem, text);
}

BOOL ModifyMenuA(HMENU menu, UINT item, UINT flags, UINT_PTR newItem, LPCSTR text) {
    MenuLock lock = lockMenus();
    std::optional<MenuItemPlace> place = findMenuItem(menu, item, flags);
    if (!place)
        return FALSE;
    std::optional<MenuItem> entry = describeItem(*place->menu, flags, newItem, text);
    if (!entry)
        return FALSE;
    MenuItem old = std::exchange(place->item(), std::move(*entry));
    // As in the OS, a popup the item no longer opens is destroyed.
    if ((old.flags & MF_POPUP) && old.submenu != place->item().submenu)
        destroyMenuTree(old.submenu);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags) {
    return takeItem(menu, item, flags, true);
}

BOOL RemoveMenu(HMENU menu, UINT item, UINT flags) {
    return takeItem(menu, item, flags, false);
}
