/* window_picture.h — what the picture programs share: their window "Dizivava demo" with its
 * message loop, and the window's picture as a BMP file.
 *
 * Included by one source file of each program (the functions are static).
 */
#ifndef WINDOW_PICTURE_H
#define WINDOW_PICTURE_H

#include <windows.h>
#include <host_test.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Writes the window's client area as a bottom-up 24-bit BMP file. */
static BOOL writeWindowPicture(HWND window, const char *path) {
    RECT client;
    HDC windowDC, memoryDC;
    HBITMAP bitmap;
    HGDIOBJ oldBitmap;
    BITMAPINFO info;
    BITMAPFILEHEADER fileHeader;
    DWORD stride, imageSize;
    BYTE *bits;
    FILE *file;
    BOOL written = FALSE;

    GetClientRect(window, &client);
    windowDC = GetDC(window);
    memoryDC = CreateCompatibleDC(windowDC);
    bitmap = CreateCompatibleBitmap(windowDC, client.right, client.bottom);
    oldBitmap = SelectObject(memoryDC, bitmap);
    BitBlt(memoryDC, 0, 0, client.right, client.bottom, windowDC, 0, 0, SRCCOPY);
    SelectObject(memoryDC, oldBitmap);

    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    stride = ((DWORD)client.right * 3 + 3) & ~3u;
    imageSize = stride * (DWORD)client.bottom;
    info.bmiHeader.biSizeImage = imageSize;
    bits = (BYTE *)malloc(imageSize);
    if (bits &&
        GetDIBits(memoryDC, bitmap, 0, (UINT)client.bottom, bits, &info, DIB_RGB_COLORS) == client.bottom) {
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
    ReleaseDC(window, windowDC);
    return written;
}

static int isHeadless(void) {
    return strcmp(dzhostDisplayName(), "headless") == 0;
}

/* After a paint, headless: writes the window's picture to `path`, reports it, and closes the window
 * as a person would. Returns FALSE only when the picture could not be written. On a real display
 * it does nothing and returns TRUE. */
static BOOL writePictureIfHeadless(const char *program, HWND window, const char *path) {
    BOOL written = TRUE;
    if (!isHeadless()) {
        return TRUE;
    }
    written = writeWindowPicture(window, path);
    if (written) {
        printf("%s: wrote %s\n", program, path);
    }
    PostMessageA(window, WM_CLOSE, 0, 0);
    return written;
}

/* Registers the window class, opens the window "Dizivava demo" and runs the message loop until
 * the window is closed. Returns 0, or 1 after naming the step that failed on standard error.
 * (Inline: the console demo shares the picture but opens no window of its own.) */
static inline int runPictureWindow(const char *program, const char *className, WNDPROC procedure, int width, int height) {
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
