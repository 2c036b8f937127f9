// The order of a dialog's controls: children in creation order, which is the template's order
// and the order of Tab; WS_GROUP starts a group that runs to the next WS_GROUP.
#pragma once

#include "host_types.h"

#include <vector>

namespace dzhost {

// The children of `parent` (not destroyed or being destroyed), in creation order.
std::vector<HWND> childrenOf(HWND parent);
// Every control of `control`'s group, itself included, in order.
std::vector<HWND> groupOf(HWND control);

} // namespace dzhost
