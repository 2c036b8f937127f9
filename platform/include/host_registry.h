/* host_registry.h — the registry area of the host: keys and values that outlive the process.
 *
 * Index
 *   roots, types      HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, HKEY_CLASSES_ROOT; REG_SZ … REG_DWORD
 *   access            KEY_READ, KEY_WRITE, KEY_ALL_ACCESS …
 *   keys              RegCreateKeyExA, RegOpenKeyExA, RegCloseKey, RegDeleteKeyA, RegEnumKeyExA, RegFlushKey
 *   values            RegSetValueExA, RegQueryValueExA, RegDeleteValueA, RegEnumValueA
 *
 * Storage. Every key and value lives in the text file `registry` under the host root (see
 * host_kernel.h), which a person may read and mend with an editor, or with the dzreg tool.
 * Every change is read, applied and written back under a file lock, the file replaced
 * atomically (a temporary file, then rename), so programs writing at once lose nothing and a
 * reader never sees half a file. HKEY_CLASSES_ROOT is HKEY_LOCAL_MACHINE\Software\Classes.
 *
 * Names. Key paths take "\" as the separator; "/" is an ordinary character of a name. Names
 * compare without regard to case (Windows-1252 letters included) and keep the case they were
 * created with. A null or empty value name is the key's default value.
 *
 * Strings. A REG_SZ or REG_EXPAND_SZ value holds its text up to the first zero of the data
 * given; a query returns the text with its terminating zero, and counts it in the size.
 *
 * Every call returns ERROR_SUCCESS or the OS's error code (it does not set the last error).
 * A key deleted while a handle to it is open reports ERROR_KEY_DELETED through that handle.
 */
#ifndef DZHOST_REGISTRY_H
#define DZHOST_REGISTRY_H

#include "host_types.h"
#include "host_kernel.h" /* ERROR_SUCCESS … */

DZHOST_EXTERN_C_BEGIN

/* ---- roots and value types ------------------------------------------------------------------- */
#define HKEY_CLASSES_ROOT ((HKEY)(ULONG_PTR)((LONG)0x80000000))
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR)((LONG)0x80000001))
#define HKEY_LOCAL_MACHINE ((HKEY)(ULONG_PTR)((LONG)0x80000002))

#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4
#define REG_DWORD_LITTLE_ENDIAN 4
#define REG_MULTI_SZ 7

#define REG_OPTION_NON_VOLATILE 0x00000000L
#define REG_CREATED_NEW_KEY 0x00000001L
#define REG_OPENED_EXISTING_KEY 0x00000002L

/* ---- errors beyond the kernel's -------------------------------------------------------------- */
#define ERROR_BAD_PATHNAME 161L
#define ERROR_MORE_DATA 234L
#define ERROR_NO_MORE_ITEMS 259L
#define ERROR_BADKEY 1010L
#define ERROR_CANTOPEN 1011L
#define ERROR_CANTREAD 1012L
#define ERROR_CANTWRITE 1013L
#define ERROR_KEY_DELETED 1018L

/* ---- access ---------------------------------------------------------------------------------- */
typedef DWORD ACCESS_MASK;
typedef ACCESS_MASK REGSAM;
typedef LONG LSTATUS;

#define DELETE 0x00010000L
#define READ_CONTROL 0x00020000L
#define WRITE_DAC 0x00040000L
#define WRITE_OWNER 0x00080000L
#define SYNCHRONIZE 0x00100000L
#define STANDARD_RIGHTS_REQUIRED 0x000F0000L
#define STANDARD_RIGHTS_READ READ_CONTROL
#define STANDARD_RIGHTS_WRITE READ_CONTROL
#define STANDARD_RIGHTS_ALL 0x001F0000L

#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_CREATE_SUB_KEY 0x0004
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#define KEY_NOTIFY 0x0010
#define KEY_CREATE_LINK 0x0020
#define KEY_WOW64_64KEY 0x0100
#define KEY_WOW64_32KEY 0x0200
#define KEY_READ ((STANDARD_RIGHTS_READ | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY) & ~SYNCHRONIZE)
#define KEY_WRITE ((STANDARD_RIGHTS_WRITE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY) & ~SYNCHRONIZE)
#define KEY_EXECUTE (KEY_READ & ~SYNCHRONIZE)
#define KEY_ALL_ACCESS                                                                                          \
    ((STANDARD_RIGHTS_ALL | KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_ENUMERATE_SUB_KEYS |    \
      KEY_NOTIFY | KEY_CREATE_LINK) &                                                                          \
     ~SYNCHRONIZE)

/* The time of a key's last change; the host reports none (zero). */
#ifndef DZHOST_FILETIME_DEFINED
#define DZHOST_FILETIME_DEFINED
typedef struct _FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
} FILETIME, *PFILETIME, *LPFILETIME;
#endif

/* ---- keys ------------------------------------------------------------------------------------ */
/* Opens subKey of `key`, creating it and every missing key on the way; `disposition` (may be null)
 * says REG_CREATED_NEW_KEY or REG_OPENED_EXISTING_KEY. The class and options are accepted and
 * not kept. A handle opened with `access` may do what the access allows. */
DZHOST_API LSTATUS RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options,
                                   REGSAM access, const SECURITY_ATTRIBUTES *security, PHKEY result,
                                   LPDWORD disposition);
/* Opens an existing key (ERROR_FILE_NOT_FOUND otherwise); a null or empty subKey opens `key` again. */
DZHOST_API LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
DZHOST_API LSTATUS RegCloseKey(HKEY key);
/* Deletes subKey, which must have no subkeys of its own (ERROR_ACCESS_DENIED otherwise). */
DZHOST_API LSTATUS RegDeleteKeyA(HKEY key, LPCSTR subKey);
/* The name of subkey number `index` (in order of name); nameLength holds the buffer size on entry
 * and the name's length without the zero on return. ERROR_NO_MORE_ITEMS past the last. */
DZHOST_API LSTATUS RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD nameLength, LPDWORD reserved,
                                 LPSTR keyClass, LPDWORD classLength, PFILETIME lastWriteTime);
/* Every change is on disk when its call returns: this only checks the handle. */
DZHOST_API LSTATUS RegFlushKey(HKEY key);

/* ---- values ---------------------------------------------------------------------------------- */
DZHOST_API LSTATUS RegSetValueExA(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE *data,
                                  DWORD dataSize);
/* The value's type and data. `dataSize` holds the buffer size on entry and the data's size on
 * return; a buffer too short gives ERROR_MORE_DATA (and the size needed), a null buffer the
 * size alone. */
DZHOST_API LSTATUS RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                                    LPDWORD dataSize);
DZHOST_API LSTATUS RegDeleteValueA(HKEY key, LPCSTR valueName);
/* Value number `index` in the order the values were created, as RegEnumKeyExA and RegQueryValueExA. */
DZHOST_API LSTATUS RegEnumValueA(HKEY key, DWORD index, LPSTR valueName, LPDWORD valueNameLength,
                                 LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);

DZHOST_EXTERN_C_END

#endif /* DZHOST_REGISTRY_H */
