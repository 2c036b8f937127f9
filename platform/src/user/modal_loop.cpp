/*
 * Fetches a modal loop's next message, ending the loop on WM_QUIT or on error, and posts WM_QUIT's
 * exit code again.
 */
#include "user/modal_loop.h"

namespace dzhost {

bool nextModalMessage(MSG &message) {
    if (GetMessageA(&message, nullptr, 0, 0) > 0)
        return true;
    if (message.message == WM_QUIT)
        PostQuitMessage(static_cast<int>(message.wParam));
    return false;
}

} // namespace dzhost
