/* host_resources.h — resource tables a module registers with the host.
 *
 * A module's menus and cursors are plain C tables compiled into it; it hands them to
 * dzhostRegisterModule when it loads, and LoadMenuA / LoadCursorA / LoadIconA read them by number.
 *
 *   static const HOSTMENUITEM modes[] = {
 *       {MF_STRING | MF_CHECKED, 20018, "Smooth", NULL}, {MF_STRING, 20004, "Flat", NULL}, {0}};
 *   static const HOSTMENUITEM bar[] = {{MF_POPUP, 0, "Shade Mode", modes}, {0}};
 *
 * A list of items ends with an all-zero item. Popups carry their items in `popup`.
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

typedef struct HOSTRESOURCES {
    const HOSTMENURESOURCE *menus;
    int menuCount;
    const HOSTCURSORRESOURCE *cursors;
    int cursorCount;
    const HOSTICONRESOURCE *icons;
    int iconCount;
} HOSTRESOURCES;

#endif /* DZHOST_RESOURCES_H */
