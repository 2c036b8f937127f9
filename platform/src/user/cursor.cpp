// Cursors: the system cursors and the cursors of registered modules, each loaded once and
// shared for the life of the process (as the OS shares them: DestroyCursor leaves them be),
// and the one current cursor of the process.
#include "display/display.h"
#include "host_kernel.h"
#include "host_user.h"
#include "user/cursor_object.h"
#include "user/module_resources.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace dzhost {
namespace {

struct Cursors {
    std::mutex mutex;
    std::map<WORD, HCURSOR> system;                        // by IDC_* number
    std::map<std::pair<HMODULE, WORD>, HCURSOR> ofModules; // by module and resource number
    HCURSOR current = nullptr;
};

Cursors &cursors() {
    // Never destroyed: libraries unloaded at exit may still set a cursor.
    static Cursors *state = new Cursors;
    return *state;
}

bool isSystemCursor(WORD id) {
    static const WORD ids[] = {LOWORD(IDC_ARROW),   LOWORD(IDC_IBEAM),   LOWORD(IDC_WAIT), LOWORD(IDC_CROSS),
                               LOWORD(IDC_UPARROW), LOWORD(IDC_SIZEALL), LOWORD(IDC_NO),   LOWORD(IDC_HAND)};
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

HCURSOR systemCursor(WORD id) {
    if (!isSystemCursor(id)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    Cursors &state = cursors();
    std::lock_guard<std::mutex> lock(state.mutex);
    HCURSOR &cursor = state.system[id];
    if (!cursor) {
        auto object = std::make_shared<CursorObject>();
        object->systemId = id;
        cursor = addHandle<HCURSOR>(object);
    }
    return cursor;
}

HCURSOR moduleCursor(HMODULE module, WORD id) {
    const HOSTCURSORRESOURCE *resource =
        findModuleResource(module, &HOSTRESOURCES::cursors, &HOSTRESOURCES::cursorCount, id);
    if (!resource) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    Cursors &state = cursors();
    std::lock_guard<std::mutex> lock(state.mutex);
    HCURSOR &cursor = state.ofModules[{module, id}];
    if (!cursor) {
        // A copy: the module's tables go away when it is unloaded, its cursor handles do not.
        auto object = std::make_shared<CursorObject>();
        object->resourceId = id;
        object->hotX = resource->hotX;
        object->hotY = resource->hotY;
        std::memcpy(object->andMask, resource->andMask, sizeof object->andMask);
        std::memcpy(object->xorMask, resource->xorMask, sizeof object->xorMask);
        cursor = addHandle<HCURSOR>(object);
    }
    return cursor;
}

} // namespace
} // namespace dzhost

using namespace dzhost;

HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name) {
    // Cursors are known by number only; no table names one.
    if (!IS_INTRESOURCE(name)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return module ? moduleCursor(module, LOWORD(name)) : systemCursor(LOWORD(name));
}

HCURSOR SetCursor(HCURSOR cursor) {
    std::shared_ptr<CursorObject> object = findHandle<CursorObject>(cursor);
    if (cursor && !object) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return nullptr;
    }
    Cursors &state = cursors();
    std::lock_guard<std::mutex> lock(state.mutex);
    HCURSOR previous = std::exchange(state.current, cursor);
    // Programs set the cursor on every mouse move; the display hears only of changes.
    if (previous != cursor)
        display().setCursor(object.get());
    return previous;
}

HCURSOR GetCursor(void) {
    Cursors &state = cursors();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.current;
}

BOOL DestroyCursor(HCURSOR cursor) {
    if (!findHandle<CursorObject>(cursor)) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    return TRUE;
}
