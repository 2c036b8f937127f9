// The menus behind HMENU handles.
//
// A menu is a list of items; an item that opens a popup names its submenu by handle, and the
// submenu is a menu of its own (GetSubMenu hands it out). Destroying a menu destroys the
// popups of its items, recursively; a popup is never its own ancestor, so every walk ends.
//
// One mutex guards every menu: the helpers below expect the caller to hold MenuLock, and no
// host call that may wait (a responder, a message) is made while holding it.
#pragma once

#include "host_user.h"
#include "kernel/handle_table.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace dzhost {

// The item flags a menu keeps; lookup flags (MF_BYPOSITION) are not among them.
constexpr UINT kMenuItemFlags =
    MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_MENUBARBREAK | MF_MENUBREAK | MF_SEPARATOR;

struct MenuItem {
    UINT flags = 0;          // of kMenuItemFlags: MF_POPUP, MF_SEPARATOR, MF_CHECKED, MF_GRAYED …
    UINT id = 0;             // command identifier; 0 for popups
    std::string text;        // Windows-1252
    HMENU submenu = nullptr; // the popup's menu when flags hold MF_POPUP
};

struct Menu : HostObject {
    std::vector<MenuItem> items;
};

using MenuLock = std::unique_lock<std::mutex>;
MenuLock lockMenus();

// The menu behind a handle; null (and ERROR_INVALID_MENU_HANDLE) when there is none.
std::shared_ptr<Menu> findMenu(HMENU menu);
// Removes the menu's handle and those of its popups, recursively.
void destroyMenuTree(HMENU menu);

// An item found by position in `menu`, or by command in `menu` and its popups (depth first,
// first match): the menu that holds it and its index there.
struct MenuItemPlace {
    std::shared_ptr<Menu> menu;
    size_t index = 0;
    MenuItem &item() const { return menu->items[index]; }
};
std::optional<MenuItemPlace> findMenuItem(const std::shared_ptr<Menu> &menu, UINT item, UINT flags);
// The same from a handle; ERROR_INVALID_MENU_HANDLE when it names no menu.
std::optional<MenuItemPlace> findMenuItem(HMENU menu, UINT item, UINT flags);

// Whether a person could choose `command` from the menu: an enabled command item of the menu,
// or of a popup reached through enabled popup items. A menu shown to a person counts a choice
// only when the menu, as it is after the choice, offers it.
bool offersCommand(const Menu &menu, UINT command);

} // namespace dzhost
