// The one window procedure of the window thread's two classes: the scene windows' messages go
// to the se… handlers (plus a paint pass over every registered scene), and the codes of the
// marshalled calls run their scene operations on the window thread.
#pragma once

#include <windows.h>

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
