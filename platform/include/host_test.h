/* host_test.h — what a display does, made callable: tests (and headless automation) inject
 * input, move windows, pump messages, read surface pixels and answer the questions that
 * message boxes and popup menus ask.
 *
 * Input injected here takes exactly the path a display's input takes: the key and button
 * state is updated, and the message is queued for the thread that owns the window.
 */
#ifndef DZHOST_TEST_H
#define DZHOST_TEST_H

#include "host_types.h"

DZHOST_EXTERN_C_BEGIN

/* ---- the display ----------------------------------------------------------------------------- */
/* "headless" or "x11": chosen at the first window from DZ_DISPLAY, else X11 when $DISPLAY opens,
 * else headless. */
DZHOST_API const char *dzhostDisplayName(void);

/* ---- input ----------------------------------------------------------------------------------- */
/* A mouse message (WM_MOUSEMOVE, WM_LBUTTONDOWN …) at client point (x, y) of `window`. The MK_*
 * flags in wParam come from the button and key state; a captured mouse goes to the capture window.
 * A point above the client area on a menu bar (y from -SM_CYMENU to -1) is on the bar: a press
 * there opens its menu. */
DZHOST_API BOOL dzhostInjectMouse(HWND window, UINT message, int x, int y);
/* A key going down (a repeat when it is already down) or up: WM_KEYDOWN / WM_KEYUP with the
 * virtual key and the key-flag word (repeat count 1, scan code, previous state, transition). */
DZHOST_API BOOL dzhostInjectKey(HWND window, UINT virtualKey, BOOL down);
/* Moves and sizes a top-level window as a user or window manager would (WM_MOVE, WM_SIZE). */
DZHOST_API BOOL dzhostInjectConfigure(HWND window, int x, int y, int width, int height);
/* Asks a window to close as a window manager would: WM_CLOSE is posted. */
DZHOST_API BOOL dzhostInjectClose(HWND window);

/* Runs the calling thread's messages (translating and dispatching, paints included) until none is
 * left or `limit` messages have run; returns how many ran. WM_QUIT stops it and stays queued. */
DZHOST_API int dzhostPumpMessages(int limit);

/* ---- surfaces -------------------------------------------------------------------------------- */
/* A top-level window's picture: 32-bit pixels 0x00RRGGBB, rows top-down, `width` pixels a row.
 * It is the whole window: with a menu bar, the client area starts SM_CYMENU rows down.
 * Valid until the window is resized or destroyed; null for other windows. */
DZHOST_API const uint32_t *dzhostSurfacePixels(HWND window, int *width, int *height);
/* One pixel as a COLORREF (0x00BBGGRR); CLR_INVALID outside the surface. */
DZHOST_API COLORREF dzhostSurfacePixel(HWND window, int x, int y);
#ifndef CLR_INVALID
#define CLR_INVALID 0xFFFFFFFFu
#endif
/* How often the window's picture has been handed to the display. */
DZHOST_API int dzhostPresentCount(HWND window);

/* ---- the responder --------------------------------------------------------------------------- */
/* Questions the host asks a person. A null member leaves that question to the display. */
struct tagOFNA; /* OPENFILENAMEA */
typedef struct DZHOSTRESPONDER {
    void *context;
    /* The button the person chose (IDOK, IDYES …). */
    int (*messageBox)(void *context, HWND owner, const char *text, const char *caption, UINT style);
    /* The command chosen from the popup `menu` shown at screen point (x, y); 0 dismisses it. */
    UINT (*popupMenu)(void *context, HMENU menu, UINT flags, int x, int y, HWND owner);
    /* Acts on a modal dialog once it has been initialised and shown, as a person would (set
     * texts, click buttons); the modal loop then runs until the dialog ends. Null presses Cancel.
     * The result is not used. */
    int (*dialog)(void *context, HWND dialog);
    /* Fills ofn->lpstrFile as a person's choice in an open (save FALSE) or save dialog would;
     * FALSE cancels. */
    BOOL (*fileDialog)(void *context, struct tagOFNA *ofn, BOOL save);
    /* The result of ShellExecuteA (above 32 for success) in place of starting anything. */
    int (*shellOpen)(void *context, const char *verb, const char *file, const char *directory, int show);
} DZHOSTRESPONDER;

/* Installs a responder for the whole process (copied); null restores the display's own. */
DZHOST_API void dzhostSetResponder(const DZHOSTRESPONDER *responder);

/* ---- clock ----------------------------------------------------------------------------------- */
/* Holds dzhostProcessMilliseconds at `milliseconds`; a negative value lets it run again. */
DZHOST_API void dzhostSetProcessClock(LONG milliseconds);

DZHOST_EXTERN_C_END

#endif /* DZHOST_TEST_H */
