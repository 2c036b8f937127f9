// MessageBoxA on the X11 display: a window of the host's own, drawn with its GDI, asked on
// the calling thread in a modal loop while the owner is disabled.
#pragma once

#include "host_types.h"

#include <string>

namespace dzhost {

class X11Display;

// The button the user chose: a click, Enter (the focused button, at first the default),
// Escape or the window manager's close (Cancel, or OK when it is the only button), a
// button's underlined letter. Tab and the arrows move the focus between the buttons.
int runMessageBox(X11Display &display, HWND owner, const std::string &text, const std::string &caption,
                  UINT style);

} // namespace dzhost
