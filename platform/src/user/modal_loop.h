// What every modal loop of the host shares (message boxes, popup menus, modal dialogs).
#pragma once

#include "host_user.h"

namespace dzhost {

// The next message of a modal loop; false when WM_QUIT came, which is posted again so that
// the program's own loop ends too.
bool nextModalMessage(MSG &message);

} // namespace dzhost
