// Input state shared by all scenes of the process: the held modifiers and the left drag. A drag
// may start in one scene's window and end in another's.
#pragma once

#include <windows.h>

extern BOOL ctrlDown;
extern BOOL shiftDown;
extern BOOL leftDown;
extern int lastMouseX; // previous mouse position of the drag
extern int lastMouseY;
