// The buttons of a message box style (MB_OK … MB_RETRYCANCEL), in the order a box shows them,
// and the one that answers when the person just presses Enter.
#pragma once

#include "host_types.h"

#include <vector>

namespace dzhost {

std::vector<int> messageBoxButtons(UINT style); // IDOK, IDCANCEL … left to right
int messageBoxDefaultButton(UINT style);        // chosen by MB_DEFBUTTON1/2/3
} // namespace dzhost
