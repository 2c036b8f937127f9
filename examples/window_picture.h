/* window_picture.h — what the example programs share: the window's picture as a BMP file.
 *
 * Included by one source file of each program (the function is static).
 */
#ifndef WINDOW_PICTURE_H
#define WINDOW_PICTURE_H

#include <windows.h>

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

#endif /* WINDOW_PICTURE_H */
