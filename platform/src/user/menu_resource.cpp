// LoadMenuA: a new menu tree built from a module's HOSTMENURESOURCE tables.
#include "user/menu.h"
#include "user/module_resources.h"

#include "host_kernel.h"

#include <algorithm>

using namespace dzhost;

namespace {

bool endsList(const HOSTMENUITEM &entry) {
    return !entry.flags && !entry.id && !entry.text && !entry.popup;
}

// The menus are new and known to nobody yet, so building them needs no menu lock.
HMENU buildMenu(const HOSTMENUITEM *entries) {
    auto menu = std::make_shared<Menu>();
    for (; entries && !endsList(*entries); ++entries) {
        MenuItem item;
        item.flags = entries->flags & kMenuItemFlags;
        item.text = entries->text ? entries->text : "";
        if (entries->flags & MF_POPUP)
            item.submenu = buildMenu(entries->popup);
        else
            item.id = entries->id;
        menu->items.push_back(std::move(item));
    }
    return addHandle<HMENU>(menu);
}

} // namespace

HMENU LoadMenuA(HINSTANCE module, LPCSTR name) {
    const HOSTMENURESOURCE *resource =
        IS_INTRESOURCE(name)
            ? findModuleResource(module, &HOSTRESOURCES::menus, &HOSTRESOURCES::menuCount, LOWORD(name))
            : nullptr;
    if (!resource) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return buildMenu(resource->items);
}
