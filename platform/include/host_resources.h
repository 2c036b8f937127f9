/* host_resources.h — resource tables a module registers with the host.
 *
 * A module's menus, cursors, icons and dialogs are plain C tables compiled into it; it hands them to
 * dzhostRegisterModule when it loads, and LoadMenuA / LoadCursorA / LoadIconA read them by number.
 *
 *   static const HOSTMENUITEM modes[] = {
 *       {MF_STRING | MF_CHECKED, 20018, "Smooth", NULL}, {MF_STRING, 20004, "Flat", NULL}, {0}};
 *   static const HOSTMENUITEM bar[] = {{MF_POPUP, 0, "Shade Mode", modes}, {0}};
 *
 * A list of items ends with an all-zero item. Popups carry their items in `popup`. A menu whose
 * items are all popups serves as a window's menu bar (CreateWindowExA's menu, SetMenu):
 *
 *   static const HOSTMENUITEM aboutItems[] = {{MF_STRING, 57664, "&About Dizivava with MFC", NULL}, {0}};
 *   static const HOSTMENUITEM mainBar[] = {{MF_POPUP, 0, "&About", aboutItems}, {0}};
 *
 * Accelerator tables, string tables and icons with a second, small image:
 *
 *   static const ACCEL keys[] = {{FVIRTKEY, VK_F1, 57664}, {FVIRTKEY | FCONTROL, 'O', 20001}};
 *   static const HOSTACCELTABLERESOURCE accelerators[] = {{128, keys, 2}};
 *   static const HOSTSTRINGRESOURCE strings[] = {{128, " Dizivava: MFC Example"}, {129, "MfcDemo Windows!"}};
 *   static const HOSTSMALLICONIMAGE small = {...};
 *   static const HOSTICONRESOURCE icons[] = {{128, {...}, {...}, &small}};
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

/* The 16 × 16 image of an icon that has two: as the large image, 2 bytes a mask row. */
typedef struct HOSTSMALLICONIMAGE {
    BYTE andMask[32];
    DWORD pixels[16 * 16];
} HOSTSMALLICONIMAGE;

/* A 32 × 32 icon: colours 0x00RRGGBB, rows top-down; the and mask as a cursor's (a 1 bit leaves
 * the screen pixel, a 0 bit shows the icon's colour). With `smallImage` it has a 16 × 16 image too,
 * which LoadImageA picks for small sizes (SM_CXSMICON). */
typedef struct HOSTICONRESOURCE {
    WORD id;
    BYTE andMask[128];
    DWORD pixels[32 * 32];
    const HOSTSMALLICONIMAGE *smallImage; /* null for an icon of one image */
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

/* One entry of an accelerator table. With FVIRTKEY `key` is a virtual key (VK_F1, 'A' for the A
 * key) pressed with exactly the FCONTROL / FSHIFT / FALT modifiers named; without it `key` is a
 * character as WM_CHAR brings it. `cmd` is the command sent with WM_COMMAND. */
#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10
typedef struct tagACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
} ACCEL, *LPACCEL;

typedef struct HOSTACCELTABLERESOURCE {
    WORD id;
    const ACCEL *entries;
    int entryCount;
} HOSTACCELTABLERESOURCE;

/* One string of the module's string table (LoadStringA). */
typedef struct HOSTSTRINGRESOURCE {
    WORD id;
    const char *text; /* Windows-1252 */
} HOSTSTRINGRESOURCE;

/* New tables are added at the end, so that older initialisers stay valid. */
typedef struct HOSTRESOURCES {
    const HOSTMENURESOURCE *menus;
    int menuCount;
    const HOSTCURSORRESOURCE *cursors;
    int cursorCount;
    const HOSTICONRESOURCE *icons;
    int iconCount;
    const HOSTDIALOGRESOURCE *dialogs;
    int dialogCount;
    const HOSTACCELTABLERESOURCE *acceleratorTables;
    int acceleratorTableCount;
    const HOSTSTRINGRESOURCE *strings;
    int stringCount;
} HOSTRESOURCES;

#endif /* DZHOST_RESOURCES_H */
