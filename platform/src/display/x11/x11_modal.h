// What the display's own windows (message boxes, popup menus) share: they are windows of the
// host's window system, of classes the display registers, drawn with the host's GDI in one
// font, and run in modal loops on the asking thread.
#pragma once

#include "host_gdi.h"
#include "host_user.h"
#include "user/menu_look.h"
#include "user/modal_loop.h"

namespace dzhost {

// Registers one of the display's classes (once; later calls find it). `background` is a COLOR_* index.
void registerDisplayClass(const char *name, WNDPROC procedure, int background);
// The font the display's windows write in.
HFONT displayFont();

// A screen DC with the display's font selected, for measuring before a window exists.
class MeasuringDC : public FontMeasuringDC {
public:
    MeasuringDC() : FontMeasuringDC(displayFont()) {}
};

} // namespace dzhost
