// A cursor behind an HCURSOR: a system cursor (IDC_ARROW, IDC_WAIT …) or a module's
// 32 × 32 monochrome cursor with its hot spot.
#pragma once

#include "kernel/handle_table.h"
#include "host_types.h"

namespace dzhost {

struct CursorObject : HostObject {
    WORD systemId = 0; // 32512 … for system cursors, 0 for a module's cursor
    WORD resourceId = 0;
    int hotX = 0;
    int hotY = 0;
    BYTE andMask[128] = {};
    BYTE xorMask[128] = {};
};

} // namespace dzhost
