// The state of the library-owned window mode as the call frame sees it: while the flag is set,
// every marshalled export sends its message to the thread window instead of acting on the
// scene itself. The window thread sets and clears both.
#pragma once

#include "scene/message_codes.h"

#include <windows.h>

extern BOOL windowModeFlag;
extern HWND threadWindow;

inline bool inWindowMode() {
    return windowModeFlag != 0;
}

// Sends a marshalled call to the window thread and waits for its result.
LRESULT sendToWindowThread(MessageCode code, WPARAM wParam, LPARAM lParam);

// smRotation's angle as its message carries it: hundredths of a degree in a signed 32-bit
// integer, truncated toward zero (so -12.345 arrives as -12.34).
WPARAM rotationAngleParameter(float angle);
float rotationAngleFromParameter(WPARAM parameter);
