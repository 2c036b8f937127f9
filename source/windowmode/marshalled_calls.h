// The operations behind the codes of the marshalled calls, as the window thread runs them:
// the arguments unpacked from wParam and lParam (and the blocks they point to), the result
// handed back through SendMessageA.
#pragma once

#include <windows.h>

// Runs the operation of `code` and puts its result in `result`; false for a code without one.
bool runMarshalledCall(UINT code, WPARAM wParam, LPARAM lParam, LRESULT &result);
