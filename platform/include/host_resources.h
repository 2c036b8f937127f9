/* host_resources.h — resource tables a module registers with the host.
 *
 * A module's menus, cursors, icons and dialogs are plain C tables compiled into it; it hands them to
 * dzhostRegisterModule when it loads, and LoadMenuA / LoadCursorA / LoadIconA read them by number.
 *
 *   static const HOSTMENUITEM modes[] = {
 *       {MF_STRING | MF_CHECKED, 20018, "Smooth", NULL}, {MF_STRING, 20004, "Flat", NULL}, {0}};
 *   static const HOSTMENUITEM bar[] = {{MF_POPUP, 0, "Shade Mode", modes}, {0}};
 *
 * A list of items ends with an all-zero item. Popups carry their items in `popup`.
 *
 * A dialog template lists its controls in Tab order, positions and sizes in dialog units:
 *
 *   static const HOSTDIALOGITEM inputItems[] = {
 *       {"STATIC", "Prompt", 1019, SS_LEFT | WS_VISIBLE, 0, 7, 7, 150, 8},
 *       {"EDIT", "", 1018, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE, 0, 7, 18, 150, 12},
 *       {"BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 40, 36, 50, 14}};
 *   static const HOSTDIALOGRESOURCE dialogs[] = {{122, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION,
 *       0, 0, 0, 164, 56, "Input Dialog", "MS Sans Serif", 8, inputItems, 3}};
 */
#ifndef DZHOST_RESOURCES_H
#define DZHOST_RESOURCES_H

#include "host_types.h"

typedef struct HOSTMENUITEM {
    UINT flags;                        /* MF_STRING, MF_SEPARATOR, MF_POPUP, MF_CHECKED, MF_GRAYED … */
    UINT id;                           /* command identifier; 0 for popups and separators */
    const char *text;                  /* Windows-1252; null for separators */
    const struct HOSTMENUITEM *popup;  /* the popup's items when flags hold MF_POPUP */
} HOSTMENUITEM;

typedef struct HOSTMENURESOURCE {
    WORD id;
    const HOSTMENUITEM *items; /* the menu bar (or the top popup list) */
} HOSTMENURESOURCE;

/* A 32 × 32 monochrome cursor. Rows run top-down, 4 bytes a row, most significant bit leftmost.
 * The screen pixel becomes (screen AND andMask) XOR xorMask: and 1 / xor 0 is transparent,
 * 0/0 black, 0/1 white, 1/1 inverted. */
typedef struct HOSTCURSORRESOURCE {
    WORD id;
    BYTE hotX;
    BYTE hotY;
    BYTE andMask[128];
    BYTE xorMask[128];
} HOSTCURSORRESOURCE;

/* A 32 × 32 icon: colours 0x00RRGGBB, rows top-down; the and mask as a cursor's (a 1 bit leaves
 * the screen pixel, a 0 bit shows the icon's colour). */
typedef struct HOSTICONRESOURCE {
    WORD id;
    BYTE andMask[128];
    DWORD pixels[32 * 32];
} HOSTICONRESOURCE;

/* One control of a dialog template; WS_CHILD is added to its style, WS_VISIBLE is not (a hidden
 * control leaves it out). */
typedef struct HOSTDIALOGITEM {
    const char *className; /* "BUTTON", "EDIT", "STATIC", "LISTBOX", TRACKBAR_CLASSA … */
    const char *text;      /* Windows-1252; null for none */
    WORD id;
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy; /* dialog units */
} HOSTDIALOGITEM;

typedef struct HOSTDIALOGRESOURCE {
    WORD id;
    DWORD style; /* DS_* | WS_*; with DS_SETFONT the font below is the dialog font */
    DWORD exStyle;
    short x, y, cx, cy; /* dialog units */
    const char *caption;
    const char *fontName;
    WORD fontSize; /* points */
    const HOSTDIALOGITEM *items;
    int itemCount;
} HOSTDIALOGRESOURCE;

typedef struct HOSTRESOURCES {
    const HOSTMENURESOURCE *menus;
    int menuCount;
    const HOSTCURSORRESOURCE *cursors;
    int cursorCount;
    const HOSTICONRESOURCE *icons;
    int iconCount;
    const HOSTDIALOGRESOURCE *dialogs;
    int dialogCount;
} HOSTRESOURCES;

#endif /* DZHOST_RESOURCES_H */
