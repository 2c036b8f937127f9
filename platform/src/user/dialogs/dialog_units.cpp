// Dialog units: a quarter of the dialog font's average character width across, an eighth of
// its height down.
#include "user/dialogs/dialog.h"

namespace dzhost {
namespace {

int scale(int value, int base, int divisor) {
    long long product = static_cast<long long>(value) * base;
    return static_cast<int>((product + (product >= 0 ? divisor / 2 : -divisor / 2)) / divisor);
}

} // namespace

SIZE baseUnitsOf(HFONT font) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    SIZE extent{};
    GetTextExtentPoint32A(dc, letters, 52, &extent);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    // The average over both cases, rounded: (width of the 52 letters / 26 + 1) / 2.
    return SIZE{(extent.cx / 26 + 1) / 2, metrics.tmHeight};
}

RECT pixelsFromDialogUnits(const RECT &units, SIZE base) {
    return RECT{scale(units.left, base.cx, 4), scale(units.top, base.cy, 8), scale(units.right, base.cx, 4),
                scale(units.bottom, base.cy, 8)};
}

} // namespace dzhost

using namespace dzhost;

LONG GetDialogBaseUnits(void) {
    static const SIZE base = baseUnitsOf(nullptr);
    return MAKELONG(base.cx, base.cy);
}

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
    DialogState *state = dialogStateOf(dialog);
    if (!state || !rect)
        return FALSE;
    *rect = pixelsFromDialogUnits(*rect, state->baseUnits);
    return TRUE;
}
