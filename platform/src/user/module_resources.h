// Finding a numbered resource in the tables a module registered (menus, cursors, icons).
#pragma once

#include "host_kernel.h"

#include <algorithm>

namespace dzhost {

// The entry numbered `id` of one of the module's tables; null when the module has none.
template <class Resource>
const Resource *findModuleResource(HMODULE module, const Resource *HOSTRESOURCES::*table,
                                   int HOSTRESOURCES::*count, WORD id) {
    const HOSTRESOURCES *resources = dzhostModuleResources(module);
    if (!resources || !(resources->*table))
        return nullptr;
    const Resource *begin = resources->*table;
    const Resource *end = begin + resources->*count;
    const Resource *found = std::find_if(begin, end, [id](const Resource &entry) { return entry.id == id; });
    return found == end ? nullptr : found;
}

} // namespace dzhost
