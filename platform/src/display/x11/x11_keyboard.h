// X keys as the OS names them: the virtual key of a key event and the Windows-1252 character
// it types.
#pragma once

#include "host_types.h"

#include <X11/Xlib.h>

namespace dzhost {

// The virtual key (VK_*, 'A', '0' …) of the key pressed or released; 0 for keys without one.
// Keys are named by their unshifted symbol, so a keypad key is VK_NUMPAD7 whether NumLock
// makes it KP_7 or KP_Home, and both Shift keys are VK_SHIFT.
UINT virtualKeyOf(XKeyEvent &event);

// The character the key types with the modifiers of the event, in Windows-1252; kNoCharacter
// for keys that type none (arrows, function keys, Delete) or type one 1252 lacks.
int characterOf(XKeyEvent &event, UINT virtualKey);

} // namespace dzhost
