// Input as a display delivers it: the state is updated and the message is queued for the
// thread that owns the window. Callable from any thread.
#pragma once

#include "host_user.h"
#include "user/thread_queue.h"

namespace dzhost {

// A mouse message at a client point of `window`; a captured mouse goes to the capture window.
bool deliverMouse(HWND window, UINT message, POINT client);
// A point of a top-level window, from its corner (as a display sees it), in client coordinates:
// above the client area when the window has a menu bar.
POINT clientPointOfWindowPoint(HWND window, POINT windowPoint);
// A key down (a repeat when already down) or up; the key message goes to the focus window when
// it lies in `window`'s top-level window, else to `window`. `character` is what the display's
// keyboard gives, or kCharacterFromLayout / kNoCharacter.
bool deliverKey(HWND window, UINT virtualKey, bool down, int character);
// Whether Shift and Control are held, as a display reports with a pointer event: the key
// state follows (GetKeyState, MK_SHIFT / MK_CONTROL) even when the keys went to another
// program. No message is queued.
void syncModifierKeys(bool shift, bool control);

} // namespace dzhost
