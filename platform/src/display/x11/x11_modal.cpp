#include "display/x11/x11_modal.h"

namespace dzhost {

void registerDisplayClass(const char *name, WNDPROC procedure, int background) {
    WNDCLASSA existing;
    if (GetClassInfoA(nullptr, name, &existing))
        return;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(background + 1));
    windowClass.lpszClassName = name;
    // Two threads asking at once: one registers, the other's call fails harmlessly.
    RegisterClassA(&windowClass);
}

HFONT displayFont() { return menuFont(); }

} // namespace dzhost
