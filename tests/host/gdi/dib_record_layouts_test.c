/* The records a C program shares with the host have the host's sizes when a C compiler lays them
 * out too (the host checks the same sizes in C++). Compiling this file is the test. */
#include <windows.h>

#include <stddef.h>

#define LAYOUT(condition, what) typedef char layout_##what[(condition) ? 1 : -1]

LAYOUT(sizeof(BITMAPINFOHEADER) == 40, bitmap_info_header);
LAYOUT(sizeof(BITMAPFILEHEADER) == 14, bitmap_file_header);
LAYOUT(offsetof(BITMAPFILEHEADER, bfOffBits) == 10, bitmap_file_header_offset);
LAYOUT(sizeof(RGBQUAD) == 4, rgb_quad);
LAYOUT(sizeof(BITMAPINFO) == 44, bitmap_info);
LAYOUT(sizeof(PALETTEENTRY) == 4, palette_entry);
LAYOUT(sizeof(LOGPALETTE) == 8, log_palette);
LAYOUT(sizeof(BITMAP) == 24 + sizeof(void *), bitmap);
LAYOUT(sizeof(LOGPEN) == 16, log_pen);
LAYOUT(sizeof(LOGBRUSH) == 8 + sizeof(ULONG_PTR), log_brush);
LAYOUT(sizeof(LOGFONTA) == 60, log_font);
LAYOUT(sizeof(TEXTMETRICA) == 56, text_metric);
LAYOUT(sizeof(PAINTSTRUCT) == (sizeof(HDC) == 8 ? 72 : 64), paint_struct);
