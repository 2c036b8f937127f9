// The window system's own classes, there before any program registers a class of its own.
#include "user/controls/control.h"
#include "user/controls/control_classes.h"
#include "user/window.h"

#include <mutex>

namespace dzhost {

void registerSystemClasses() {
    // The flag lives for the whole process, so every class is registered once. A concurrent caller
    // waits until registration is done, and later calls return at once.
    static std::once_flag once;
    std::call_once(once, [] {
        registerStaticClass();
        registerButtonClass();
        registerEditClass();
        registerListBoxClass();
        registerTrackbarClass();
        registerProgressClass();
        registerDialogClass();
    });
}

void markMouseTransparent(HWND handle, bool transparent) {
    UserLock lock(userMutex());
    // Runs under the user lock; a handle that names no window is ignored.
    if (auto window = findWindowLocked(handle))
        window->mouseTransparent = transparent;
}

} // namespace dzhost

using namespace dzhost;

void InitCommonControls(void) { registerSystemClasses(); }

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX *controls) {
    // Only dwSize is checked. The class flags it carries are not read, and every class is
    // registered.
    if (!controls || controls->dwSize != sizeof(INITCOMMONCONTROLSEX))
        return FALSE;
    registerSystemClasses();
    return TRUE;
}
