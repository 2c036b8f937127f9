/* host_wgl.h — OpenGL on windows: pixel formats, rendering contexts, SwapBuffers and font
 * display lists. OpenGL 1.1 and GLU themselves are the system's (Mesa): include <GL/gl.h>
 * and <GL/glu.h>.
 *
 * Every context renders off-screen. SwapBuffers copies the finished frame into the window's
 * picture, where GDI then draws over it and BitBlt / GetPixel read it; the display shows it.
 *
 * Selection mode: Mesa crashes when a display list that changes primitive type more than once
 * is replayed with glRenderMode(GL_SELECT). A pick frame draws its geometry directly instead of
 * calling such lists; the hits are the same.
 */
#ifndef DZHOST_WGL_H
#define DZHOST_WGL_H

#include "host_types.h"

DZHOST_EXTERN_C_BEGIN

typedef struct tagPIXELFORMATDESCRIPTOR {
    WORD nSize;    /* 40 */
    WORD nVersion; /* 1 */
    DWORD dwFlags;
    BYTE iPixelType;
    BYTE cColorBits;
    BYTE cRedBits;
    BYTE cRedShift;
    BYTE cGreenBits;
    BYTE cGreenShift;
    BYTE cBlueBits;
    BYTE cBlueShift;
    BYTE cAlphaBits;
    BYTE cAlphaShift;
    BYTE cAccumBits;
    BYTE cAccumRedBits;
    BYTE cAccumGreenBits;
    BYTE cAccumBlueBits;
    BYTE cAccumAlphaBits;
    BYTE cDepthBits;
    BYTE cStencilBits;
    BYTE cAuxBuffers;
    BYTE iLayerType;
    BYTE bReserved;
    DWORD dwLayerMask;
    DWORD dwVisibleMask;
    DWORD dwDamageMask;
} PIXELFORMATDESCRIPTOR, *PPIXELFORMATDESCRIPTOR, *LPPIXELFORMATDESCRIPTOR;

#define PFD_TYPE_RGBA 0
#define PFD_TYPE_COLORINDEX 1
#define PFD_MAIN_PLANE 0
#define PFD_DOUBLEBUFFER 0x00000001
#define PFD_STEREO 0x00000002
#define PFD_DRAW_TO_WINDOW 0x00000004
#define PFD_DRAW_TO_BITMAP 0x00000008
#define PFD_SUPPORT_GDI 0x00000010
#define PFD_SUPPORT_OPENGL 0x00000020
#define PFD_GENERIC_FORMAT 0x00000040

/* The 1-based index of the closest format for colour and depth requests of up to 32 bits
 * each; 0 for a request beyond that. */
DZHOST_API int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR *descriptor);
/* Once per window: a second call with another format fails. */
DZHOST_API BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR *descriptor);
DZHOST_API int GetPixelFormat(HDC dc);
/* The number of formats; fills the descriptor of `format` when given. */
DZHOST_API int DescribePixelFormat(HDC dc, int format, UINT bytes, LPPIXELFORMATDESCRIPTOR descriptor);

DZHOST_API HGLRC wglCreateContext(HDC dc);
DZHOST_API BOOL wglDeleteContext(HGLRC context);
/* Per thread; (NULL, NULL) releases the thread's context. */
DZHOST_API BOOL wglMakeCurrent(HDC dc, HGLRC context);
DZHOST_API HGLRC wglGetCurrentContext(void);
DZHOST_API HDC wglGetCurrentDC(void);
DZHOST_API BOOL SwapBuffers(HDC dc);

typedef struct _POINTFLOAT {
    FLOAT x;
    FLOAT y;
} POINTFLOAT, *PPOINTFLOAT;

typedef struct _GLYPHMETRICSFLOAT {
    FLOAT gmfBlackBoxX;
    FLOAT gmfBlackBoxY;
    POINTFLOAT gmfptGlyphOrigin;
    FLOAT gmfCellIncX;
    FLOAT gmfCellIncY;
} GLYPHMETRICSFLOAT, *PGLYPHMETRICSFLOAT, *LPGLYPHMETRICSFLOAT;

#define WGL_FONT_LINES 0
#define WGL_FONT_POLYGONS 1

/* One display list per character of the DC's font: a glBitmap of the glyph at the raster
 * position that advances it by the glyph's advance. */
DZHOST_API BOOL wglUseFontBitmapsA(HDC dc, DWORD first, DWORD count, DWORD listBase);
/* One display list per character in em units (glyph height 1, baseline at y = 0): filled faces
 * at z = 0 and z = -extrusion with side walls (WGL_FONT_POLYGONS) or outline loops
 * (WGL_FONT_LINES); each list ends by moving the origin by the advance. */
DZHOST_API BOOL wglUseFontOutlinesA(HDC dc, DWORD first, DWORD count, DWORD listBase, FLOAT deviation,
                                    FLOAT extrusion, int format, LPGLYPHMETRICSFLOAT metrics);

DZHOST_EXTERN_C_END

#endif /* DZHOST_WGL_H */
