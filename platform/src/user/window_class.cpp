/*
 * Keeps registered window classes in a list under the user lock. RegisterClassA is widened into
 * the extended description, so both register calls share one path. Lookup is by name, ignoring
 * case, and integer names never match. Registering a duplicate name fails, unregistering fails
 * while a window of the class lives, and GetClassInfoA copies the stored fields back out.
 */
#include "user/window_class.h"

#include "host_kernel.h"

#include <strings.h>

#include <algorithm>

namespace dzhost {
namespace {

std::vector<std::shared_ptr<WindowClass>> &classList() {
    static auto *classes = new std::vector<std::shared_ptr<WindowClass>>;
    return *classes;
}

ATOM registerClass(const WNDCLASSEXA &description) {
    // Names given as integer resources are refused, and so are classes without a procedure.
    if (!description.lpszClassName || IS_INTRESOURCE(description.lpszClassName) || !description.lpfnWndProc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    UserLock lock(userMutex());
    // The duplicate check ignores case, so "Edit" and "EDIT" clash. The instance plays no part in
    // it.
    if (findWindowClassLocked(description.lpszClassName)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto windowClass = std::make_shared<WindowClass>();
    windowClass->name = description.lpszClassName;
    windowClass->style = description.style;
    windowClass->procedure = description.lpfnWndProc;
    // Negative extra-byte counts are stored as 0.
    windowClass->classExtraBytes = std::max(description.cbClsExtra, 0);
    windowClass->windowExtraBytes = std::max(description.cbWndExtra, 0);
    windowClass->instance = description.hInstance;
    windowClass->icon = description.hIcon;
    windowClass->cursor = description.hCursor;
    windowClass->background = description.hbrBackground;
    classList().push_back(windowClass);
    // Atoms are numbers in the range the OS gives string atoms.
    static ATOM nextAtom = 0xC000;
    return nextAtom++;
}

} // namespace

std::shared_ptr<WindowClass> findWindowClassLocked(const char *name) {
    if (!name || IS_INTRESOURCE(name))
        return nullptr;
    for (auto &windowClass : classList())
        if (strcasecmp(windowClass->name.c_str(), name) == 0)
            return windowClass;
    return nullptr;
}

} // namespace dzhost

using namespace dzhost;

ATOM RegisterClassExA(const WNDCLASSEXA *windowClass) {
    if (!windowClass) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return registerClass(*windowClass);
}

ATOM RegisterClassA(const WNDCLASSA *windowClass) {
    if (!windowClass) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Zero-initialised, so any field without a counterpart in WNDCLASSA, such as hIconSm, stays
    // null.
    WNDCLASSEXA extended{};
    extended.cbSize = sizeof extended;
    extended.style = windowClass->style;
    extended.lpfnWndProc = windowClass->lpfnWndProc;
    extended.cbClsExtra = windowClass->cbClsExtra;
    extended.cbWndExtra = windowClass->cbWndExtra;
    extended.hInstance = windowClass->hInstance;
    extended.hIcon = windowClass->hIcon;
    extended.hCursor = windowClass->hCursor;
    extended.hbrBackground = windowClass->hbrBackground;
    extended.lpszMenuName = windowClass->lpszMenuName;
    extended.lpszClassName = windowClass->lpszClassName;
    return registerClass(extended);
}

// The instance argument is not used; the class is found by name alone.
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance) {
    UserLock lock(userMutex());
    auto windowClass = findWindowClassLocked(className);
    if (!windowClass) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    for (auto &window : windowList())
        if (window->windowClass == windowClass) {
            SetLastError(ERROR_ACCESS_DENIED); // a window of the class still exists
            return FALSE;
        }
    auto &classes = classList();
    // std::find cannot reach end here, because windowClass came from this same list under the same
    // lock.
    classes.erase(std::find(classes.begin(), classes.end(), windowClass));
    return TRUE;
}

BOOL GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA description) {
    UserLock lock(userMutex());
    auto windowClass = findWindowClassLocked(className);
    // A null description is also reported as ERROR_CLASS_DOES_NOT_EXIST.
    if (!windowClass || !description) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    *description = WNDCLASSA{};
    description->style = windowClass->style;
    description->lpfnWndProc = windowClass->procedure;
    description->cbClsExtra = windowClass->classExtraBytes;
    description->cbWndExtra = windowClass->windowExtraBytes;
    description->hInstance = windowClass->instance;
    description->hIcon = windowClass->icon;
    description->hCursor = windowClass->cursor;
    description->hbrBackground = windowClass->background;
    // lpszClassName points into the class record's own string, so it stays valid only while that
    // record lives.
    description->lpszClassName = windowClass->name.c_str();
    return TRUE;
}
