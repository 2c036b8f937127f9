/* host_shell.h — the shell: opening a document or an address with the program the desktop
 * associates with it, and the command interpreter.
 *
 * ShellExecuteA with the verb "open" (or null): a file is taken in `directory` (else in the
 * current directory) and must exist; an address ("http:", "https:", "file:", "mailto:") is
 * passed as it is. On X11 it goes to the desktop's opener, xdg-open, which is not waited for;
 * headless nothing is started and "open: " + the full path or address is written to stderr.
 * A result above 32 is success; else ERROR_FILE_NOT_FOUND (2), ERROR_PATH_NOT_FOUND (3) or
 * SE_ERR_NOASSOC (31: no opener, or another verb). A responder's shellOpen member
 * (host_test.h) answers in place of all this.
 *
 * The command interpreter is the program COMSPEC names; the host sets COMSPEC to its own
 * dzcmd when it is unset, so getenv and GetEnvironmentVariableA find it. dzhostSystem is the
 * runtime's command call: `system` run through "COMSPEC /c command".
 */
#ifndef DZHOST_SHELL_H
#define DZHOST_SHELL_H

#include "host_types.h"

DZHOST_EXTERN_C_BEGIN

#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_OOM 8
#define SE_ERR_SHARE 26
#define SE_ERR_ASSOCINCOMPLETE 27
#define SE_ERR_DDETIMEOUT 28
#define SE_ERR_DDEFAIL 29
#define SE_ERR_DDEBUSY 30
#define SE_ERR_NOASSOC 31
#define SE_ERR_DLLNOTFOUND 32

/* The result, a number, travels as a module handle: compare (INT_PTR) result > 32. */
DZHOST_API HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                                   INT show);

/* Runs `command` through the command interpreter (COMSPEC /c command) and waits: its exit status,
 * or -1 when no interpreter could be started. A null command asks whether one exists (nonzero).
 * When the program COMSPEC names cannot be started, the host's dzcmd runs the command. */
DZHOST_API int dzhostSystem(const char *command);
/* The path of the host's command interpreter dzcmd, installed beside the host. */
DZHOST_API const char *dzhostCommandInterpreter(void);

DZHOST_EXTERN_C_END

#endif /* DZHOST_SHELL_H */
