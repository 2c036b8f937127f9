// Menus: the tree helpers every menu call shares, and creating and destroying menus.
#include "user/menu.h"

#include "host_kernel.h"

namespace dzhost {
namespace {

// Constant-initialised: menus may be destroyed from static destructors at exit.
std::mutex menuMutex;

// Depth first: a popup item's subtree is searched completely before the items after it, and the
// first match wins. A popup whose handle no longer names a menu is skipped.
std::optional<MenuItemPlace> findCommand(const std::shared_ptr<Menu> &menu, UINT command) {
    for (size_t index = 0; index < menu->items.size(); ++index) {
        const MenuItem &item = menu->items[index];
        if (!(item.flags & MF_POPUP)) {
            if (item.id == command)
                return MenuItemPlace{menu, index};
        } else if (auto submenu = findHandle<Menu>(item.submenu)) {
            if (auto found = findCommand(submenu, command))
                return found;
        }
    }
    return std::nullopt;
}

// CreateMenu and CreatePopupMenu both end here, so each returns the same kind of empty menu.
HMENU addMenu() {
    return addHandle<HMENU>(std::make_shared<Menu>());
}

} // namespace

MenuLock lockMenus() {
    return MenuLock(menuMutex);
}

std::shared_ptr<Menu> findMenu(HMENU menu) {
    std::shared_ptr<Menu> found = findHandle<Menu>(menu);
    // The error is set only on failure; when a menu is found, the last error stays as it was.
    if (!found)
        SetLastError(ERROR_INVALID_MENU_HANDLE);
    return found;
}

void destroyMenuTree(HMENU menu) {
    // A popup destroyed on its own earlier has left a stale handle in its item: nothing to do.
    std::shared_ptr<Menu> found = findHandle<Menu>(menu);
    if (!found)
        return;
    // The handle is removed before the popups are walked, so a submenu reached twice is removed
    // only once. `found` keeps the item list alive through the loop.
    HandleTable::instance().remove(menu);
    for (const MenuItem &item : found->items)
        if (item.flags & MF_POPUP)
            destroyMenuTree(item.submenu);
}

std::optional<MenuItemPlace> findMenuItem(const std::shared_ptr<Menu> &menu, UINT item, UINT flags) {
    if (!(flags & MF_BYPOSITION))
        return findCommand(menu, item);
    // Positions count from 0: a menu of 3 items finds positions 0 to 2 and nothing at 3.
    if (item >= menu->items.size())
        return std::nullopt;
    return MenuItemPlace{menu, item};
}

std::optional<MenuItemPlace> findMenuItem(HMENU menu, UINT item, UINT flags) {
    std::shared_ptr<Menu> found = findMenu(menu);
    return found ? findMenuItem(found, item, flags) : std::nullopt;
}

bool offersCommand(const Menu &menu, UINT command) {
    for (const MenuItem &item : menu.items) {
        // A grayed or disabled popup hides every command under it, even the enabled ones.
        if (item.flags & (MF_GRAYED | MF_DISABLED))
            continue;
        if (item.flags & MF_POPUP) {
            std::shared_ptr<Menu> submenu = findHandle<Menu>(item.submenu);
            if (submenu && offersCommand(*submenu, command))
                return true;
        } else if (!(item.flags & MF_SEPARATOR) && item.id == command) {
            return true;
        }
    }
    return false;
}

} // namespace dzhost

using namespace dzhost;

HMENU CreateMenu(void) {
    return addMenu();
}

HMENU CreatePopupMenu(void) {
    return addMenu();
}

BOOL DestroyMenu(HMENU menu) {
    // For an unknown handle, findMenu sets ERROR_INVALID_MENU_HANDLE and nothing is removed.
    MenuLock lock = lockMenus();
    if (!findMenu(menu))
        return FALSE;
    destroyMenuTree(menu);
    return TRUE;
}
