/* host_dialogs.h — the dialog manager: dialogs made from templates, their procedures, the
 * keyboard of a dialog, and the helpers that reach a dialog's controls by identifier.
 *
 * A template comes from a module's resource tables (HOSTDIALOGRESOURCE, by number) or from memory
 * as the OS lays it out (DLGTEMPLATE, then the DLGITEMTEMPLATEs). Positions and sizes are in
 * dialog units: a quarter of the dialog font's average character width, an eighth of its height.
 * A dialog is a top-level window owned by its owner (the window rectangle is the client area; a
 * window manager frames it on X11); its controls are its children, made in template order, which
 * is also the order of Tab.
 *
 * Index
 *   templates        DS_* styles, DLGTEMPLATE, DLGITEMTEMPLATE
 *   dialogs          CreateDialog…, DialogBox…, EndDialog, DefDlgProcA, DWLP_*, DM_*
 *   keyboard         IsDialogMessageA, GetNextDlgTabItem, GetNextDlgGroupItem
 *   items            GetDlgItem, Set/GetDlgItemTextA, Set/GetDlgItemInt, CheckDlgButton …
 *   dialog units     GetDialogBaseUnits, MapDialogRect
 *   windows          GetWindow, IsChild, GetDlgCtrlID
 */
#ifndef DZHOST_DIALOGS_H
#define DZHOST_DIALOGS_H

#include "host_types.h"
#include "host_user.h"

DZHOST_EXTERN_C_BEGIN

/* ---- templates ------------------------------------------------------------------------------- */
#define DS_ABSALIGN 0x0001L /* the position is on the screen, not in the owner's client area */
#define DS_SYSMODAL 0x0002L
#define DS_3DLOOK 0x0004L
#define DS_FIXEDSYS 0x0008L
#define DS_LOCALEDIT 0x0020L
#define DS_SETFONT 0x0040L /* the template names the dialog font */
#define DS_MODALFRAME 0x0080L
#define DS_NOIDLEMSG 0x0100L
#define DS_SETFOREGROUND 0x0200L
#define DS_CONTROL 0x0400L
#define DS_CENTER 0x0800L /* centred over the owner (the screen without one) */
#define DS_CENTERMOUSE 0x1000L
#define DS_CONTEXTHELP 0x2000L

/* In memory: a DLGTEMPLATE, then three variable fields — menu, class, caption — each either a
 * zero-terminated UTF-16 string or 0xFFFF and a number (0x0000 alone: none); with DS_SETFONT a
 * WORD point size and the UTF-16 face name. Then each item, starting on a DWORD boundary: a
 * DLGITEMTEMPLATE, the class (0xFFFF and an atom: 0x0080 button, 0x0081 edit, 0x0082 static,
 * 0x0083 list box, 0x0084 scroll bar, 0x0085 combo box; or a UTF-16 name), the text (a string,
 * or 0xFFFF and a resource number), and a WORD count of creation bytes followed by them (handed
 * to the control as lpCreateParams). The records are packed on WORD boundaries. */
#pragma pack(push, 2)
typedef struct {
    DWORD style;
    DWORD dwExtendedStyle;
    WORD cdit; /* the number of items */
    short x;
    short y;
    short cx;
    short cy;
} DLGTEMPLATE;

typedef struct {
    DWORD style;
    DWORD dwExtendedStyle;
    short x;
    short y;
    short cx;
    short cy;
    WORD id;
} DLGITEMTEMPLATE;
#pragma pack(pop)
typedef DLGTEMPLATE *LPDLGTEMPLATEA;
typedef const DLGTEMPLATE *LPCDLGTEMPLATEA;
typedef DLGITEMTEMPLATE *LPDLGITEMTEMPLATEA;

/* ---- dialogs --------------------------------------------------------------------------------- */
/* The application's dialog procedure: TRUE when it handled the message (the answer then is in
 * DWLP_MSGRESULT, except for WM_INITDIALOG, whose TRUE puts the focus on the first tab stop). */
typedef INT_PTR(CALLBACK *DLGPROC)(HWND, UINT, WPARAM, LPARAM);

/* the values a dialog keeps in its window (GetWindowLongPtrA / SetWindowLongPtrA) */
#define DWLP_MSGRESULT 0
#define DWLP_DLGPROC 8
#define DWLP_USER 16
#define DLGWINDOWEXTRA 32

#define DM_GETDEFID (WM_USER + 0) /* MAKELONG(id, DC_HASDEFID), or 0 without a default button */
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

#define IDHELP 9

/* The dialog class's own procedure: the application's procedure first, then the dialog's
 * defaults (WM_CLOSE as IDCANCEL, the default button, the focus kept among the controls). */
DZHOST_API LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

/* Modeless: WM_SETFONT goes to each control and WM_INITDIALOG (lParam: `parameter`) to the
 * procedure before the call returns; WS_VISIBLE in the template shows the dialog. Null when the
 * template is missing or a control's class is unknown. */
DZHOST_API HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure,
                                   LPARAM parameter);
DZHOST_API HWND CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND owner,
                                           DLGPROC procedure, LPARAM parameter);
#define CreateDialogA(instance, name, owner, procedure) CreateDialogParamA(instance, name, owner, procedure, 0L)
#define CreateDialogIndirectA(instance, dialogTemplate, owner, procedure) \
    CreateDialogIndirectParamA(instance, dialogTemplate, owner, procedure, 0L)

/* Modal: the owner is disabled and a loop runs (sent messages from other threads are served in
 * it) until EndDialog, whose result is returned; -1 when the dialog could not be made. Once the
 * dialog is initialised and shown the responder acts on it as the person (host_test.h). */
DZHOST_API INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure,
                                   LPARAM parameter);
DZHOST_API INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND owner,
                                           DLGPROC procedure, LPARAM parameter);
#define DialogBoxA(instance, name, owner, procedure) DialogBoxParamA(instance, name, owner, procedure, 0L)
#define DialogBoxIndirectA(instance, dialogTemplate, owner, procedure) \
    DialogBoxIndirectParamA(instance, dialogTemplate, owner, procedure, 0L)

/* Ends a modal dialog's loop with `result` (the dialog is then destroyed); a modeless dialog is
 * only hidden. */
DZHOST_API BOOL EndDialog(HWND dialog, INT_PTR result);

/* ---- keyboard -------------------------------------------------------------------------------- */
/* Runs `message` as the dialog's keyboard does when it is for the dialog or one of its controls:
 * Tab and Shift+Tab move among the WS_TABSTOP controls, arrows within a group, Enter presses the
 * default button (IDOK without one), Escape IDCANCEL. FALSE for other windows' messages. */
DZHOST_API BOOL IsDialogMessageA(HWND dialog, LPMSG message);
/* The next (previous) visible, enabled WS_TABSTOP control after `control`, round the dialog. */
DZHOST_API HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
/* The next (previous) control of `control`'s group: WS_GROUP starts a group. */
DZHOST_API HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

/* ---- items ----------------------------------------------------------------------------------- */
DZHOST_API HWND GetDlgItem(HWND dialog, int id);
DZHOST_API int GetDlgCtrlID(HWND control);
DZHOST_API BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
/* At most bufferSize - 1 characters, always terminated; the number copied. */
DZHOST_API UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int bufferSize);
DZHOST_API BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
/* The text as a decimal number; *translated FALSE (and 0) when it is not one or overflows. */
DZHOST_API UINT GetDlgItemInt(HWND dialog, int id, BOOL *translated, BOOL isSigned);
DZHOST_API BOOL CheckDlgButton(HWND dialog, int id, UINT check);
DZHOST_API UINT IsDlgButtonChecked(HWND dialog, int id);
/* Checks `check` and clears the other buttons with identifiers first … last. */
DZHOST_API BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
DZHOST_API LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

/* ---- dialog units ---------------------------------------------------------------------------- */
/* The system font's average character width (low word) and height (high word) in pixels. */
DZHOST_API LONG GetDialogBaseUnits(void);
/* Dialog units of `dialog`'s font to pixels. */
DZHOST_API BOOL MapDialogRect(HWND dialog, LPRECT rect);

/* ---- windows --------------------------------------------------------------------------------- */
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

/* Siblings in creation order (the first child is the first made), the owner, the first child. */
DZHOST_API HWND GetWindow(HWND window, UINT relation);
/* TRUE when `window` is a child, grandchild … of `parent`. */
DZHOST_API BOOL IsChild(HWND parent, HWND window);

DZHOST_EXTERN_C_END

#endif /* DZHOST_DIALOGS_H */
