/* Dizivava.h — the public interface of the Dizivava scene-graph library.
 *
 * An application builds 2D and 3D pictures as a scene graph: node functions (sn…) create nodes
 * in the current scene at its insertion point, scene functions (sm…) manage the scene, event
 * handlers (se…) take the application's window messages in the embedded mode, the sw… calls
 * drive the library's own windows in the window mode, and the dib… calls work on
 * device-independent bitmaps held in global memory blocks.
 *
 * Link with -lRuzizuzi20d (or with -lRoverora20r, the build with argument checks); the host
 * layer comes in through pkg-config (`pkg-config --cflags --libs dizivava`).
 *
 * Sections:
 *   1. handle types and records    4. scene management (sm)    7. library-owned windows (sw)
 *   2. mode values and capability  5. node creation (sn)       8. bitmap utilities (dib)
 *   3. event handlers (se)         6. 3D and 2D helpers
 *
 * Nodes and scenes are opaque handles: the library owns them, the application only passes them
 * back. Every function has C linkage.
 */
#ifndef DIZIVAVA_H
#define DIZIVAVA_H

#include <windows.h>
#include <GL/gl.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DZ_EXPORT DZHOST_API

/* ---- 1. handle types and records -------------------------------------------------------------- */

typedef struct cNode cNode;   /* a node of a scene (3D or 2D); owned by the list that holds it */
typedef struct cScene cScene; /* one scene bound to one window */
typedef struct cWind cWind;   /* a window of the library's window thread */

/* Points, directions, axes, translations and scale factors, passed by value. */
typedef struct Vec3 {
    float x, y, z;
} Vec3;

/* The record smCreateFontEXT returns; it belongs to the application (free it with free()). 6156 bytes. */
typedef struct FontEXTInfo {
    GLuint listBase;                     /* first of the font's 256 display lists (code c: listBase + c) */
    float extrusion;                     /* glyph depth; the glyph height is 1 */
    int format;                          /* 0 glyphs of lines, 1 glyphs of polygons */
    GLYPHMETRICSFLOAT glyphMetrics[256]; /* per character code 0 … 255 */
} FontEXTInfo;

/* A viewpoint for smViewpointAdd. 136 bytes:
 * name 0, position 100, axis 112, angle 124, viewAngle 128. */
typedef struct ViewpointDescription {
    char name[100]; /* zero-terminated */
    float position[3];
    float axis[3];    /* rotation axis of the camera orientation */
    float angle;      /* rotation angle, degrees */
    double viewAngle; /* vertical field of view, degrees */
} ViewpointDescription;

/* The snapshot swWaitForEvent fills. `scene` and `picked` are pointer-sized, so on 64-bit the
 * record is 96 bytes: scene 0, position 8, axis 20, angle 32, direction 36, up 48, x 60, y 64,
 * button 68, hits 72, picked 80, character 88, key 92 (on 32-bit: 84 bytes, picked 72 …). */
typedef struct EventRecord {
    cScene *scene;        /* the scene in which the event happened */
    float position[3];    /* eye position at the last render */
    float axis[3];        /* rotation axis at the last rotate-mode render */
    float angle;          /* rotation angle at the last rotate-mode render, degrees */
    float direction[3];   /* view direction at the last fly or walk render */
    float up[3];          /* view up at the last fly or walk render */
    int x;                /* mouse x of a button or move event, client pixels */
    int y;                /* mouse y */
    unsigned char button; /* 1 left, 2 middle, 3 right */
    int hits;             /* hit records of the selection render; 0 when none was made */
    cNode *picked;        /* the node picked by the selection render, null when none */
    char character;       /* the character of a key event; 0 for a key without one */
    unsigned int key;     /* virtual-key code of the last key press recorded */
} EventRecord;

/* The layouts above, checked by the compiler (a negative array size fails to compile). The
 * 32-bit offsets of EventRecord are those of the record on the original platform. */
#define DZ_LAYOUT(condition, what) typedef char dz_layout_##what[(condition) ? 1 : -1]
DZ_LAYOUT(sizeof(Vec3) == 12, vec3);
DZ_LAYOUT(sizeof(GLYPHMETRICSFLOAT) == 24, glyph_metrics);
DZ_LAYOUT(sizeof(FontEXTInfo) == 6156, font_ext_info);
DZ_LAYOUT(offsetof(FontEXTInfo, glyphMetrics) == 12, font_ext_info_metrics);
DZ_LAYOUT(sizeof(ViewpointDescription) == 136, viewpoint_description);
DZ_LAYOUT(offsetof(ViewpointDescription, position) == 100, viewpoint_position);
DZ_LAYOUT(offsetof(ViewpointDescription, axis) == 112, viewpoint_axis);
DZ_LAYOUT(offsetof(ViewpointDescription, angle) == 124, viewpoint_angle);
DZ_LAYOUT(offsetof(ViewpointDescription, viewAngle) == 128, viewpoint_view_angle);
DZ_LAYOUT(sizeof(EventRecord) == (sizeof(void *) == 8 ? 96 : 84), event_record);
DZ_LAYOUT(offsetof(EventRecord, position) == sizeof(void *), event_position);
DZ_LAYOUT(offsetof(EventRecord, button) == (sizeof(void *) == 8 ? 68 : 64), event_button);
DZ_LAYOUT(offsetof(EventRecord, hits) == (sizeof(void *) == 8 ? 72 : 68), event_hits);
DZ_LAYOUT(offsetof(EventRecord, picked) == (sizeof(void *) == 8 ? 80 : 72), event_picked);
DZ_LAYOUT(offsetof(EventRecord, character) == (sizeof(void *) == 8 ? 88 : 76), event_character);
DZ_LAYOUT(offsetof(EventRecord, key) == (sizeof(void *) == 8 ? 92 : 80), event_key);
#undef DZ_LAYOUT

/* ---- 2. mode values and capability codes ------------------------------------------------------ */

/* Shade modes (smShadeMode). */
#define VX_SMOOTH 100000
#define VX_FLAT 100001
#define VX_NONE 100002
/* Draw modes (smDrawMode); also quadric draw styles. */
#define VX_POINT 100010
#define VX_LINE 100011
#define VX_FILL 100012
/* Orientation of quadrics and boxes. */
#define VX_OUTSIDE 100020
#define VX_INSIDE 100021
/* Action modes (smActionMode). */
#define VX_ROTATE 0
#define VX_FLY 1
#define VX_WALK 2
/* Projection modes (smProjectionMode). */
#define VX_PERSPECTIVE 0
#define VX_ORTHOGONAL 1
/* Capability codes of snEnable and snDisable. */
#define VX_LIGHTING 1
#define VX_CULLFACE 2
#define VX_DEPTHTEST 3
#define VX_COLORMATERIAL 4
#define VX_SELECTION 5
#define VX_ANIMATION 6
#define VX_MOUSENAV 7
#define VX_KEYNAV 8
#define VX_POPUPMENU 9
/* Outline font formats (smCreateFontEXT). */
#define VX_FONT_LINES 0
#define VX_FONT_POLYGONS 1

/* ---- 3. event handlers (embedded mode) --------------------------------------------------------- */

DZ_EXPORT cScene *seOnCreate(HWND hWnd, const char *scenename); /* new scene on the window, or null */
DZ_EXPORT int seOnDestroy(HWND hWnd);                           /* destroys the scene, posts WM_QUIT */
DZ_EXPORT int seOnPaint(HWND hWnd);                             /* renders the window's scene */
DZ_EXPORT int seOnEraseBkgnd(HWND hWnd);                        /* renders; 1 */
DZ_EXPORT int seOnSize(HWND hWnd);                              /* new viewport and projection */
DZ_EXPORT int seOnMove(HWND hWnd);                              /* refreshes the window rectangle */
DZ_EXPORT int seOnKeyDown(HWND hWnd, WPARAM wParam, LPARAM lParam);
DZ_EXPORT int seOnKeyUp(HWND hWnd, WPARAM wParam, LPARAM lParam);
DZ_EXPORT int seOnChar(HWND hWnd, WPARAM wParam, LPARAM lParam);
DZ_EXPORT int seOnLButtonDown(HWND hWnd, WPARAM wParam, LPARAM lParam);
DZ_EXPORT int seOnLButtonUp(HWND hWnd, WPARAM wParam, LPARAM lParam);
DZ_EXPORT int seOnMButtonDown(HWND hWnd, WPARAM wParam, LPARAM lParam);
DZ_EXPORT int seOnRButtonDown(HWND hWnd, WPARAM wParam, LPARAM lParam); /* opens the scene menu */
DZ_EXPORT int seOnMouseMove(HWND hWnd, WPARAM wParam, LPARAM lParam);
DZ_EXPORT int seOnCommand(HWND hWnd, WPARAM wParam, LPARAM lParam); /* scene menu commands */

/* ---- 4. scene management ------------------------------------------------------------------------ */

DZ_EXPORT void smCurrentScene(cScene *scene); /* the scene every sm and sn call acts on */
DZ_EXPORT HDC smGetHDC(cScene *scene);
DZ_EXPORT HWND smGetHWND(cScene *scene);
DZ_EXPORT HGLRC smGetHGLRC(cScene *scene);

DZ_EXPORT int smAddNode(cNode *NodeToAdd);                         /* into the current 3D group; 1 */
DZ_EXPORT int smAddNode2D(cNode *NodeToAdd);                       /* into the 2D list; 1 */
DZ_EXPORT int smInsertAfter(cNode *NodeBefore, BOOL InsertMode);   /* moves the 3D cursor; 1 */
DZ_EXPORT int smInsertAfter2D(cNode *NodeBefore, BOOL InsertMode); /* moves the 2D cursor; 1 */
DZ_EXPORT cNode *smDelNode(cNode *NodeToDelete);   /* deletes it; the node that followed, or null */
DZ_EXPORT cNode *smDelNode2D(cNode *NodeToDelete); /* the same in the 2D list */
DZ_EXPORT int smClearScene(void);                  /* empties the current 3D group; 1 */
DZ_EXPORT int smClearScene2D(void);                /* empties the 2D list; 1 */
DZ_EXPORT cNode *smGroupEnd(void);                 /* closes the current group; the new current one */
DZ_EXPORT int smUseDisplayList(void);              /* compiles the current 3D group; 0 */

DZ_EXPORT int smRefreshScene(cScene *SceneToRefresh); /* renders; 0 */
DZ_EXPORT int smDrawMode(int mode);                   /* VX_POINT, VX_LINE, VX_FILL; 1 */
DZ_EXPORT int smShadeMode(int mode);                  /* VX_SMOOTH, VX_FLAT, VX_NONE; 1 */
DZ_EXPORT int smProjectionMode(int mode, double angle, double clipnear, double clipfar); /* 1 */
DZ_EXPORT int smBackground(float red, float green, float blue);                          /* 1 */
DZ_EXPORT GLuint smCreateFontBMP(HFONT font); /* first display list of the bitmap font */
/* The record of a new outline font (VX_FONT_LINES or VX_FONT_POLYGONS), or null when it cannot be
 * allocated; the application frees it with free(). */
DZ_EXPORT FontEXTInfo *smCreateFontEXT(HFONT font, float extrusion, int format);
DZ_EXPORT HGLOBAL smDIBfromScene(void); /* 24-bit bitmap of the picture, or null */

DZ_EXPORT int smActionMode(int mode); /* VX_ROTATE, VX_FLY, VX_WALK; 1 */
DZ_EXPORT int smTranslation(float x, float y, float z);
DZ_EXPORT int smRotation(float angle, float x, float y, float z); /* degrees about the axis */
DZ_EXPORT int smLookAt(float eyeX, float eyeY, float eyeZ, float dirX, float dirY, float dirZ, float upX,
                       float upY, float upZ);
DZ_EXPORT int smResetPos(void);
DZ_EXPORT int smStopMotion(void);

DZ_EXPORT int smViewpointAdd(const char *name, const ViewpointDescription *description); /* 1, or 0 */
DZ_EXPORT int smViewpointDel(const char *name);                                          /* 1, or 0 */
DZ_EXPORT int smViewpointSet(const char *name);                                          /* 1, or 0 */

DZ_EXPORT int smLightDialog(cScene *SceneWindow); /* opens the light dialog; 1 */
DZ_EXPORT int smViewDialog(cScene *SceneWindow);  /* opens the view dialog; 1 */
DZ_EXPORT void smOpenDocu(const char *file);      /* opens a documentation page */
DZ_EXPORT void smRelToPos2D(BOOL on);             /* 2D coordinates relative to the pen position */

/* ---- 5. node creation ----------------------------------------------------------------------------
 * Node null: a new node at the insertion point. Node of the same class: changed in place. A node
 * of another class: null, nothing changes. */

DZ_EXPORT cNode *snGroup(void); /* opens a group in the current one and makes it current */

DZ_EXPORT cNode *snPoint(cNode *Node, Vec3 position, const float *color); /* color: R, G, B or null */
DZ_EXPORT cNode *snLine(cNode *Node, Vec3 p1, Vec3 p2);
DZ_EXPORT cNode *snTriangle(cNode *Node, Vec3 p1, Vec3 p2, Vec3 p3);
DZ_EXPORT cNode *snTetragon(cNode *Node, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4);
DZ_EXPORT cNode *snBox(cNode *Node, Vec3 corner, Vec3 opposite, int orientation);
DZ_EXPORT cNode *snPrimitive(cNode *Node, int mode, const Vec3 *vects, int count);

DZ_EXPORT cNode *snSphere(cNode *Node, float radius, int slices, int stacks, int drawStyle, int normals,
                          int orientation);
DZ_EXPORT cNode *snCylinder(cNode *Node, float height, float baseRadius, float topRadius, BOOL bottomCap,
                            BOOL topCap, int slices, int stacks, int drawStyle, int normals, int orientation);
DZ_EXPORT cNode *snDisk(cNode *Node, float innerRadius, float outerRadius, int slices, int loops,
                        float startAngle, float sweepAngle, int drawStyle, int normals, int orientation);
DZ_EXPORT cNode *snAxis(cNode *Node, float xLength, float yLength, float zLength, float arrowLength,
                        float arrowRadius, float letterSize);

DZ_EXPORT cNode *snIndexedFaceSet(cNode *Node, const Vec3 *Coord, int nCoord, const int *CoordIndex,
                                  int nCoordIndex, float CreaseAngle, BOOL Solid, BOOL ColorPerVertex,
                                  const float *Color, int nColor, const int *ColorIndex, int nColorIndex,
                                  BOOL NormalPerVertex, const Vec3 *Normal, int nNormal,
                                  const int *NormalIndex, int nNormalIndex);
DZ_EXPORT cNode *snElevationGrid(cNode *Node, int xDimension, int zDimension, float xSpacing, float zSpacing,
                                 const float *Height, float CreaseAngle, BOOL Solid, BOOL ColorPerVertex,
                                 const float *Color, BOOL NormalPerVertex, const Vec3 *Normal);

DZ_EXPORT cNode *snTextBMP(cNode *Node, const char *text, int listBase);
DZ_EXPORT cNode *snTextEXT(cNode *Node, const char *text, const FontEXTInfo *font, float width, float height);
DZ_EXPORT cNode *snBitmap(cNode *Node, HGLOBAL hDIB, float zoom, int reserved, GLenum format, GLenum type);

DZ_EXPORT cNode *snColor(cNode *Node, const float *color); /* R, G, B */
DZ_EXPORT cNode *snColorRGB(cNode *Node, float red, float green, float blue);
DZ_EXPORT cNode *snEnable(cNode *Node, int code);  /* VX_LIGHTING … VX_POPUPMENU */
DZ_EXPORT cNode *snDisable(cNode *Node, int code); /* VX_LIGHTING … VX_POPUPMENU */
DZ_EXPORT cNode *snTranslate(cNode *Node, Vec3 translation);
DZ_EXPORT cNode *snRotate(cNode *Node, float angle, Vec3 axis, float step); /* degrees */
DZ_EXPORT cNode *snScale(cNode *Node, Vec3 factors);
DZ_EXPORT cNode *snPushMatrix(void);
DZ_EXPORT cNode *snPopMatrix(void);
DZ_EXPORT cNode *snUse(cNode *ParentNode); /* draws ParentNode again; does not own it */

DZ_EXPORT cNode *snPen2D(cNode *Node, HPEN pen);
DZ_EXPORT cNode *snBrush2D(cNode *Node, HBRUSH brush);
DZ_EXPORT cNode *snFont2D(cNode *Node, HFONT font);
DZ_EXPORT cNode *snBackColor2D(cNode *Node, float red, float green, float blue);
DZ_EXPORT cNode *snBackMode2D(cNode *Node, int mode); /* TRANSPARENT 1, OPAQUE 2 */
DZ_EXPORT cNode *snForeMix2D(cNode *Node, int mode);  /* an R2_ code */
DZ_EXPORT cNode *snMoveTo2D(cNode *Node, int x, int y);
DZ_EXPORT cNode *snLineTo2D(cNode *Node, int x, int y);
DZ_EXPORT cNode *snLine2D(cNode *Node, int x1, int y1, int x2, int y2);
DZ_EXPORT cNode *snRectangle2D(cNode *Node, int x1, int y1, int x2, int y2);
DZ_EXPORT cNode *snCircle2D(cNode *Node, int x, int y, int r, float startAngle, float sweepAngle);
DZ_EXPORT cNode *snArc2D(cNode *Node, int left, int top, int right, int bottom, int xStart, int yStart,
                         int xEnd, int yEnd);
DZ_EXPORT cNode *snPie2D(cNode *Node, int left, int top, int right, int bottom, int xStart, int yStart,
                         int xEnd, int yEnd);
DZ_EXPORT cNode *snPixel2D(cNode *Node, int x, int y);
DZ_EXPORT cNode *snPolyLine2D(cNode *Node, const POINT *points, int n, BOOL fromCurrentPos);
DZ_EXPORT cNode *snPolyBezier2D(cNode *Node, const POINT *points, int n, BOOL fromCurrentPos);
DZ_EXPORT cNode *snPolygon2D(cNode *Node, const POINT *points, int n, int fillMode); /* ALTERNATE, WINDING */
DZ_EXPORT cNode *snText2D(cNode *Node, const char *str, int x, int y);
DZ_EXPORT cNode *snTextBlock2D(cNode *Node, const char *str, int left, int top, int right, int bottom,
                               UINT format); /* DrawText flags */
DZ_EXPORT cNode *snBitmap2D(cNode *Node, HGLOBAL hDIB, int x, int y, int width, int height, BOOL fitToWindow);

/* ---- 6. 3D and 2D helpers (direct, on the caller's thread) -------------------------------------- */

DZ_EXPORT void smLightDirection(int LightNo, BOOL on, BOOL worldPos, const float *direction);
DZ_EXPORT void smLightColor(int LightNo, const float *ambient, const float *diffuse, const float *specular);
DZ_EXPORT void smLightSpot(int LightNo, const float *direction, float cutoff, float exponent);
DZ_EXPORT void smNormalize(float *vector);          /* replaces the vector by its unit vector */
DZ_EXPORT unsigned int randstd(unsigned int limit); /* next pseudo-random value, 0 … limit − 1 */
DZ_EXPORT void srandstd(unsigned int seed);         /* restarts the sequence */

DZ_EXPORT HPEN smCreatePen2D(float red, float green, float blue, int width, int style);
DZ_EXPORT HBRUSH smCreateBrush2D(float red, float green, float blue, UINT style, int hatch);
DZ_EXPORT HFONT smCreateFont2D(const char *font, int height, int weight, BOOL italic, BOOL underline);
DZ_EXPORT BOOL smDelGDIObj(HGDIOBJ object);

/* ---- 7. library-owned windows (window mode) ------------------------------------------------------ */

DZ_EXPORT cWind *swCreateWind(const char *title, int width, int height, int left, int top, DWORD style);
DZ_EXPORT cScene *swCreateScene(cWind *window);
DZ_EXPORT void swShowWind(cWind *window);
DZ_EXPORT void swHideWind(cWind *window);
DZ_EXPORT void swSizeWind(cWind *window, int left, int top, int width, int height);
DZ_EXPORT void swDeleteWind(cWind *window);
DZ_EXPORT int swEventExists(UINT message); /* 0: any record */
DZ_EXPORT DWORD *swGetEvent(UINT message); /* message, wParam, lParam of the record taken, or null */
/* Waits for a key (mask 1; `key` 0 for any), a button (2) or a drag (4) in a scene window. */
DZ_EXPORT void swWaitForEvent(EventRecord *record, DWORD mask, DWORD key);
DZ_EXPORT void swResetConsole(const char *title, int left, int top, int columns, int rows, int bufferColumns,
                              int bufferRows);

/* ---- 8. bitmap utilities --------------------------------------------------------------------------
 * A bitmap handle (hDIB) is a movable global memory block: 40-byte header, colour table, optional
 * colour masks, bottom-up rows padded to 4 bytes. The caller frees handles with GlobalFree. */

DZ_EXPORT LONG dibGetWidth(HGLOBAL hDIB);
DZ_EXPORT LONG dibGetHeight(HGLOBAL hDIB);
DZ_EXPORT WORD dibGetBitPerPixel(HGLOBAL hDIB);
DZ_EXPORT LONG dibGetXPelsPerMeter(HGLOBAL hDIB);
DZ_EXPORT LONG dibGetYPelsPerMeter(HGLOBAL hDIB);
DZ_EXPORT BOOL dibSetXPelsPerMeter(HGLOBAL hDIB, LONG value);
DZ_EXPORT BOOL dibSetYPelsPerMeter(HGLOBAL hDIB, LONG value);
DZ_EXPORT DWORD dibGetColorsInPalette(const BITMAPINFOHEADER *header);
DZ_EXPORT BYTE *dibGetBits(BITMAPINFOHEADER *header);
DZ_EXPORT HPALETTE dibCreatePalette(HGLOBAL hDIB);
DZ_EXPORT BOOL dibDraw(HDC hdc, HGLOBAL hDIB, HPALETTE hPal, int x, int y);
DZ_EXPORT BOOL dibStretch(HDC hdc, HGLOBAL hDIB, HPALETTE hPal, int x, int y, int width, int height);
DZ_EXPORT BOOL dibDrawDDB(HDC hdc, HBITMAP hBitmap, HPALETTE hPal, int x, int y);
DZ_EXPORT BOOL dibStretchDDB(HDC hdc, HBITMAP hBitmap, HPALETTE hPal, int x, int y, int width, int height);
DZ_EXPORT BOOL dibWrite(const char *fileName, HGLOBAL hDIB);
DZ_EXPORT HBITMAP dibDIBToDDB(HGLOBAL hDIB, HPALETTE hPal);
DZ_EXPORT HGLOBAL dibDDBToDIB(HBITMAP hBitmap, HPALETTE hPal, WORD bitCount, DWORD compression);
DZ_EXPORT HGLOBAL dibCopy(HGLOBAL hDIB);
DZ_EXPORT HGLOBAL dibCrop(HGLOBAL hDIB, DWORD x, DWORD y, DWORD width, DWORD height);
DZ_EXPORT HGLOBAL dibSmallSize(HGLOBAL hDIB);

DZ_EXPORT HGLOBAL dib1To4(HGLOBAL hDIB);
DZ_EXPORT HGLOBAL dib4To8(HGLOBAL hDIB);
DZ_EXPORT HGLOBAL dib8To24(HGLOBAL hDIB);
DZ_EXPORT HGLOBAL dib16To24(HGLOBAL hDIB);
DZ_EXPORT HGLOBAL dib32To24(HGLOBAL hDIB);
DZ_EXPORT HGLOBAL dib1To24(HGLOBAL hDIB);
DZ_EXPORT HGLOBAL dib4To24(HGLOBAL hDIB);
DZ_EXPORT HGLOBAL dib24To1(HGLOBAL hDIB);
DZ_EXPORT HGLOBAL dib8To1(HGLOBAL hDIB);
DZ_EXPORT HGLOBAL dib4To1(HGLOBAL hDIB);
DZ_EXPORT HGLOBAL dib24To4(HGLOBAL hDIB);
DZ_EXPORT HGLOBAL dib8To4(HGLOBAL hDIB);
DZ_EXPORT HGLOBAL dib24To8(HGLOBAL hDIB, BOOL grey);
DZ_EXPORT HGLOBAL dibGray(HGLOBAL hDIB);
DZ_EXPORT HGLOBAL dibRLEtoDIB(HGLOBAL hDIB);
DZ_EXPORT HGLOBAL dibReduceColors(HGLOBAL hDIB, UINT uBPP, UINT flags);

/* GIF files. The codec keeps its state module-wide: one GIF call (read, test or write) at a time
 * in the process, never two on different threads at once. Its messages are German. The reader
 * refuses logical screens of more than 2^28 pixels; the writer bitmaps wider or higher than 65535. */
DZ_EXPORT HGLOBAL dibReadGIF(const char *fileName);
DZ_EXPORT BOOL dibIsGIFFile(const char *fileName);
DZ_EXPORT WORD dibGIFGetVersion(void);                                                       /* 0x0200 */
DZ_EXPORT BOOL dibWriteGIF(const char *fileName, HGLOBAL hDIB, int version, BOOL interlace); /* 87, 89 */

#ifdef __cplusplus
}
#endif

#endif /* DIZIVAVA_H */
