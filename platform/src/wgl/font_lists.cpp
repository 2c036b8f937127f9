/*
 * Checks the arguments shared by the font display-list builders and returns the DC's font face.
 */
#include "wgl/font_lists.h"

#include "gdi/device_context.h"
#include "host_kernel.h"
#include "host_wgl.h"

namespace dzhost {

std::shared_ptr<FontFace> fontForLists(HDC dc, DWORD first, DWORD count) {
    constexpr DWORD kCodeCount = 256;
    auto deviceContext = findDC(dc);
    // Written as count > 256 - first so first + count cannot overflow: first 250 allows a count of
    // 6 but not 7.
    if (!deviceContext || !deviceContext->state.font || first >= kCodeCount || count > kCodeCount - first) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!wglGetCurrentContext()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return fontFaceOf(*deviceContext->state.font);
}

} // namespace dzhost
