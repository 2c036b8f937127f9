/* host_commdlg.h — the common file dialogs: a person chooses a file to open or a name to save.
 *
 * Index
 *   record      OPENFILENAMEA and its OFN_* flags
 *   calls       GetOpenFileNameA, GetSaveFileNameA, CommDlgExtendedError (CDERR_*, FNERR_*)
 *
 * What the dialog gives back
 * - lpstrFile: the full path chosen (a relative name is taken in lpstrInitialDir, else in the
 *   current directory); FNERR_BUFFERTOOSMALL when it does not fit nMaxFile, with the size needed
 *   in the buffer's first two bytes and nothing written past the buffer.
 * - lpstrFileTitle: the name alone (cut to fit); nFileOffset and nFileExtension: where the name
 *   and its extension start in lpstrFile (the extension's offset is that of the terminating zero
 *   for a name without one, 0 for a name ending in ".").
 * - lpstrDefExt: its first three characters are appended, after a ".", to a name without an
 *   extension; OFN_EXTENSIONDIFFERENT is set when the name has another extension.
 * - nFilterIndex: the filter (1-based pair of lpstrFilter) that was chosen.
 * - OFN_PATHMUSTEXIST, OFN_FILEMUSTEXIST refuse a folder or file that does not exist, and
 *   OFN_OVERWRITEPROMPT asks "<name> already exists.\nDo you want to replace it?" (Yes/No)
 *   before a save dialog returns an existing file: the person is told and chooses again.
 * - Without OFN_NOCHANGEDIR the chosen file's folder becomes the current directory.
 * On X11 the person chooses in a dialog window; headless the responder's fileDialog member
 * (host_test.h) chooses, else the next DZ_ANSWERS entry (a path, or "cancel"), else the dialog
 * is cancelled. A cancelled dialog returns FALSE with CommDlgExtendedError 0.
 */
#ifndef DZHOST_COMMDLG_H
#define DZHOST_COMMDLG_H

#include "host_types.h"

DZHOST_EXTERN_C_BEGIN

typedef UINT_PTR(CALLBACK *LPOFNHOOKPROC)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

typedef struct tagOFNA {
    DWORD lStructSize;          /* sizeof (OPENFILENAMEA) */
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;         /* pairs "text\0pattern;pattern\0", ending with an empty text */
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;         /* 1-based */
    LPSTR lpstrFile;            /* in: a name to start with (or empty); out: the full path */
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;       /* out: the name alone; may be null */
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;     /* null: the current directory */
    LPCSTR lpstrTitle;          /* null: "Open" or "Save As" */
    DWORD Flags;                /* OFN_* */
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;     /* not called: the host's dialogs have no hooks */
    LPCSTR lpTemplateName;
} OPENFILENAMEA, *LPOPENFILENAMEA;

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_SHOWHELP 0x00000010
#define OFN_ENABLEHOOK 0x00000020
#define OFN_ENABLETEMPLATE 0x00000040
#define OFN_ENABLETEMPLATEHANDLE 0x00000080
#define OFN_NOVALIDATE 0x00000100
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_EXTENSIONDIFFERENT 0x00000400
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_CREATEPROMPT 0x00002000
#define OFN_SHAREAWARE 0x00004000
#define OFN_NOREADONLYRETURN 0x00008000
#define OFN_NOTESTFILECREATE 0x00010000
#define OFN_NONETWORKBUTTON 0x00020000
#define OFN_NOLONGNAMES 0x00040000
#define OFN_EXPLORER 0x00080000
#define OFN_NODEREFERENCELINKS 0x00100000
#define OFN_LONGNAMES 0x00200000

/* CommDlgExtendedError codes */
#define CDERR_DIALOGFAILURE 0xFFFF
#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define FNERR_SUBCLASSFAILURE 0x3001
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003

/* TRUE when a file was chosen; FALSE when cancelled or on an error (CommDlgExtendedError). */
DZHOST_API BOOL GetOpenFileNameA(LPOPENFILENAMEA ofn);
DZHOST_API BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn);
/* The error of the calling thread's last file dialog; 0 after a choice or a cancel. */
DZHOST_API DWORD CommDlgExtendedError(void);

DZHOST_EXTERN_C_END

#endif /* DZHOST_COMMDLG_H */
