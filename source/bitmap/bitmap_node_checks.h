// The second build's check of a bitmap handed to a bitmap node (2D or 3D): there is a handle, and
// it holds a 24-bit bitmap; either failing ends the program with the assertion, naming the
// node's source file and line (pass __FILE__ and __LINE__). Nothing in the first build.
#pragma once

#include <windows.h>

void checkNodeBitmap(HGLOBAL hDIB, const char *file, int line);
