// Process-wide input state: key and button state, the cursor position, focus and capture.
// All of it is read and written under the user lock.
#pragma once

#include "host_user.h"

namespace dzhost {

struct InputState {
    BYTE keys[256] = {}; // bit 0x80: down; bit 0x01: toggled
    POINT cursor{};      // screen coordinates
    HWND focus = nullptr;
    HWND capture = nullptr;
    HWND foreground = nullptr;
};

InputState &inputStateLocked();

// Forgets focus, capture and foreground that point at a window going away.
void forgetWindowLocked(HWND window);

} // namespace dzhost
