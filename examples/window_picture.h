/* window_picture.h — what the picture programs share: their window "Dizivava demo" with its
 * message loop, and the headless run that writes the window's picture (each program with its own
 * writer) and closes the window.
 *
 * Included by one source file of each program (the functions are static inline).
 */
#ifndef WINDOW_PICTURE_H
#define WINDOW_PICTURE_H

#include <windows.h>
#include <host_test.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Writes the client areas of `count` windows side by side, top-aligned, as one bottom-up 24-bit
 * BMP file. */
static inline BOOL writeWindowsPicture(const HWND *windows, int count, const char *path) {
    RECT client;
    HDC screenDC, memoryDC, windowDC;
    HBITMAP bitmap;
    HGDIOBJ oldBitmap;
    BITMAPINFO info;
    BITMAPFILEHEADER fileHeader;
    DWORD stride, imageSize;
    BYTE *bits;
    FILE *file;
    LONG width = 0, height = 0, x = 0;
    int i;
    BOOL written = FALSE;

    for (i = 0; i < count; ++i) {
        GetClientRect(windows[i], &client);
        width += client.right;
        height = client.bottom > height ? client.bottom : height;
    }
    screenDC = GetDC(windows[0]);
    memoryDC = CreateCompatibleDC(screenDC);
    bitmap = CreateCompatibleBitmap(screenDC, width, height);
    ReleaseDC(windows[0], screenDC);
    oldBitmap = SelectObject(memoryDC, bitmap);
    for (i = 0; i < count; ++i) {
        GetClientRect(windows[i], &client);
        windowDC = GetDC(windows[i]);
        BitBlt(memoryDC, x, 0, client.right, client.bottom, windowDC, 0, 0, SRCCOPY);
        ReleaseDC(windows[i], windowDC);
        x += client.right;
    }
    SelectObject(memoryDC, oldBitmap);

    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    stride = ((DWORD)width * 3 + 3) & ~3u;
    imageSize = stride * (DWORD)height;
    info.bmiHeader.biSizeImage = imageSize;
    bits = (BYTE *)malloc(imageSize);
    if (bits && GetDIBits(memoryDC, bitmap, 0, (UINT)height, bits, &info, DIB_RGB_COLORS) == height) {
        memset(&fileHeader, 0, sizeof fileHeader);
        fileHeader.bfType = 0x4D42; /* "BM" */
        fileHeader.bfOffBits = sizeof fileHeader + sizeof info.bmiHeader;
        fileHeader.bfSize = fileHeader.bfOffBits + imageSize;
        file = fopen(path, "wb");
        if (file) {
            written = fwrite(&fileHeader, sizeof fileHeader, 1, file) == 1 &&
                      fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, file) == 1 &&
                      fwrite(bits, imageSize, 1, file) == 1;
            written = fclose(file) == 0 && written;
        }
    }
    free(bits);
    DeleteObject(bitmap);
    DeleteDC(memoryDC);
    return written;
}

/* The client area of one window as a BMP file. */
static inline BOOL writeWindowPicture(HWND window, const char *path) {
    return writeWindowsPicture(&window, 1, path);
}

/* How a program writes its window's picture to a file; TRUE when the file was written. */
typedef BOOL (*PictureWriter)(HWND window, const char *path);

static inline int isHeadless(void) {
    return strcmp(dzhostDisplayName(), "headless") == 0;
}

/* After a paint, headless: writes the window's picture to `path` with `write`, reports it, and
 * closes the window as a person would. Returns FALSE only when the picture could not be written.
 * On a real display it does nothing and returns TRUE. */
static inline BOOL writePictureIfHeadless(const char *program, HWND window, const char *path, PictureWriter write) {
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
static inline int runPictureWindow(const char *program, const char *className, WNDPROC procedure, int width,
                                   int height) {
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
    if (CreateWindowExA(0, className, "Dizivava demo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, width,
                        height, NULL, NULL, NULL, NULL) == NULL) {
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
