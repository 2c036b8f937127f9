/* host_controls.h — the controls of the window system: the standard classes "STATIC", "BUTTON",
 * "EDIT" and "LISTBOX", and the common controls "msctls_trackbar32" and "msctls_progress32".
 *
 * Controls are child windows, made with CreateWindowExA by class name (or by a dialog template).
 * The control identifier is the `menu` argument. A control tells its parent what the person did
 * with WM_COMMAND (wParam: identifier in the low word, notification code in the high word;
 * lParam: the control's window); a trackbar with WM_HSCROLL. Controls draw themselves with the
 * host's GDI into their top-level window's picture, in the font WM_SETFONT gave them.
 *
 * Index
 *   messages shared  WM_SETFONT, WM_GETFONT, WM_GETDLGCODE and its DLGC_* answers
 *   static           SS_* styles
 *   button           BS_* styles, BM_* messages, BST_* states, BN_* notifications
 *   edit             ES_* styles, EM_* messages, EN_* notifications
 *   list box         LBS_* styles, LB_* messages, LBN_* notifications
 *   common controls  InitCommonControls(Ex), trackbar (TBM_*, TB_*), progress bar (PBM_*)
 */
#ifndef DZHOST_CONTROLS_H
#define DZHOST_CONTROLS_H

#include "host_types.h"
#include "host_user.h"

DZHOST_EXTERN_C_BEGIN

/* ---- messages every control answers ---------------------------------------------------------- */
#define WM_NEXTDLGCTL 0x0028
#define WM_SETFONT 0x0030  /* wParam: HFONT (null: the system font); LOWORD(lParam): redraw */
#define WM_GETFONT 0x0031
#define WM_GETDLGCODE 0x0087 /* which keys the control wants for itself in a dialog */

#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

/* ---- static ---------------------------------------------------------------------------------- */
#define SS_LEFT 0x00000000L
#define SS_CENTER 0x00000001L
#define SS_RIGHT 0x00000002L
#define SS_BLACKRECT 0x00000004L
#define SS_GRAYRECT 0x00000005L
#define SS_WHITERECT 0x00000006L
#define SS_BLACKFRAME 0x00000007L
#define SS_GRAYFRAME 0x00000008L
#define SS_WHITEFRAME 0x00000009L
#define SS_SIMPLE 0x0000000BL
#define SS_LEFTNOWORDWRAP 0x0000000CL
#define SS_ETCHEDFRAME 0x00000012L
#define SS_TYPEMASK 0x0000001FL
#define SS_NOPREFIX 0x00000080L
#define SS_NOTIFY 0x00000100L

/* ---- button ---------------------------------------------------------------------------------- */
#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
#define BS_CHECKBOX 0x00000002L
#define BS_AUTOCHECKBOX 0x00000003L
#define BS_RADIOBUTTON 0x00000004L
#define BS_3STATE 0x00000005L
#define BS_AUTO3STATE 0x00000006L
#define BS_GROUPBOX 0x00000007L
#define BS_AUTORADIOBUTTON 0x00000009L
#define BS_TYPEMASK 0x0000000FL
#define BS_LEFTTEXT 0x00000020L
#define BS_PUSHLIKE 0x00001000L /* a check box or radio button drawn as a button that stays pressed */

#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5 /* a click as the mouse gives it: focus, the button's action, BN_CLICKED */

#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008

#define BN_CLICKED 0

/* ---- edit (single line) ---------------------------------------------------------------------- */
#define ES_LEFT 0x00000000L
#define ES_CENTER 0x00000001L
#define ES_RIGHT 0x00000002L
#define ES_AUTOHSCROLL 0x00000080L /* without it, text stops at the right edge */
#define ES_READONLY 0x00000800L

#define EM_GETSEL 0x00B0 /* start in the low word, end in the high word */
#define EM_SETSEL 0x00B1 /* wParam start, lParam end; (0, -1) selects all, (-1, …) none */
#define EM_REPLACESEL 0x00C2
#define EM_LIMITTEXT 0x00C5 /* wParam: the most characters a person can type; 0 is the largest */
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_SETREADONLY 0x00CF

#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300  /* after the person changed the text; not after WM_SETTEXT */
#define EN_MAXTEXT 0x0501 /* a typed character did not fit */

/* ---- list box -------------------------------------------------------------------------------- */
#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_NOINTEGRALHEIGHT 0x0100L

#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETCURSEL 0x0186 /* no LBN_SELCHANGE; -1 clears the selection */
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_GETTOPINDEX 0x018E
#define LB_SETTOPINDEX 0x0197
#define LB_GETITEMDATA 0x0199
#define LB_SETITEMDATA 0x019A
#define LB_GETITEMHEIGHT 0x01A1

#define LB_OKAY 0
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)

#define LBN_SELCHANGE 1 /* the person's click or key changed the selection (LBS_NOTIFY) */
#define LBN_DBLCLK 2
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

/* ---- common controls ------------------------------------------------------------------------- */
typedef struct tagINITCOMMONCONTROLSEX {
    DWORD dwSize;
    DWORD dwICC;
} INITCOMMONCONTROLSEX, *LPINITCOMMONCONTROLSEX;

#define ICC_LISTVIEW_CLASSES 0x00000001
#define ICC_TREEVIEW_CLASSES 0x00000002
#define ICC_BAR_CLASSES 0x00000004 /* the trackbar among them */
#define ICC_TAB_CLASSES 0x00000008
#define ICC_UPDOWN_CLASS 0x00000010
#define ICC_PROGRESS_CLASS 0x00000020
#define ICC_WIN95_CLASSES 0x000000FF

/* The host's window system has the common controls always; these say so. */
DZHOST_API void InitCommonControls(void);
DZHOST_API BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX *controls);

/* the trackbar */
#define TRACKBAR_CLASSA "msctls_trackbar32"

#define TBS_AUTOTICKS 0x0001
#define TBS_HORZ 0x0000
#define TBS_BOTTOM 0x0000
#define TBS_NOTICKS 0x0010

#define TBM_GETPOS (WM_USER)
#define TBM_GETRANGEMIN (WM_USER + 1)
#define TBM_GETRANGEMAX (WM_USER + 2)
#define TBM_SETPOS (WM_USER + 5)      /* wParam redraw, lParam the position; no WM_HSCROLL */
#define TBM_SETRANGE (WM_USER + 6)    /* wParam redraw, lParam MAKELONG(minimum, maximum) */
#define TBM_SETRANGEMIN (WM_USER + 7) /* wParam redraw, lParam the minimum */
#define TBM_SETRANGEMAX (WM_USER + 8) /* wParam redraw, lParam the maximum */
#define TBM_SETTICFREQ (WM_USER + 20) /* wParam: a tick every so many positions (TBS_AUTOTICKS) */
#define TBM_SETPAGESIZE (WM_USER + 21) /* lParam; the previous size */
#define TBM_GETPAGESIZE (WM_USER + 22)
#define TBM_SETLINESIZE (WM_USER + 23) /* lParam; the previous size */
#define TBM_GETLINESIZE (WM_USER + 24)

/* LOWORD(wParam) of the WM_HSCROLL a trackbar sends its parent; lParam is the trackbar */
#define TB_LINEUP 0        /* Left or Up arrow */
#define TB_LINEDOWN 1      /* Right or Down arrow */
#define TB_PAGEUP 2        /* Page Up, or a click on the channel before the thumb */
#define TB_PAGEDOWN 3      /* Page Down, or a click on the channel after the thumb */
#define TB_THUMBPOSITION 4 /* the thumb let go after a drag; HIWORD(wParam) the position */
#define TB_THUMBTRACK 5    /* the thumb dragged; HIWORD(wParam) the position */
#define TB_TOP 6           /* Home */
#define TB_BOTTOM 7        /* End */
#define TB_ENDTRACK 8      /* the key or button let go */

/* the progress bar */
#define PROGRESS_CLASSA "msctls_progress32"

#define PBM_SETRANGE (WM_USER + 1)   /* lParam MAKELPARAM(minimum, maximum); the previous range so */
#define PBM_SETPOS (WM_USER + 2)     /* the previous position */
#define PBM_DELTAPOS (WM_USER + 3)   /* the previous position */
#define PBM_SETSTEP (WM_USER + 4)    /* the previous step */
#define PBM_STEPIT (WM_USER + 5)     /* past the maximum it starts again from the minimum */
#define PBM_SETRANGE32 (WM_USER + 6) /* wParam minimum, lParam maximum */
#define PBM_GETRANGE (WM_USER + 7)   /* wParam TRUE: the minimum, else the maximum */
#define PBM_GETPOS (WM_USER + 8)

DZHOST_EXTERN_C_END

#endif /* DZHOST_CONTROLS_H */
