// Icons of registered modules, each loaded once and shared for the life of the process (as the
// OS shares icons loaded from resources: DestroyIcon leaves them be).
#include "host_kernel.h"
#include "host_user.h"
#include "kernel/handle_table.h"
#include "user/module_resources.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace dzhost {
namespace {

struct IconObject : HostObject {
    WORD resourceId = 0;
    BYTE andMask[128] = {};
    DWORD pixels[32 * 32] = {};
};

struct Icons {
    std::mutex mutex;
    std::map<std::pair<HMODULE, WORD>, HICON> ofModules;
};

Icons &icons() {
    // Never destroyed, like the cursors: libraries unloaded at exit may still hold icons.
    static Icons *state = new Icons;
    return *state;
}

} // namespace
} // namespace dzhost

using namespace dzhost;

HICON LoadIconA(HINSTANCE module, LPCSTR name) {
    const HOSTICONRESOURCE *resource =
        module && IS_INTRESOURCE(name)
            ? findModuleResource(module, &HOSTRESOURCES::icons, &HOSTRESOURCES::iconCount, LOWORD(name))
            : nullptr;
    if (!resource) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    Icons &state = icons();
    std::lock_guard<std::mutex> lock(state.mutex);
    HICON &icon = state.ofModules[{module, resource->id}];
    if (!icon) {
        // A copy: the module's tables go away when it is unloaded, its icon handles do not.
        auto object = std::make_shared<IconObject>();
        object->resourceId = resource->id;
        std::memcpy(object->andMask, resource->andMask, sizeof object->andMask);
        std::memcpy(object->pixels, resource->pixels, sizeof object->pixels);
        icon = addHandle<HICON>(object);
    }
    return icon;
}

BOOL DestroyIcon(HICON icon) {
    if (!findHandle<IconObject>(icon)) {
        SetLastError(ERROR_INVALID_ICON_HANDLE);
        return FALSE;
    }
    return TRUE;
}
