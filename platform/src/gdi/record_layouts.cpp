// The records the OS passes in memory and in files keep the OS's sizes on a 64-bit build:
// DIB headers are read from files byte for byte, and callers allocate them with the OS's sizes.
#include "host_gdi.h"

#include <cstddef>

static_assert(sizeof(BITMAPINFOHEADER) == 40, "BITMAPINFOHEADER is 40 bytes");
static_assert(sizeof(BITMAPFILEHEADER) == 14, "BITMAPFILEHEADER is packed: 14 bytes");
static_assert(offsetof(BITMAPFILEHEADER, bfOffBits) == 10, "bfOffBits at byte 10");
static_assert(sizeof(BITMAPCOREHEADER) == 12, "BITMAPCOREHEADER is 12 bytes");
static_assert(sizeof(RGBQUAD) == 4, "RGBQUAD is 4 bytes");
static_assert(sizeof(BITMAPINFO) == 44, "BITMAPINFO is the header and one RGBQUAD");
static_assert(offsetof(BITMAPINFO, bmiColors) == 40, "the colour table follows the header");
static_assert(sizeof(PALETTEENTRY) == 4, "PALETTEENTRY is 4 bytes");
static_assert(sizeof(LOGPALETTE) == 8, "LOGPALETTE is 2 WORDs and one entry");
static_assert(sizeof(BITMAP) == 24 + sizeof(void *), "BITMAP is 24 bytes and the bits pointer");
static_assert(offsetof(BITMAP, bmBits) == 24, "bmBits follows the planes and bit count");
static_assert(sizeof(LOGPEN) == 16, "LOGPEN is style, a POINT and a COLORREF");
static_assert(sizeof(LOGBRUSH) == 8 + sizeof(ULONG_PTR), "LOGBRUSH ends with a pointer-sized hatch");
static_assert(offsetof(LOGBRUSH, lbHatch) == 8, "lbHatch after style and colour");
static_assert(sizeof(LOGFONTA) == 60, "LOGFONTA is 28 bytes and a 32-byte face name");
static_assert(offsetof(LOGFONTA, lfFaceName) == 28, "the face name follows the byte fields");
static_assert(sizeof(TEXTMETRICA) == 56, "TEXTMETRICA is 11 LONGs and 9 BYTEs, padded to 4");
// hdc, fErase, rcPaint, fRestore, fIncUpdate and 32 reserved bytes: 68, padded to the pointer.
static_assert(sizeof(PAINTSTRUCT) == (sizeof(HDC) == 8 ? 72 : 64), "PAINTSTRUCT is 72 bytes on 64-bit");
static_assert(offsetof(PAINTSTRUCT, rcPaint) == sizeof(HDC) + 4, "rcPaint follows fErase");
