/* host_gdi.h — the GDI area of the host: device contexts, pens, brushes, fonts, bitmaps and
 * palettes, aliased drawing with the OS's pixel rules, text, and bitmap transfer.
 *
 * Index
 *   records         LOGPEN, LOGBRUSH, LOGFONTA, TEXTMETRICA, BITMAP, BITMAPINFOHEADER, RGBQUAD,
 *                   BITMAPINFO, BITMAPFILEHEADER, LOGPALETTE, PAINTSTRUCT
 *   device contexts GetDC, GetWindowDC, ReleaseDC, BeginPaint, EndPaint, CreateCompatibleDC, DeleteDC, SaveDC …
 *   objects         GetStockObject, SelectObject, DeleteObject, GetObjectA, Create* for each kind
 *   state           colours, background mode, mix mode (ROP2), fill mode, text alignment, position
 *   drawing         LineTo … Polygon, Rectangle, Ellipse, Arc, Pie, Chord, FillRect, SetPixel
 *   text            TextOutA, DrawTextA, GetTextMetricsA, GetTextExtentPoint32A
 *   transfer        BitBlt, StretchBlt, SetDIBitsToDevice, StretchDIBits, GetDIBits, CreateDIBitmap
 *
 * Pictures are true colour: a window DC draws on the window's 32-bit surface, a memory DC on
 * its selected bitmap. Palettes matter only where paletted DIBs are transferred. A DC is used
 * by one thread at a time. Text is Windows-1252.
 */
#ifndef DZHOST_GDI_H
#define DZHOST_GDI_H

#include "host_types.h"

DZHOST_EXTERN_C_BEGIN

/* ---- records --------------------------------------------------------------------------------- */
#pragma pack(push, 1)
typedef struct tagBITMAPFILEHEADER {
    WORD bfType; /* "BM" */
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
} BITMAPFILEHEADER, *LPBITMAPFILEHEADER, *PBITMAPFILEHEADER;
#pragma pack(pop)

typedef struct tagBITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight; /* positive: rows bottom-up; negative: top-down */
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
} BITMAPINFOHEADER, *LPBITMAPINFOHEADER, *PBITMAPINFOHEADER;

typedef struct tagBITMAPCOREHEADER {
    DWORD bcSize;
    WORD bcWidth;
    WORD bcHeight;
    WORD bcPlanes;
    WORD bcBitCount;
} BITMAPCOREHEADER, *LPBITMAPCOREHEADER;

typedef struct tagRGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
} RGBQUAD, *LPRGBQUAD;

typedef struct tagBITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
} BITMAPINFO, *LPBITMAPINFO, *PBITMAPINFO;

#define BI_RGB 0L
#define BI_RLE8 1L
#define BI_RLE4 2L
#define BI_BITFIELDS 3L
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1
#define CBM_INIT 0x04L

typedef struct tagBITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
} BITMAP, *PBITMAP, *LPBITMAP;

typedef struct tagPALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
} PALETTEENTRY, *PPALETTEENTRY, *LPPALETTEENTRY;

typedef struct tagLOGPALETTE {
    WORD palVersion; /* 0x300 */
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
} LOGPALETTE, *PLOGPALETTE, *LPLOGPALETTE;

typedef struct tagLOGPEN {
    UINT lopnStyle;
    POINT lopnWidth; /* x is the width */
    COLORREF lopnColor;
} LOGPEN, *PLOGPEN, *LPLOGPEN;

typedef struct tagLOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;
} LOGBRUSH, *PLOGBRUSH, *LPLOGBRUSH;

#define LF_FACESIZE 32
typedef struct tagLOGFONTA {
    LONG lfHeight; /* < 0: character height; > 0: cell height; 0: the default */
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    CHAR lfFaceName[LF_FACESIZE];
} LOGFONTA, *PLOGFONTA, *LPLOGFONTA;

typedef struct tagTEXTMETRICA {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRICA, *PTEXTMETRICA, *LPTEXTMETRICA;

typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT, *PPAINTSTRUCT, *LPPAINTSTRUCT;

/* ---- device contexts ------------------------------------------------------------------------- */
/* A window's DC draws on its client area. For a CS_OWNDC class it is the same DC every time and
 * keeps its selections and modes; otherwise each GetDC gives a fresh DC that ReleaseDC ends.
 * GetDC(NULL) is the screen. */
DZHOST_API HDC GetDC(HWND window);
/* The DC of the whole window, its menu bar included; (0, 0) is the window's corner. */
DZHOST_API HDC GetWindowDC(HWND window);
DZHOST_API int ReleaseDC(HWND window, HDC dc);
/* Validates the update region (sending WM_ERASEBKGND first when the erase flag is set). */
DZHOST_API HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
DZHOST_API BOOL EndPaint(HWND window, const PAINTSTRUCT *paint);
DZHOST_API HWND WindowFromDC(HDC dc);
DZHOST_API HDC CreateCompatibleDC(HDC dc); /* a memory DC with a 1 × 1 monochrome bitmap */
DZHOST_API BOOL DeleteDC(HDC dc);
DZHOST_API int SaveDC(HDC dc);                  /* the level saved, 0 on failure */
DZHOST_API BOOL RestoreDC(HDC dc, int savedDC); /* a level, or -1 for the last one */

#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMCOLORS 24
#define RASTERCAPS 38
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define RC_BITBLT 1
#define RC_PALETTE 0x0100
#define RC_DI_BITMAP 0x0080
#define RC_STRETCHBLT 0x0800
#define RC_STRETCHDIB 0x2000
DZHOST_API int GetDeviceCaps(HDC dc, int index);

/* ---- objects --------------------------------------------------------------------------------- */
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17

#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_MEMDC 10

DZHOST_API HGDIOBJ GetStockObject(int index);
/* The object of the same kind selected before; null on failure. A bitmap can be selected into
 * one memory DC at a time. A palette is selected with SelectPalette. */
DZHOST_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
/* Stock objects stay. A pen, brush or font still selected into a DC is released once the DC lets
 * go of it; a bitmap still selected into a memory DC is not deleted (FALSE). */
DZHOST_API BOOL DeleteObject(HGDIOBJ object);
DZHOST_API int GetObjectA(HGDIOBJ object, int bufferSize, LPVOID buffer); /* bytes written */
DZHOST_API DWORD GetObjectType(HGDIOBJ object);
DZHOST_API HGDIOBJ GetCurrentObject(HDC dc, UINT type);

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_STYLE_MASK 0x0000000F
/* Pens wider than 1 draw solid whatever their style, with round ends and joins. */
DZHOST_API HPEN CreatePen(int style, int width, COLORREF color);
DZHOST_API HPEN CreatePenIndirect(const LOGPEN *pen);

#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5
DZHOST_API HBRUSH CreateSolidBrush(COLORREF color);
DZHOST_API HBRUSH CreateHatchBrush(int hatch, COLORREF color);
DZHOST_API HBRUSH CreateBrushIndirect(const LOGBRUSH *brush);

#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define OUT_DEFAULT_PRECIS 0
#define OUT_TT_PRECIS 4
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
/* The face is matched through the system's fonts ("Arial" gives an Arial-metric face). */
DZHOST_API HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                             DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outputPrecision,
                             DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName);
DZHOST_API HFONT CreateFontIndirectA(const LOGFONTA *font);

/* Bitmaps made here are in the screen's format (32 bits a pixel) unless monochrome. */
DZHOST_API HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
DZHOST_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void *bits);
DZHOST_API HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER *header, DWORD init, const void *bits,
                                  const BITMAPINFO *info, UINT usage);

DZHOST_API HPALETTE CreatePalette(const LOGPALETTE *palette);
DZHOST_API HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground); /* the previous one */
DZHOST_API UINT RealizePalette(HDC dc);
DZHOST_API UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, LPPALETTEENTRY entries);

/* ---- state ----------------------------------------------------------------------------------- */
#define CLR_INVALID 0xFFFFFFFFu
#define TRANSPARENT 1
#define OPAQUE 2
#define ALTERNATE 1
#define WINDING 2
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define STRETCH_DELETESCANS COLORONCOLOR

#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24

DZHOST_API COLORREF SetTextColor(HDC dc, COLORREF color); /* each setter returns the previous value */
DZHOST_API COLORREF GetTextColor(HDC dc);
DZHOST_API COLORREF SetBkColor(HDC dc, COLORREF color);
DZHOST_API COLORREF GetBkColor(HDC dc);
DZHOST_API int SetBkMode(HDC dc, int mode);
DZHOST_API int GetBkMode(HDC dc);
DZHOST_API int SetROP2(HDC dc, int mode);
DZHOST_API int GetROP2(HDC dc);
DZHOST_API int SetPolyFillMode(HDC dc, int mode);
DZHOST_API int GetPolyFillMode(HDC dc);
DZHOST_API int SetStretchBltMode(HDC dc, int mode);
DZHOST_API int GetStretchBltMode(HDC dc);
DZHOST_API UINT SetTextAlign(HDC dc, UINT align);
DZHOST_API UINT GetTextAlign(HDC dc);
DZHOST_API BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
DZHOST_API BOOL GetCurrentPositionEx(HDC dc, LPPOINT position);

/* ---- drawing (aliased; right and bottom edges of rectangles are outside) --------------------- */
DZHOST_API BOOL LineTo(HDC dc, int x, int y); /* the end point is not drawn */
DZHOST_API BOOL Polyline(HDC dc, const POINT *points, int count);
DZHOST_API BOOL PolylineTo(HDC dc, const POINT *points, DWORD count);
DZHOST_API BOOL PolyBezier(HDC dc, const POINT *points, DWORD count);   /* 3k + 1 points */
DZHOST_API BOOL PolyBezierTo(HDC dc, const POINT *points, DWORD count); /* 3k points */
DZHOST_API BOOL Polygon(HDC dc, const POINT *points, int count);
DZHOST_API BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
DZHOST_API BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
/* Counter-clockwise from the radial through (xStart, yStart) to the one through (xEnd, yEnd);
 * equal radials draw the whole ellipse. */
DZHOST_API BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
DZHOST_API BOOL Pie(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
DZHOST_API BOOL Chord(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
DZHOST_API int FillRect(HDC dc, const RECT *rect, HBRUSH brush); /* brush may be (HBRUSH)(COLOR_* + 1) */
DZHOST_API int FrameRect(HDC dc, const RECT *rect, HBRUSH brush);
DZHOST_API COLORREF SetPixel(HDC dc, int x, int y, COLORREF color); /* the colour set, or -1 */
DZHOST_API COLORREF GetPixel(HDC dc, int x, int y);                 /* CLR_INVALID outside */

/* ---- text ------------------------------------------------------------------------------------ */
#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_TABSTOP 0x00000080
#define DT_NOCLIP 0x00000100
#define DT_EXTERNALLEADING 0x00000200
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800

DZHOST_API BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
/* The height of the text drawn (or measured with DT_CALCRECT, which also sets rect). */
DZHOST_API int DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);
DZHOST_API BOOL GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics);
DZHOST_API BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size);
DZHOST_API int GetTextFaceA(HDC dc, int bufferSize, LPSTR faceName);

/* ---- transfer -------------------------------------------------------------------------------- */
#define SRCCOPY 0x00CC0020u
#define SRCPAINT 0x00EE0086u
#define SRCAND 0x008800C6u
#define SRCINVERT 0x00660046u
#define SRCERASE 0x00440328u
#define NOTSRCCOPY 0x00330008u
#define NOTSRCERASE 0x001100A6u
#define MERGECOPY 0x00C000CAu
#define MERGEPAINT 0x00BB0226u
#define PATCOPY 0x00F00021u
#define PATPAINT 0x00FB0A09u
#define PATINVERT 0x005A0049u
#define DSTINVERT 0x00550009u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u

/* Any ternary raster operation; the source may be null when the operation does not use it. */
DZHOST_API BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int xSource,
                       int ySource, DWORD rop);
DZHOST_API BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int xSource,
                           int ySource, int sourceWidth, int sourceHeight, DWORD rop);
/* DIBs of 1, 4, 8, 16, 24 and 32 bits, BI_RGB or BI_BITFIELDS, and BI_RLE8 / BI_RLE4 for
 * drawing; bottom-up or top-down. Malformed RLE data never draws outside the bitmap. */
DZHOST_API int SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height, int xSource, int ySource,
                                 UINT startScan, UINT scanLines, const void *bits, const BITMAPINFO *info,
                                 UINT usage);
DZHOST_API int StretchDIBits(HDC dc, int x, int y, int width, int height, int xSource, int ySource,
                             int sourceWidth, int sourceHeight, const void *bits, const BITMAPINFO *info,
                             UINT usage, DWORD rop);
/* With null bits only the header (and biSizeImage) is filled in; otherwise the rows in the
 * header's format, colour tables from the DC's palette for 8 bits and fewer. */
DZHOST_API int GetDIBits(HDC dc, HBITMAP bitmap, UINT startScan, UINT scanLines, LPVOID bits, LPBITMAPINFO info,
                         UINT usage);

DZHOST_EXTERN_C_END

#endif /* DZHOST_GDI_H */
