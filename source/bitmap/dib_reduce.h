// The reductions of a 24-bit bitmap to 1 and 4 bits with error diffusion. They consume the bitmap
// they are given: the diffusion changes its pixels, so callers hand them a copy or an
// intermediate bitmap that they free afterwards.
#pragma once

#include <windows.h>

// Black (0) and white (1) by grey value above 127.
HGLOBAL _DIB24To1(HGLOBAL hDIB);
// The fixed 16-colour palette, nearest colours looked up in a 15-bit colour cube.
HGLOBAL _DIB24To4(HGLOBAL hDIB);
