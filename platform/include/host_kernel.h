/* host_kernel.h — the kernel area of the host: handles, global memory blocks, threads,
 * events and waits, clocks, classic file calls, version and directories, modules,
 * processes and the console title.
 *
 * Index
 *   errors            GetLastError, SetLastError
 *   global memory     GlobalAlloc … GlobalFree: blocks that never move except through GlobalReAlloc
 *   threads, waits    _beginthread, CreateEventA, WaitForSingleObject, CloseHandle, Sleep
 *   clocks            GetTickCount, dzhostProcessMilliseconds
 *   files             OpenFile, _lread, _lwrite, _llseek, _lclose, CopyFileA, DeleteFileA
 *   system            GetVersionExA, GetCurrentDirectoryA, GetWindowsDirectoryA, GetSystemDirectoryA,
 *                     GetEnvironmentVariableA
 *   modules           LoadLibraryA, GetModuleHandleA, FreeLibrary, GetProcAddress, dzhostRegisterModule
 *   processes         CreateProcessA, GetExitCodeProcess, GetCurrentProcessId, ExitProcess
 *   console           GetConsoleTitleA, SetConsoleTitleA
 *
 * The "Windows directory" and the "system directory" live under the host root:
 * $DZ_HOST_ROOT, else $XDG_DATA_HOME/dizivava-host, else ~/.local/share/dizivava-host
 * (folders windows/ and windows/system/, created on first use).
 */
#ifndef DZHOST_KERNEL_H
#define DZHOST_KERNEL_H

#include "host_types.h"
#include "host_resources.h"

DZHOST_EXTERN_C_BEGIN

/* ---- errors ---------------------------------------------------------------------------------- */
#define ERROR_SUCCESS 0L
#define NO_ERROR 0L
#define ERROR_INVALID_FUNCTION 1L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_OUTOFMEMORY 14L
#define ERROR_WRITE_FAULT 29L
#define ERROR_READ_FAULT 30L
#define ERROR_FILE_EXISTS 80L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_ENVVAR_NOT_FOUND 203L
#define ERROR_NOT_LOCKED 158L
#define ERROR_DIRECTORY 267L /* a current directory for a new process that is not a folder */
#define ERROR_INVALID_WINDOW_HANDLE 1400L
#define ERROR_INVALID_MENU_HANDLE 1401L
#define ERROR_INVALID_CURSOR_HANDLE 1402L
#define ERROR_INVALID_ICON_HANDLE 1405L
#define ERROR_CLASS_ALREADY_EXISTS 1410L
#define ERROR_CLASS_DOES_NOT_EXIST 1411L
#define ERROR_MENU_ITEM_NOT_FOUND 1456L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L

DZHOST_API DWORD GetLastError(void);          /* the calling thread's last error */
DZHOST_API void SetLastError(DWORD errorCode); /* sets the calling thread's last error */

/* ---- global memory blocks -------------------------------------------------------------------- */
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DDESHARE 0x2000
#define GMEM_SHARE 0x2000
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
#define GMEM_LOCKCOUNT 0x00FF
#define GMEM_INVALID_HANDLE 0x8000

/* Every block is reached through its handle and GlobalLock, whatever the flags; the data
 * address stays the same until GlobalReAlloc or GlobalFree, locked or not. */
DZHOST_API HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);            /* null when out of memory */
DZHOST_API LPVOID GlobalLock(HGLOBAL block);                         /* data address; counts locks */
DZHOST_API BOOL GlobalUnlock(HGLOBAL block);                         /* TRUE while still locked */
DZHOST_API SIZE_T GlobalSize(HGLOBAL block);                         /* exactly the size asked for */
DZHOST_API HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags); /* same handle, or null */
DZHOST_API HGLOBAL GlobalFree(HGLOBAL block);                        /* null on success */
DZHOST_API UINT GlobalFlags(HGLOBAL block);                          /* lock count in the low byte */

/* ---- threads, events and waits --------------------------------------------------------------- */
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_ABANDONED 0x00000080u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu
#define STILL_ACTIVE 0x00000103u

typedef DWORD(WINAPI *LPTHREAD_START_ROUTINE)(LPVOID parameter);

/* Starts a thread running start(argument); -1 on failure. The thread's handle closes itself
 * when the thread ends, as the runtime does. */
DZHOST_API uintptr_t _beginthread(void (*start)(void *), unsigned stackSize, void *argument);
/* Starts a thread; the handle is the caller's, waitable, and must be closed with CloseHandle. */
DZHOST_API HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, SIZE_T stackSize,
                               LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD flags,
                               LPDWORD threadId);
DZHOST_API BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
DZHOST_API DWORD GetCurrentThreadId(void); /* small numbers, never reused in a process */

DZHOST_API HANDLE CreateEventA(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState,
                               LPCSTR name);
DZHOST_API BOOL SetEvent(HANDLE event);
DZHOST_API BOOL ResetEvent(HANDLE event);
/* Waits for an event, a thread or a process; an auto-reset event is reset by the wait it releases. */
DZHOST_API DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);
DZHOST_API BOOL CloseHandle(HANDLE object);
DZHOST_API void Sleep(DWORD milliseconds);

/* ---- clocks ---------------------------------------------------------------------------------- */
DZHOST_API DWORD GetTickCount(void); /* milliseconds of the monotonic clock, wrapping at 2^32 */
/* Milliseconds since the process started: monotonic wall time, not processor time. */
DZHOST_API LONG dzhostProcessMilliseconds(void);

/* ---- classic file calls ---------------------------------------------------------------------- */
#define OFS_MAXPATHNAME 128
#define OF_READ 0x0000
#define OF_WRITE 0x0001
#define OF_READWRITE 0x0002
#define OF_SHARE_COMPAT 0x0000
#define OF_SHARE_EXCLUSIVE 0x0010
#define OF_SHARE_DENY_WRITE 0x0020
#define OF_SHARE_DENY_READ 0x0030
#define OF_SHARE_DENY_NONE 0x0040
#define OF_PARSE 0x0100
#define OF_DELETE 0x0200
#define OF_CREATE 0x1000
#define OF_EXIST 0x4000
#define HFILE_ERROR ((HFILE)-1)
#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2

typedef struct _OFSTRUCT {
    BYTE cBytes; /* size of this record */
    BYTE fFixedDisk;
    WORD nErrCode; /* the error of a failed open */
    WORD Reserved1;
    WORD Reserved2;
    CHAR szPathName[OFS_MAXPATHNAME]; /* the path opened, cut to fit */
} OFSTRUCT, *LPOFSTRUCT, *POFSTRUCT;

/* Opens, creates (truncating) or tests a file; HFILE_ERROR on failure. Paths of any length. */
DZHOST_API HFILE OpenFile(LPCSTR path, LPOFSTRUCT record, UINT style);
DZHOST_API HFILE _lopen(LPCSTR path, int readWrite);
DZHOST_API HFILE _lcreat(LPCSTR path, int attributes);
DZHOST_API UINT _lread(HFILE file, LPVOID buffer, UINT bytes);   /* bytes read, or HFILE_ERROR */
DZHOST_API UINT _lwrite(HFILE file, LPCCH buffer, UINT bytes);   /* bytes written, or HFILE_ERROR */
DZHOST_API LONG _llseek(HFILE file, LONG offset, int origin);    /* new position, or HFILE_ERROR */
DZHOST_API HFILE _lclose(HFILE file);                            /* 0, or HFILE_ERROR */
DZHOST_API BOOL CopyFileA(LPCSTR existingPath, LPCSTR newPath, BOOL failIfExists);
DZHOST_API BOOL DeleteFileA(LPCSTR path);

/* ---- version and directories ----------------------------------------------------------------- */
#define VER_PLATFORM_WIN32s 0
#define VER_PLATFORM_WIN32_WINDOWS 1
#define VER_PLATFORM_WIN32_NT 2

typedef struct _OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize; /* set by the caller to the size of this record */
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
} OSVERSIONINFOA, *POSVERSIONINFOA, *LPOSVERSIONINFOA;

DZHOST_API BOOL GetVersionExA(LPOSVERSIONINFOA info); /* the NT family */
/* Each returns the length copied, or the size needed (with the terminator) when the buffer is short. */
DZHOST_API DWORD GetCurrentDirectoryA(DWORD bufferSize, LPSTR buffer);
DZHOST_API BOOL SetCurrentDirectoryA(LPCSTR path);
DZHOST_API UINT GetWindowsDirectoryA(LPSTR buffer, UINT bufferSize);
DZHOST_API UINT GetSystemDirectoryA(LPSTR buffer, UINT bufferSize);
/* The variable's value and its length; the size needed (with the zero) when the buffer is short;
 * 0 and ERROR_ENVVAR_NOT_FOUND when it is not set. */
DZHOST_API DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD bufferSize);
/* The host root folder (see the top of this file), created on first use; no trailing slash. */
DZHOST_API const char *dzhostRootDirectory(void);

/* ---- modules --------------------------------------------------------------------------------- */
typedef void (*FARPROC)(void);

/* A shared library of the system registers itself when it is loaded, under its module name
 * ("Ruzizuzi20d.dll"), with its resource tables; it unregisters when unloaded. Names compare
 * without regard to case and ".dll" is optional. */
DZHOST_API HMODULE dzhostRegisterModule(LPCSTR name, const HOSTRESOURCES *resources);
DZHOST_API void dzhostUnregisterModule(HMODULE module);
/* A registered module by name; otherwise dlopen of "lib<name>.so" (".dll" dropped). */
DZHOST_API HMODULE LoadLibraryA(LPCSTR name);
DZHOST_API BOOL FreeLibrary(HMODULE module);
DZHOST_API HMODULE GetModuleHandleA(LPCSTR name); /* null name: the program itself */
DZHOST_API FARPROC GetProcAddress(HMODULE module, LPCSTR name);
DZHOST_API DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD bufferSize);
/* The resource tables a module registered; null for none. */
DZHOST_API const HOSTRESOURCES *dzhostModuleResources(HMODULE module);

/* ---- processes ------------------------------------------------------------------------------- */
#define CREATE_NEW_CONSOLE 0x00000010
#define NORMAL_PRIORITY_CLASS 0x00000020
#define STARTF_USESHOWWINDOW 0x00000001

typedef struct _STARTUPINFOA {
    DWORD cb;
    LPSTR lpReserved;
    LPSTR lpDesktop;
    LPSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
} STARTUPINFOA, *LPSTARTUPINFOA;

typedef struct _PROCESS_INFORMATION {
    HANDLE hProcess; /* waitable; signalled when the process ends */
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
} PROCESS_INFORMATION, *LPPROCESS_INFORMATION;

/* Starts a program. Without an application name the first word of the command line names it;
 * the command line is split into arguments the usual way (quotes group, backslashes before a
 * quote escape it). A name without '/' is looked for in the current directory, then on PATH. */
DZHOST_API BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine,
                               LPSECURITY_ATTRIBUTES processAttributes,
                               LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles,
                               DWORD creationFlags, LPVOID environment, LPCSTR currentDirectory,
                               LPSTARTUPINFOA startupInfo, LPPROCESS_INFORMATION processInformation);
/* STILL_ACTIVE while running; the exit status, or 128 + signal for a killed process. */
DZHOST_API BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);
DZHOST_API DWORD GetCurrentProcessId(void);
DZHOST_API void ExitProcess(UINT exitCode) __attribute__((noreturn));
DZHOST_API void GetStartupInfoA(LPSTARTUPINFOA info);

/* ---- console --------------------------------------------------------------------------------- */
/* The title starts as the program's command line; setting it also sets the terminal's title
 * when standard output is a terminal. Text is Windows-1252. */
DZHOST_API DWORD GetConsoleTitleA(LPSTR buffer, DWORD bufferSize);
DZHOST_API BOOL SetConsoleTitleA(LPCSTR title);

/* Splits a command line into arguments by the rules CreateProcessA uses. Writes up to maxArguments
 * pointers into arguments, pointing into storage (storageSize bytes, which receives the unquoted
 * words); returns the number of arguments, or -1 when storage or the pointer table is too small. */
DZHOST_API int dzhostSplitCommandLine(LPCSTR commandLine, char **arguments, int maxArguments, char *storage,
                                      size_t storageSize);

DZHOST_EXTERN_C_END

#endif /* DZHOST_KERNEL_H */
