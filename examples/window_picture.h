/* window_picture.h — what the picture programs share: their window "Dizivava demo" with its
 * message loop, and the headless run that writes the window's picture (each program with its own
 * writer) and closes the window.
 *
 * Included by one source file of each program (the functions are static).
 */
#ifndef WINDOW_PICTURE_H
#define WINDOW_PICTURE_H

#include <windows.h>
#include <host_test.h>

#include <stdio.h>
#include <string.h>

/* How a program writes its window's picture to a file; TRUE when the file was written. */
typedef BOOL (*PictureWriter)(HWND window, const char *path);

static int isHeadless(void) {
    return strcmp(dzhostDisplayName(), "headless") == 0;
}

/* After a paint, headless: writes the window's picture to `path` with `write`, reports it, and
 * closes the window as a person would. Returns FALSE only when the picture could not be written.
 * On a real display it does nothing and returns TRUE. */
static BOOL writePictureIfHeadless(const char *program, HWND window, const char *path, PictureWriter write) {
    BOOL written = TRUE;
    if (!isHeadless()) {
        return TRUE;
    }
    written = write(window, path);
    if (written) {
        printf("%s: wrote %s\n", program, path);
    }
    PostMessageA(window, WM_CLOSE, 0, 0);
    return written;
}

/* Registers the window class, opens the window "Dizivava demo" and runs the message loop until
 * the window is closed. Returns 0, or 1 after naming the step that failed on standard error. */
static int runPictureWindow(const char *program, const char *className, WNDPROC procedure, int width, int height) {
    WNDCLASSA windowClass;
    MSG message;

    memset(&windowClass, 0, sizeof windowClass);
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.lpszClassName = className;
    if (RegisterClassA(&windowClass) == 0) {
        fprintf(stderr, "%s: RegisterClassA failed\n", program);
        return 1;
    }
    if (CreateWindowExA(0, className, "Dizivava demo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, width, height,
                        NULL, NULL, NULL, NULL) == NULL) {
        fprintf(stderr, "%s: CreateWindowExA failed\n", program);
        return 1;
    }
    if (!isHeadless()) {
        printf("%s: close the window to end\n", program);
    }
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}

#endif /* WINDOW_PICTURE_H */
