/*
 * Runs the check only when argumentChecks holds; otherwise the body compiles away, which is why
 * every parameter is marked unused.
 */
#include "bitmap/bitmap_node_checks.h"

#include "bitmap/dib_handle.h"
#include "scene/argument_checks.h"

void checkNodeBitmap([[maybe_unused]] HGLOBAL hDIB, [[maybe_unused]] const char *file,
                     [[maybe_unused]] int line) {
    if constexpr (argumentChecks) {
        if (hDIB == nullptr) {
            failAssertion("hDIB!=NULL", file, line);
        }
        const LockedDib dib(hDIB);
        // Only the header is read; check() is not called first.
        const BITMAPINFO *lpBMI = reinterpret_cast<const BITMAPINFO *>(&dib.fields());
        if (lpBMI->bmiHeader.biBitCount != 24) {
            failAssertion("lpBMI->bmiHeader.biBitCount == 24", file, line);
        }
    }
}
