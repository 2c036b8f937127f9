/* host_call_recorder.c — preloaded (LD_PRELOAD) into a program under test, it writes down the host
 * calls through which the installation programs talk to the person and to the machine, one line
 * each, to the file named by DZ_RECORD, and then lets the host carry them out:
 *
 *   box 0x<style> <caption>|<text>                   MessageBoxA
 *   set <value name> <type> <size> <data>            RegSetValueExA (the data with its zeros)
 *   shell <verb>|<file>|<directory>|<show>           ShellExecuteA
 *
 * Line breaks, the bell and zero bytes are written as \n, \a and \0. With DZ_SHELL_RESULT set,
 * ShellExecuteA returns that number in place of opening anything, as a shell that fails would.
 */
#define _GNU_SOURCE
#include <windows.h>

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

static void writeEscaped(FILE *file, const char *bytes, size_t size) {
    size_t i;
    for (i = 0; i < size; ++i) {
        switch (bytes[i]) {
        case '\n':
            fputs("\\n", file);
            break;
        case '\a':
            fputs("\\a", file);
            break;
        case '\0':
            fputs("\\0", file);
            break;
        default:
            fputc(bytes[i], file);
        }
    }
}

static size_t length(const char *text) {
    size_t size = 0;
    while (text && text[size])
        ++size;
    return size;
}

/* Opens the record for one more line; null when none is wanted. */
static FILE *record(void) {
    const char *path = getenv("DZ_RECORD");
    return path && *path ? fopen(path, "a") : NULL;
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    typedef int (*Call)(HWND, LPCSTR, LPCSTR, UINT);
    FILE *file = record();
    if (file) {
        fprintf(file, "box 0x%X ", style);
        writeEscaped(file, caption, length(caption));
        fputc('|', file);
        writeEscaped(file, text, length(text));
        fputc('\n', file);
        fclose(file);
    }
    return ((Call)dlsym(RTLD_NEXT, "MessageBoxA"))(owner, text, caption, style);
}

LSTATUS RegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE *data, DWORD size) {
    typedef LSTATUS (*Call)(HKEY, LPCSTR, DWORD, DWORD, const BYTE *, DWORD);
    FILE *file = record();
    if (file) {
        fprintf(file, "set %s %lu %lu ", name ? name : "", (unsigned long)type, (unsigned long)size);
        writeEscaped(file, (const char *)data, data ? size : 0);
        fputc('\n', file);
        fclose(file);
    }
    return ((Call)dlsym(RTLD_NEXT, "RegSetValueExA"))(key, name, reserved, type, data, size);
}

HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT show) {
    typedef HINSTANCE (*Call)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
    const char *result = getenv("DZ_SHELL_RESULT");
    FILE *log = record();
    if (log) {
        fprintf(log, "shell %s|%s|%s|%d\n", verb ? verb : "", file ? file : "", directory ? directory : "",
                show);
        fclose(log);
    }
    if (result && *result)
        return (HINSTANCE)(INT_PTR)atoi(result);
    return ((Call)dlsym(RTLD_NEXT, "ShellExecuteA"))(owner, verb, file, parameters, directory, show);
}
