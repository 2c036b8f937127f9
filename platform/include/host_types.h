/* host_types.h — the scalar types, handles, macros and small records of the host interface.
 *
 * Widths are those of the original 32-bit system and stay fixed on 64-bit Linux:
 * BOOL, LONG, DWORD are 32 bits, WORD 16, BYTE 8. The message parameters WPARAM,
 * LPARAM and LRESULT are pointer-sized, so pointers travel through messages intact.
 * Handles are opaque pointers; the host never hands out the same value twice in a
 * process, so a stale handle never names a newer object.
 *
 * Compiles as C99 and as C++.
 */
#ifndef DZHOST_TYPES_H
#define DZHOST_TYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define DZHOST_EXTERN_C_BEGIN extern "C" {
#define DZHOST_EXTERN_C_END }
#else
#define DZHOST_EXTERN_C_BEGIN
#define DZHOST_EXTERN_C_END
#endif

#define DZHOST_API __attribute__((visibility("default")))

/* Calling-convention words of the original system; one convention on Linux. */
#define WINAPI
#define APIENTRY
#define CALLBACK
#define PASCAL
#define far
#define near
#define FAR
#define NEAR
#define CONST const
#ifndef VOID
#define VOID void
#endif

/* ---- scalars --------------------------------------------------------------------------------- */
typedef int32_t BOOL;
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef int32_t INT;
typedef uint32_t UINT;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef float FLOAT;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef WORD ATOM;
typedef DWORD COLORREF;

typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t DWORD_PTR;
typedef ULONG_PTR SIZE_T;

typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;

typedef void *PVOID;
typedef void *LPVOID;
typedef const void *LPCVOID;
typedef CHAR *LPSTR;
typedef CHAR *PSTR;
typedef const CHAR *LPCSTR;
typedef const CHAR *PCSTR;
typedef const CHAR *LPCCH;
typedef BYTE *LPBYTE;
typedef BYTE *PBYTE;
typedef WORD *LPWORD;
typedef DWORD *LPDWORD;
typedef DWORD *PDWORD;
typedef LONG *LPLONG;
typedef BOOL *LPBOOL;
typedef INT *LPINT;
typedef UINT *LPUINT;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

/* ---- handles --------------------------------------------------------------------------------- */
#define DZHOST_DECLARE_HANDLE(name)                                                                     \
    struct name##__ {                                                                                   \
        int unused;                                                                                     \
    };                                                                                                  \
    typedef struct name##__ *name

typedef void *HANDLE;
typedef HANDLE *LPHANDLE;
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;
typedef void *HGDIOBJ;
DZHOST_DECLARE_HANDLE(HWND);
DZHOST_DECLARE_HANDLE(HINSTANCE);
typedef HINSTANCE HMODULE;
DZHOST_DECLARE_HANDLE(HMENU);
DZHOST_DECLARE_HANDLE(HICON);
DZHOST_DECLARE_HANDLE(HACCEL);
typedef HICON HCURSOR;
DZHOST_DECLARE_HANDLE(HDC);
DZHOST_DECLARE_HANDLE(HGLRC);
DZHOST_DECLARE_HANDLE(HPEN);
DZHOST_DECLARE_HANDLE(HBRUSH);
DZHOST_DECLARE_HANDLE(HFONT);
DZHOST_DECLARE_HANDLE(HBITMAP);
DZHOST_DECLARE_HANDLE(HPALETTE);
DZHOST_DECLARE_HANDLE(HRGN);
DZHOST_DECLARE_HANDLE(HKEY);
typedef HKEY *PHKEY;
typedef int HFILE;

#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)

/* ---- packing and unpacking ------------------------------------------------------------------- */
#define MAKEWORD(low, high) ((WORD)(((BYTE)((DWORD_PTR)(low) & 0xff)) | ((WORD)((BYTE)((DWORD_PTR)(high) & 0xff))) << 8))
#define MAKELONG(low, high) ((LONG)(((WORD)((DWORD_PTR)(low) & 0xffff)) | ((DWORD)((WORD)((DWORD_PTR)(high) & 0xffff))) << 16))
#define LOWORD(l) ((WORD)((DWORD_PTR)(l) & 0xffff))
#define HIWORD(l) ((WORD)(((DWORD_PTR)(l) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)((DWORD_PTR)(w) & 0xff))
#define HIBYTE(w) ((BYTE)(((DWORD_PTR)(w) >> 8) & 0xff))
#define MAKEWPARAM(low, high) ((WPARAM)(DWORD)MAKELONG(low, high))
#define MAKELPARAM(low, high) ((LPARAM)(DWORD)MAKELONG(low, high))
#define MAKELRESULT(low, high) ((LRESULT)(DWORD)MAKELONG(low, high))
/* Signed client coordinates of a mouse message. */
#define GET_X_LPARAM(lp) ((int)(SHORT)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(SHORT)HIWORD(lp))

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) (LOBYTE(rgb))
#define GetGValue(rgb) (LOBYTE(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))

/* Integer resource identifiers travel in a string pointer. */
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCE(i) MAKEINTRESOURCEA(i)
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)

#define MAX_PATH 260
#define INFINITE 0xFFFFFFFFu

/* ---- small records --------------------------------------------------------------------------- */
typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT, *PPOINT, *LPPOINT;

typedef struct tagSIZE {
    LONG cx;
    LONG cy;
} SIZE, *PSIZE, *LPSIZE;

typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *PRECT, *LPRECT;
typedef const RECT *LPCRECT;

typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time; /* GetTickCount when the message was queued */
    POINT pt;   /* cursor position in screen coordinates when the message was queued */
} MSG, *PMSG, *LPMSG;

typedef struct _SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *PSECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;

#endif /* DZHOST_TYPES_H */
