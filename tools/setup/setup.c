/* setup.c — installs Dizivava on this machine from the folder the distribution was unpacked in.
 *
 * The program has no window of its own: a sequence of message boxes. Run from the distribution's
 * folder (its current directory is the installation directory), it
 *   - copies both library builds into the system directory, and the header and the link files
 *     into the demo project folders;
 *   - records the installation directory and the documentation directory in the registry, where
 *     the library's documentation command and the uninstaller find them;
 *   - on request runs the example programs one after another, and opens the welcome page of the
 *     documentation.
 * Exit codes: 0 when finished, 1 when the user cancelled or the registry or a copy failed. A failed
 * copy ends the program at once and leaves the files copied so far; nothing is ever undone.
 */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define INSTALLATION_KEY "Software\\Rivazode Zevuzaru\\Dizivava\\ViraridoZuro"
#define VERSION_TEXT "Dizivava (v2.000, 27-FEB-99)"
#define SETUP_CAPTION "Welcome to the Dizivava Setup"
#define DEMO_CAPTION "Welcome to the Dizivava Demo"
#define PLAIN_CAPTION "Dizivava Setup"

/* The files the setup copies, in this order: paths relative to the installation directory, a
 * target relative to the system directory where it says so. */
typedef struct FileCopy {
    const char *from;
    BOOL intoSystemDirectory;
    const char *to;
} FileCopy;

static const FileCopy fileCopies[] = {
    {"Examples/Ruzizuzi20d.dll", TRUE, "Ruzizuzi20d.dll"},
    {"Examples/Roverora20r.dll", TRUE, "Roverora20r.dll"},
    {"Examples/Dizivava.h", FALSE, "Examples/Win32Demo/Dizivava.h"},
    {"Examples/Dizivava.h", FALSE, "Examples/ConsoleDemo/Dizivava.h"},
    {"Examples/Dizivava.h", FALSE, "Examples/MfcDemo/Dizivava.h"},
    {"Examples/Dizivava.h", FALSE, "Examples/BuilderDemo/Dizivava.h"},
    {"Examples/Ruzizuzi20d.lib", FALSE, "Examples/Win32Demo/Ruzizuzi20d.lib"},
    {"Examples/Ruzizuzi20d.lib", FALSE, "Examples/MfcDemo/Ruzizuzi20d.lib"},
    {"Examples/Ruzizuzi20d.lib", FALSE, "Examples/ConsoleDemo/Ruzizuzi20d.lib"},
    {"Examples/Roverora20r.lib", FALSE, "Examples/BuilderDemo/Roverora20r.lib"},
};

/* The example programs in the order they are shown. Without ".exe" a demo program and its project
 * folder cannot share a name, so the demo programs live in their project folders. */
static const char *const examplePrograms[] = {
    "Examples/hello",           "Examples/Win32Demo/Win32Demo",
    "Examples/MfcDemo/MfcDemo", "Examples/ConsoleDemo/ConsoleDemo",
    "Examples/several_windows", "Examples/functions_2d",
    "Examples/colour_cube",     "Examples/primitives",
    "Examples/face_sets",       "Examples/elevation_grid",
    "Examples/quadrics",        "Examples/selection",
    "Examples/lights",          "Examples/new_node",
    "Examples/bitmaps",         "Examples/fractal_landscape",
};

/* The longest path the setup builds below the installation directory. */
#define LONGEST_RELATIVE_PATH "Examples/ConsoleDemo/Ruzizuzi20d.lib"

typedef struct Paths {
    char system[MAX_PATH];        /* the system directory, with "/" at the end */
    char installation[MAX_PATH];  /* the current directory, with "/" at the end */
    char documentation[MAX_PATH]; /* installation + "doc/pages/" */
} Paths;

/* Ends the folder name of `length` characters in `path` (a MAX_PATH buffer) with "/"; FALSE when
 * there is none, or when `longestName` would not fit behind it. */
static BOOL endFolderName(char *path, DWORD length, const char *longestName) {
    if (length == 0 || length >= MAX_PATH || length + 1 + strlen(longestName) >= MAX_PATH)
        return FALSE;
    if (path[length - 1] != '/')
        strcpy(path + length, "/");
    return TRUE;
}

/* The three directories; FALSE when one cannot be found or is too long for the paths below it. */
static BOOL buildPaths(Paths *paths) {
    if (!endFolderName(paths->system, GetSystemDirectoryA(paths->system, MAX_PATH), "Roverora20r.dll") ||
        !endFolderName(paths->installation, GetCurrentDirectoryA(MAX_PATH, paths->installation),
                       LONGEST_RELATIVE_PATH))
        return FALSE;
    return snprintf(paths->documentation, MAX_PATH, "%sdoc/pages/", paths->installation) < MAX_PATH;
}

/* Writes a string value with its terminating zero counted, so every reader gets a terminated
 * string. The result is not examined: the copies show whether the installation works. */
static void writeString(HKEY key, const char *name, const char *text) {
    RegSetValueExA(key, name, 0, REG_SZ, (const BYTE *)text, (DWORD)strlen(text) + 1);
}

/* Copies every file, overwriting what is there; on a failure the error box names both paths and
 * the program ends at once, leaving the files already copied. */
static void copyFiles(const Paths *paths) {
    char source[MAX_PATH], target[MAX_PATH], text[3 * MAX_PATH];
    size_t i;

    for (i = 0; i < sizeof fileCopies / sizeof fileCopies[0]; ++i) {
        const FileCopy *copy = &fileCopies[i];
        snprintf(source, sizeof source, "%s%s", paths->installation, copy->from);
        snprintf(target, sizeof target, "%s%s",
                 copy->intoSystemDirectory ? paths->system : paths->installation, copy->to);
        if (!CopyFileA(source, target, FALSE)) {
            snprintf(text, sizeof text, "File copy failed!\n\nSource: %s\nTarget: %s", source, target);
            MessageBoxA(NULL, text, "Dizivava Setup Error", MB_ICONERROR);
            _Exit(1); /* at once: no exit handlers */
        }
    }
}

/* Starts a program with its path as its only argument and waits for its end; a program that
 * cannot be started is skipped without a message. */
static void runAndWait(const char *path) {
    char commandLine[MAX_PATH + 2];
    STARTUPINFOA startup;
    PROCESS_INFORMATION process;

    /* Quoted, so a path with spaces stays one argument. */
    snprintf(commandLine, sizeof commandLine, "\"%s\"", path);
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    if (!CreateProcessA(path, commandLine, NULL, NULL, FALSE, NORMAL_PRIORITY_CLASS, NULL, NULL, &startup,
                        &process))
        return;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

static void runExamples(const Paths *paths) {
    char path[MAX_PATH];
    size_t i;

    MessageBoxA(NULL,
                "The following applications where made with Dizivava.\n"
                "You can use Dizivava in standard C with any Windows API\n"
                "(Win32, MFC, C++Builder, Delphi) or with Dizivava Windows\n"
                "where no system or windows programming is necessary to\n"
                "create easily powerful and interactive 2D and 3D graphics.",
                DEMO_CAPTION, MB_OK);
    for (i = 0; i < sizeof examplePrograms / sizeof examplePrograms[0]; ++i) {
        snprintf(path, sizeof path, "%s%s", paths->installation, examplePrograms[i]);
        runAndWait(path);
    }
}

/* Opens the welcome page from the documentation directory; reports what the shell could not do. */
static void openWelcomePage(const Paths *paths) {
    INT_PTR result =
        (INT_PTR)ShellExecuteA(NULL, "open", "fsWelcome_e.html", NULL, paths->documentation, SW_SHOWNORMAL);
    const char *problem = NULL;

    switch (result) {
    case 0:
        problem = "\a The operatingsystem is out of memory!";
        break;
    case SE_ERR_FNF:
        problem = "File not found!";
        break;
    case SE_ERR_PNF:
        problem = "Path not found!";
        break;
    default:
        break;
    }
    if (problem)
        MessageBoxA(NULL, problem, PLAIN_CAPTION, MB_OK);
}

int main(void) {
    HKEY key;
    DWORD disposition;
    Paths paths;

    if (MessageBoxA(NULL,
                    "This will install " VERSION_TEXT "\n\n"
                    "It is assumed that the Dizivava.exe package was\n"
                    "expanded before to the final target directory.",
                    SETUP_CAPTION, MB_OKCANCEL) == IDCANCEL)
        ExitProcess(1);
    if (MessageBoxA(NULL,
                    "The Setup will:\n\n"
                    "- copy the Dizivava DLLs into the system directory\n"
                    "- write the path of the Dizivava documentation into the registry\n\n"
                    "  (Use Uninstall.exe to remove Dizivava and its registry entries)",
                    SETUP_CAPTION, MB_OKCANCEL) == IDCANCEL)
        ExitProcess(1);

    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, INSTALLATION_KEY, 0, NULL, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, NULL, &key, &disposition) != ERROR_SUCCESS) {
        MessageBoxA(NULL, "Writing into the registry failed!", PLAIN_CAPTION, MB_OK);
        ExitProcess(1);
    }
    if (!buildPaths(&paths)) {
        MessageBoxA(
            NULL, "The Dizivava directory or the system directory cannot be found, or its path is too long.",
            "Dizivava Setup Error", MB_ICONERROR);
        RegCloseKey(key);
        ExitProcess(1);
    }
    writeString(key, "DocuPath", paths.documentation);
    writeString(key, "ViraridoZuro", paths.installation);
    RegCloseKey(key);

    copyFiles(&paths);

    if (MessageBoxA(NULL, "Do you want to run some Dizivava examples ?", SETUP_CAPTION, MB_YESNO) == IDYES)
        runExamples(&paths);

    if (MessageBoxA(NULL,
                    "Thanks you for trying " VERSION_TEXT "\n\n"
                    "Dizivava is improved constantly. You find the latest news,\n"
                    "versions and examples on its home page:\n\n"
                    "    http://www.rivazode-zevuzaru.de/dizivava/\n\n"
                    "Your comments, ideas and bug reports are always welcome.\n\n"
                    "Do you want to have a look at the online documentation ?",
                    DEMO_CAPTION, MB_YESNO) == IDYES)
        openWelcomePage(&paths);

    MessageBoxA(NULL, "Dizivava Setup is finished.", PLAIN_CAPTION, MB_OK);
    ExitProcess(0);
}
