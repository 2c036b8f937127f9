// LoadMenuA: a new menu tree built from a module's HOSTMENURESOURCE tables.
#include "user/menu.h"

#include "host_kernel.h"

#include <algorithm>

using namespace dzhost;

namespace {

const HOSTMENURESOURCE *findMenuResource(HMODULE module, WORD id) {
    const HOSTRESOURCES *resources = dzhostModuleResources(module);
    if (!resources || !resources->menus)
        return nullptr;
    const HOSTMENURESOURCE *end = resources->menus + resources->menuCount;
    const HOSTMENURESOURCE *found =
        std::find_if(resources->menus, end, [id](const HOSTMENURESOURCE &menu) { return menu.id == id; });
    return found == end ? nullptr : found;
}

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
        IS_INTRESOURCE(name) ? findMenuResource(module, LOWORD(name)) : nullptr;
    if (!resource) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return buildMenu(resource->items);
}
