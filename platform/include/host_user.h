/* host_user.h — the window-system area of the host: classes, windows, per-thread message
 * queues, sending and posting, painting, geometry, focus and capture, key state, cursors,
 * menus and message boxes.
 *
 * Index
 *   messages        WM_* numbers and their parameter flags (MK_*, SIZE_*)
 *   classes         WNDCLASSA/EXA, RegisterClassA/ExA, class styles
 *   windows         CreateWindowExA, DestroyWindow, DefWindowProcA, text, long values
 *   message loop    GetMessageA, PeekMessageA, TranslateMessage, DispatchMessageA, Post…, SendMessageA
 *   painting        InvalidateRect, ValidateRect, GetUpdateRect, UpdateWindow
 *   geometry        GetClientRect, GetWindowRect, ClientToScreen, ShowWindow, SetWindowPos …
 *   input           SetFocus, SetCapture, GetKeyState, virtual keys
 *   metrics         GetSystemMetrics
 *   cursors, icons  LoadCursorA, SetCursor, LoadIconA, LoadImageA, DrawIconEx
 *   menus           LoadMenuA, CreatePopupMenu, CheckMenuItem, InsertMenuA, TrackPopupMenu …
 *   menu bars       SetMenu, GetMenu, DrawMenuBar
 *   accelerators    LoadAcceleratorsA, TranslateAcceleratorA, DestroyAcceleratorTable (ACCEL: host_resources.h)
 *   strings         LoadStringA
 *   message boxes   MessageBoxA
 *
 * How the host runs messages
 * - Every thread that touches a window has one queue. Posted messages and input wait in it in
 *   the order they came; WM_QUIT comes once the queue is empty; WM_PAINT after that, for a window
 *   of the thread whose update region is not empty.
 * - A WM_PAINT is generated once per invalidation: after GetMessageA or PeekMessageA(PM_REMOVE)
 *   has handed out a window's WM_PAINT, the next one comes only after a new InvalidateRect (or a
 *   resize or show). A window procedure that neither validates nor repaints thus leaves its update
 *   region as it is but does not make the loop spin; one that invalidates while painting (continuous
 *   motion) gets the next WM_PAINT at once, by its own doing. DefWindowProcA validates on WM_PAINT
 *   (sending WM_ERASEBKGND first when the erase flag is set).
 * - SendMessageA to a window of the calling thread calls its procedure. To a window of another
 *   thread it is synchronous: the caller blocks until that thread has run the procedure, and
 *   meanwhile runs the messages sent to itself, so two threads sending to each other never
 *   deadlock. The owning thread runs sent messages inside GetMessageA, PeekMessageA, modal loops
 *   and its own sends. A send to a destroyed window, or to a thread that has ended, returns 0.
 * - Top-level windows have no frame drawn by the host: the window rectangle is the client area
 *   (a window manager draws its frame outside), except for a window's menu bar: a top-level
 *   window with a menu (CreateWindowExA's menu, SetMenu) shows it as a bar of SM_CYMENU pixels
 *   across the top of its rectangle, and the client area lies below it.
 */
#ifndef DZHOST_USER_H
#define DZHOST_USER_H

#include "host_resources.h"
#include "host_types.h"

DZHOST_EXTERN_C_BEGIN

/* ---- window-system errors (GetLastError) ---------------------------------------------------- */
#define ERROR_TLW_WITH_WSCHILD 1406L
#define ERROR_CANNOT_FIND_WND_CLASS 1407L
#define ERROR_INVALID_INDEX 1413L
#define ERROR_INVALID_THREAD_ID 1444L

/* ---- messages -------------------------------------------------------------------------------- */
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_SETCURSOR 0x0020
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_KEYLAST 0x0108
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENUPOPUP 0x0117
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSELAST 0x0209
#define WM_CAPTURECHANGED 0x0215
#define WM_CLEAR 0x0303
#define WM_USER 0x0400
#define WM_APP 0x8000

#define WM_NCLBUTTONDOWN 0x00A1
#define WM_INITMENU 0x0116

/* LOWORD(lParam) of WM_SETCURSOR, wParam of WM_NCLBUTTONDOWN: where the pointer is */
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTMENU 5

/* wParam of mouse messages */
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

/* wParam of WM_SIZE */
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

/* ---- classes --------------------------------------------------------------------------------- */
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_GLOBALCLASS 0x4000

/* system colour indices; a class brush may be (HBRUSH)(index + 1) */
#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20
DZHOST_API DWORD GetSysColor(int index); /* COLORREF of a system colour; 0 for unknown indices */

typedef LRESULT(CALLBACK *WNDPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagWNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra; /* bytes of each window's extra values, read with GetWindowLongPtrA(offset) */
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASSA, *PWNDCLASSA, *LPWNDCLASSA;

typedef struct tagWNDCLASSEXA {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    HICON hIconSm;
} WNDCLASSEXA, *PWNDCLASSEXA, *LPWNDCLASSEXA;

/* Class names compare without regard to case. Registering a name twice fails. */
DZHOST_API ATOM RegisterClassA(const WNDCLASSA *windowClass);
DZHOST_API ATOM RegisterClassExA(const WNDCLASSEXA *windowClass);
DZHOST_API BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
DZHOST_API BOOL GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA windowClass);

/* ---- windows --------------------------------------------------------------------------------- */
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_TOOLWINDOW 0x00000080L
#define WS_EX_CLIENTEDGE 0x00000200L
#define CW_USEDEFAULT ((int)0x80000000)

typedef struct tagCREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTA, *LPCREATESTRUCTA;

/* Sends WM_NCCREATE and WM_CREATE (lParam: the CREATESTRUCTA), then WM_SIZE and WM_MOVE; a
 * WS_VISIBLE window is shown. Null when the class is unknown or WM_NCCREATE / WM_CREATE refuse.
 * For a child window `menu` is its control identifier. */
DZHOST_API HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                                int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                                LPVOID parameter);
#define CreateWindowA(className, windowName, style, x, y, width, height, parent, menu, instance, parameter) \
    CreateWindowExA(0L, className, windowName, style, x, y, width, height, parent, menu, instance, parameter)
/* Destroys the owned windows first, then sends WM_DESTROY to the window and its children and
 * WM_NCDESTROY last. Only the owning thread may destroy a window. */
DZHOST_API BOOL DestroyWindow(HWND window);
DZHOST_API LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
DZHOST_API LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wParam,
                                   LPARAM lParam);
DZHOST_API BOOL IsWindow(HWND window); /* false for null and for destroyed windows */
DZHOST_API BOOL IsWindowVisible(HWND window);
DZHOST_API BOOL IsWindowEnabled(HWND window);
DZHOST_API BOOL EnableWindow(HWND window, BOOL enable); /* TRUE when it was disabled before */
DZHOST_API HWND FindWindowA(LPCSTR className, LPCSTR windowName); /* top-level windows; null = any */
DZHOST_API HWND GetParent(HWND window);
DZHOST_API int GetWindowTextA(HWND window, LPSTR buffer, int bufferSize);
DZHOST_API int GetWindowTextLengthA(HWND window);
DZHOST_API BOOL SetWindowTextA(HWND window, LPCSTR text);
DZHOST_API DWORD GetWindowThreadProcessId(HWND window, LPDWORD processId);

#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWLP_USERDATA (-21)
#define GWL_WNDPROC GWLP_WNDPROC
#define GWL_ID GWLP_ID
#define GWL_USERDATA GWLP_USERDATA
DZHOST_API LONG_PTR GetWindowLongPtrA(HWND window, int index);
DZHOST_API LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value); /* previous value */
DZHOST_API LONG GetWindowLongA(HWND window, int index);
DZHOST_API LONG SetWindowLongA(HWND window, int index, LONG value);

/* ---- message loop ---------------------------------------------------------------------------- */
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

/* 0 for WM_QUIT, -1 for an invalid window filter, otherwise nonzero. The window filter null takes
 * every message of the thread; (HWND)-1 only messages posted to the thread itself. WM_QUIT passes
 * any range filter. */
DZHOST_API BOOL GetMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax);
DZHOST_API BOOL PeekMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);
DZHOST_API BOOL WaitMessage(void);
/* WM_KEYDOWN of a key with a character puts WM_CHAR first in the queue. */
DZHOST_API BOOL TranslateMessage(const MSG *message);
DZHOST_API LRESULT DispatchMessageA(const MSG *message);
DZHOST_API BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
DZHOST_API BOOL PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
DZHOST_API void PostQuitMessage(int exitCode);
DZHOST_API LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
DZHOST_API BOOL InSendMessage(void); /* TRUE inside a message sent from another thread */

/* ---- painting -------------------------------------------------------------------------------- */
/* A null rectangle means the whole client area. */
DZHOST_API BOOL InvalidateRect(HWND window, const RECT *rect, BOOL erase);
DZHOST_API BOOL ValidateRect(HWND window, const RECT *rect);
/* The bounding rectangle of the update region; FALSE (and an empty rectangle) when there is none. */
DZHOST_API BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase);
/* Sends WM_PAINT at once when the update region is not empty, and shows the window's picture. */
DZHOST_API BOOL UpdateWindow(HWND window);

DZHOST_API BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
DZHOST_API BOOL SetRectEmpty(LPRECT rect);
DZHOST_API BOOL IsRectEmpty(const RECT *rect);
DZHOST_API BOOL PtInRect(const RECT *rect, POINT point);
DZHOST_API BOOL OffsetRect(LPRECT rect, int dx, int dy);
DZHOST_API BOOL InflateRect(LPRECT rect, int dx, int dy); /* grows each side; negative shrinks */
DZHOST_API BOOL IntersectRect(LPRECT result, const RECT *a, const RECT *b);
DZHOST_API BOOL UnionRect(LPRECT result, const RECT *a, const RECT *b);
DZHOST_API BOOL EqualRect(const RECT *a, const RECT *b);

/* ---- geometry and state ---------------------------------------------------------------------- */
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10

#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080

DZHOST_API BOOL GetClientRect(HWND window, LPRECT rect); /* left = top = 0 */
DZHOST_API BOOL GetWindowRect(HWND window, LPRECT rect); /* screen coordinates */
DZHOST_API BOOL ClientToScreen(HWND window, LPPOINT point);
DZHOST_API BOOL ScreenToClient(HWND window, LPPOINT point);
/* TRUE when the window was visible before. Showing invalidates the whole client area. */
DZHOST_API BOOL ShowWindow(HWND window, int command);
DZHOST_API BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
/* Sends WM_MOVE and then WM_SIZE for what changed; a new size invalidates the whole client area. */
DZHOST_API BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
DZHOST_API BOOL SetForegroundWindow(HWND window);
DZHOST_API HWND GetForegroundWindow(void);

/* ---- input: focus, capture, key state -------------------------------------------------------- */
DZHOST_API HWND SetFocus(HWND window); /* sends WM_KILLFOCUS and WM_SETFOCUS; the previous focus */
DZHOST_API HWND GetFocus(void);
/* Mouse input goes to the capture window while one is set, in its client coordinates. */
DZHOST_API HWND SetCapture(HWND window);
DZHOST_API BOOL ReleaseCapture(void);
DZHOST_API HWND GetCapture(void);
/* High bit: the key is down; low bit: the key is toggled (Caps Lock, Num Lock). */
DZHOST_API SHORT GetKeyState(int virtualKey);
DZHOST_API SHORT GetAsyncKeyState(int virtualKey);
DZHOST_API BOOL GetCursorPos(LPPOINT point);

#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE

/* ---- cursors --------------------------------------------------------------------------------- */
#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_IBEAM MAKEINTRESOURCEA(32513)
#define IDC_WAIT MAKEINTRESOURCEA(32514)
#define IDC_CROSS MAKEINTRESOURCEA(32515)
#define IDC_UPARROW MAKEINTRESOURCEA(32516)
#define IDC_SIZEALL MAKEINTRESOURCEA(32646)
#define IDC_NO MAKEINTRESOURCEA(32648)
#define IDC_HAND MAKEINTRESOURCEA(32649)

/* A module's cursor by number, or with a null module a system cursor. The same handle each time. */
DZHOST_API HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name);
DZHOST_API HCURSOR SetCursor(HCURSOR cursor); /* the previous cursor */
DZHOST_API HCURSOR GetCursor(void);
DZHOST_API BOOL DestroyCursor(HCURSOR cursor);
/* ---- metrics -------------------------------------------------------------------------------- */
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CYMENU 15
#define SM_CXSMICON 49
#define SM_CYSMICON 50
/* Sizes in pixels: the screen, icons (32 and 16), the height of a menu bar; 0 for other indices. */
DZHOST_API int GetSystemMetrics(int index);

/* ---- icons ----------------------------------------------------------------------------------- */
/* A module's icon by number at the SM_CXICON size, loaded once and shared (DestroyIcon leaves it be). */
DZHOST_API HICON LoadIconA(HINSTANCE module, LPCSTR name);
DZHOST_API BOOL DestroyIcon(HICON icon);

#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2
#define LR_DEFAULTCOLOR 0x0000
#define LR_DEFAULTSIZE 0x0040
#define LR_SHARED 0x8000
/* A module's icon (IMAGE_ICON only) with the image nearest the size asked for: cx × cy pixels, or
 * with 0 the SM_CXICON size under LR_DEFAULTSIZE and the icon's first image without it. Shared as
 * LoadIconA's are. */
DZHOST_API HANDLE LoadImageA(HINSTANCE module, LPCSTR name, UINT type, int cx, int cy, UINT flags);

#define DI_MASK 0x0001
#define DI_IMAGE 0x0002
#define DI_NORMAL 0x0003
#define DI_DEFAULTSIZE 0x0008
/* Draws the icon's image at (x, y), scaled to width × height (0: the image's own size, or the
 * SM_CXICON size with DI_DEFAULTSIZE). Pixels the mask leaves are not touched; `step` and
 * `flickerFreeBrush` are not used. */
DZHOST_API BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step,
                           HBRUSH flickerFreeBrush, UINT flags);
DZHOST_API BOOL DrawIcon(HDC dc, int x, int y, HICON icon);

/* ---- menus ----------------------------------------------------------------------------------- */
#define MF_INSERT 0x00000000L
#define MF_CHANGE 0x00000080L
#define MF_APPEND 0x00000100L
#define MF_DELETE 0x00000200L
#define MF_REMOVE 0x00001000L
#define MF_BYCOMMAND 0x00000000L
#define MF_BYPOSITION 0x00000400L
#define MF_SEPARATOR 0x00000800L
#define MF_ENABLED 0x00000000L
#define MF_GRAYED 0x00000001L
#define MF_DISABLED 0x00000002L
#define MF_UNCHECKED 0x00000000L
#define MF_CHECKED 0x00000008L
#define MF_STRING 0x00000000L
#define MF_POPUP 0x00000010L
#define MF_MENUBARBREAK 0x00000020L
#define MF_MENUBREAK 0x00000040L
#define MF_HILITE 0x00000080L
#define MF_DEFAULT 0x00001000L
#define MF_END 0x00000080L
#define MFS_CHECKED MF_CHECKED
#define MFS_GRAYED 0x00000003L

#define TPM_LEFTBUTTON 0x0000L
#define TPM_RIGHTBUTTON 0x0002L
#define TPM_LEFTALIGN 0x0000L
#define TPM_CENTERALIGN 0x0004L
#define TPM_RIGHTALIGN 0x0008L
#define TPM_TOPALIGN 0x0000L
#define TPM_VCENTERALIGN 0x0010L
#define TPM_BOTTOMALIGN 0x0020L
#define TPM_NONOTIFY 0x0080L
#define TPM_RETURNCMD 0x0100L

DZHOST_API HMENU LoadMenuA(HINSTANCE module, LPCSTR name); /* a new copy of the module's menu */
DZHOST_API HMENU CreateMenu(void);
DZHOST_API HMENU CreatePopupMenu(void);
DZHOST_API BOOL DestroyMenu(HMENU menu); /* with its popups */
DZHOST_API HMENU GetSubMenu(HMENU menu, int position);
DZHOST_API int GetMenuItemCount(HMENU menu); /* -1 for an invalid menu */
DZHOST_API UINT GetMenuItemID(HMENU menu, int position); /* -1 for popups and bad positions */
DZHOST_API int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int bufferSize, UINT flags);
/* The item's flags (MF_CHECKED, MF_GRAYED, MF_POPUP, MF_SEPARATOR …); -1 when there is no such item. */
DZHOST_API UINT GetMenuState(HMENU menu, UINT item, UINT flags);
/* By command (popups searched depth-first, first match) or by position; the previous check state
 * (MF_CHECKED or MF_UNCHECKED), or -1 when there is no such item. */
DZHOST_API DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
DZHOST_API BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
/* `item` is a position (MF_BYPOSITION; -1 or past the end appends) or the command before which
 * the new item goes (MF_BYCOMMAND, searched in popups). With MF_POPUP, newItem is the HMENU. */
DZHOST_API BOOL InsertMenuA(HMENU menu, UINT item, UINT flags, UINT_PTR newItem, LPCSTR text);
DZHOST_API BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR newItem, LPCSTR text);
DZHOST_API BOOL ModifyMenuA(HMENU menu, UINT item, UINT flags, UINT_PTR newItem, LPCSTR text);
DZHOST_API BOOL DeleteMenu(HMENU menu, UINT item, UINT flags); /* destroys a popup it removes */
DZHOST_API BOOL RemoveMenu(HMENU menu, UINT item, UINT flags); /* keeps a popup it removes */
/* Shows the menu at (x, y) in screen coordinates and waits for the choice. The chosen command is
 * posted to `owner` as WM_COMMAND (id, 0, 0); with TPM_RETURNCMD it is returned instead. Returns
 * 0 when the menu was dismissed. Sent messages keep running while the menu is open. */
DZHOST_API BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                               const RECT *ignored);

/* ---- menu bars ------------------------------------------------------------------------------- */
/* A top-level window's menu bar: the popups of `menu` side by side across the top of the window,
 * their texts with underlined letters ("&About"). A click on an item, Alt or F10 (then the arrow
 * keys, Enter and Escape) or Alt with an underlined letter opens its popup; WM_INITMENUPOPUP is
 * sent before it opens, and the chosen command comes as WM_COMMAND (id, 0) to the window. The
 * window owns the menu: DestroyWindow destroys it. SetMenu with null removes the bar (the old
 * menu is not destroyed). Setting or removing the bar moves the client area (WM_MOVE, WM_SIZE). */
DZHOST_API BOOL SetMenu(HWND window, HMENU menu);
DZHOST_API HMENU GetMenu(HWND window); /* null for none and for child windows */
/* Draws the bar again after its menu changed. */
DZHOST_API BOOL DrawMenuBar(HWND window);

/* ---- accelerators ---------------------------------------------------------------------------- */
/* A copy of the module's accelerator table; DestroyAcceleratorTable frees it. */
DZHOST_API HACCEL LoadAcceleratorsA(HINSTANCE module, LPCSTR name);
/* When `message` is a WM_KEYDOWN or WM_SYSKEYDOWN (WM_CHAR, WM_SYSCHAR for character entries) of
 * an entry of the table, sends WM_COMMAND (cmd, 1) to `window` and returns nonzero; the message
 * is then not to be translated and dispatched. */
DZHOST_API int TranslateAcceleratorA(HWND window, HACCEL table, LPMSG message);
DZHOST_API BOOL DestroyAcceleratorTable(HACCEL table);

/* ---- strings --------------------------------------------------------------------------------- */
/* Copies the module's string `id` into buffer (at most bufferSize - 1 bytes and a zero) and returns
 * the bytes copied; 0 (and an empty buffer) when the module has no such string. */
DZHOST_API int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int bufferSize);

/* ---- message boxes --------------------------------------------------------------------------- */
#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONHAND 0x00000010L
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONMASK 0x000000F0L
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L
#define MB_DEFBUTTON3 0x00000200L
#define MB_DEFMASK 0x00000F00L
#define MB_APPLMODAL 0x00000000L
#define MB_SYSTEMMODAL 0x00001000L
#define MB_TASKMODAL 0x00002000L
#define MB_SETFOREGROUND 0x00010000L
#define MB_TOPMOST 0x00040000L

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

/* Asks the responder (the user on a display, a script in tests; headless by default the text
 * goes to stderr as "caption: text" and the default button answers). Text is Windows-1252.
 * Sent messages keep running while the box is open. */
DZHOST_API int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style);

DZHOST_EXTERN_C_END

#endif /* DZHOST_USER_H */
