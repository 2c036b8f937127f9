/* uninstall.c — removes what the setup put on this machine: the registry entries of the
 * installation and the two library builds in the system directory. The installation directory
 * itself is left to the user.
 *
 * Like the setup it has no window of its own, only message boxes. Exit codes: 1 when the user
 * cancels at the start, 0 otherwise; failures to delete are not reported.
 */
#include <windows.h>

#include <stdio.h>
#include <string.h>

#define INSTALLATION_KEY "Software\\Rivazode Zevuzaru\\Dizivava\\ViraridoZuro"
#define CAPTION "Dizivava Uninstaller"

static void reportKeyProblem(void) {
    MessageBoxA(NULL, "Error: Could not create registry key:\n\n" INSTALLATION_KEY, "Dizivava Uninstall",
                MB_OK);
}

/* Deletes the two builds the setup copied, by their names, through the command interpreter. The
 * system directory is quoted, so a path with spaces or the interpreter's special characters stays
 * one file name. */
static void deleteLibraryBuilds(void) {
    char system[MAX_PATH], command[2 * MAX_PATH + 64];
    UINT length = GetSystemDirectoryA(system, sizeof system);

    if (length == 0 || length >= sizeof system)
        return;
    snprintf(command, sizeof command, "del \"%s/Ruzizuzi20d.dll\" \"%s/Roverora20r.dll\"", system, system);
    dzhostSystem(command);
}

int main(void) {
    HKEY key = NULL;
    DWORD disposition, type, size;
    BYTE installation[MAX_PATH];

    if (MessageBoxA(NULL,
                    "This will remove:\n\n"
                    "- The Dizivava DLLs in the system directory\n"
                    "- The Dizivava registry entries\n"
                    "- The Dizivava directory",
                    CAPTION, MB_OKCANCEL) == IDCANCEL)
        ExitProcess(1);

    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, INSTALLATION_KEY, 0, NULL, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, NULL, &key, &disposition) != ERROR_SUCCESS) {
        key = NULL;
        reportKeyProblem();
    }
    size = sizeof installation;
    if (RegQueryValueExA(key, "ViraridoZuro", NULL, &type, installation, &size) != ERROR_SUCCESS)
        reportKeyProblem();
    if (key)
        RegCloseKey(key);

    /* Innermost first: a key that still has subkeys stays. */
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, INSTALLATION_KEY);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, "Software\\Rivazode Zevuzaru\\Dizivava");
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, "Software\\Rivazode Zevuzaru");

    deleteLibraryBuilds();

    MessageBoxA(NULL,
                "Thank you for trying the Dizivava Graphic Library.\n\n"
                "You can now delete the Dizivava directory.",
                CAPTION, MB_OKCANCEL);
    ExitProcess(0);
}
