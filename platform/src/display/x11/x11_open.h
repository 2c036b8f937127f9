// The X11 display, as the display choice sees it: without Xlib's headers, which stay in x11/.
#pragma once

#include "display/display.h"

#include <memory>
#include <string>

namespace dzhost {

// The display on the X server $DISPLAY names, with its event thread running; null with the
// reason in `problem` when the server cannot be used.
std::unique_ptr<Display> openX11Display(std::string &problem);

} // namespace dzhost
