// TrackPopupMenu: the responder (a person on a display, a script in tests) chooses a command.
#include "user/menu.h"

#include "host_kernel.h"
#include "user/responder.h"

using namespace dzhost;

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT *ignored) {
    {
        MenuLock lock = lockMenus();
        if (!findMenu(menu))
            return FALSE;
    }
    if (!IsWindow(owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (!(flags & TPM_NONOTIFY))
        SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, FALSE));
    UINT command = askPopupMenu(menu, flags, x, y, owner);
    {
        // The owner may have changed or destroyed the menu while it was open: an answer counts
        // only when the menu, as it is now, offers it.
        MenuLock lock = lockMenus();
        std::shared_ptr<Menu> shown = findHandle<Menu>(menu);
        if (command == 0 || !shown || !offersCommand(*shown, command))
            return FALSE;
    }
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(command);
    PostMessageA(owner, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    return TRUE;
}
