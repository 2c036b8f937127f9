#include "host_kernel.h"
#include "host_user.h"
#include "user/responder.h"

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    if (owner && !IsWindow(owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // The OS titles a box without a caption "Error".
    return dzhost::askMessageBox(owner, text ? text : "", caption ? caption : "Error", style);
}
