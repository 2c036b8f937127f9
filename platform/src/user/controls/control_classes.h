// The registration of each system class, and what the input side of the window system needs
// to know of some of them.
#pragma once

#include "host_types.h"

namespace dzhost {

void registerStaticClass();
void registerButtonClass();
void registerEditClass();
void registerListBoxClass();
void registerTrackbarClass();
void registerProgressClass();
void registerDialogClass();

// A window that lets the mouse through to what lies beneath it (statics, group boxes).
void markMouseTransparent(HWND window, bool transparent);

} // namespace dzhost
