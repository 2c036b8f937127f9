/* bitmaps.c — the bitmap utilities: a picture painted with GDI becomes a bitmap handle, is written
 * as BMP and GIF files, read back from both, converted, and drawn in the scene's 2D list.
 *
 * A bitmap handle (hDIB) is a global memory block holding a device-independent bitmap; the
 * program owns every handle the dib… functions return and frees it with GlobalFree. The row of
 * pictures shows, left to right: the BMP file read back, the GIF file read back (256 colours),
 * 16 colours by median cut with error diffusion, grey, black and white with error diffusion, and
 * half the size; below them the BMP read back once more, drawn in the 3D scene at a point of the
 * scene with a caption in a bitmap font, so that both follow the point when the scene is turned.
 * The files bitmaps-original.bmp, bitmaps-original.gif, bitmaps-16.gif and
 * bitmaps-grey.bmp are left in the current folder. Headless the program writes its picture to
 * bitmaps.bmp.
 */
#include "scene_window.h"

#define PICTURE_WIDTH 120
#define PICTURE_HEIGHT 90
/* Where the 3D picture stands in the scene, and its caption to the right of it. */
#define SCENE_X -0.6f
#define SCENE_Y -1.9f
#define CAPTION_X 1.3f

/* A small picture painted with GDI on a memory bitmap: sky, sun, hill and a word. */
static HBITMAP paintPicture(HWND window) {
    HDC windowDC = GetDC(window), dc = CreateCompatibleDC(windowDC);
    HBITMAP bitmap = CreateCompatibleBitmap(windowDC, PICTURE_WIDTH, PICTURE_HEIGHT);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HBRUSH sky = CreateSolidBrush(RGB(90, 160, 235)), sun = CreateSolidBrush(RGB(255, 210, 40)),
           hill = CreateSolidBrush(RGB(60, 150, 60));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN)), oldBrush;
    RECT all = {0, 0, PICTURE_WIDTH, PICTURE_HEIGHT};
    int band;

    FillRect(dc, &all, sky);
    for (band = 0; band < 6; ++band) { /* a sky that lightens towards the horizon */
        RECT stripe = {0, 30 + band * 8, PICTURE_WIDTH, 38 + band * 8};
        HBRUSH light = CreateSolidBrush(RGB(90 + band * 25, 160 + band * 12, 235));
        FillRect(dc, &stripe, light);
        DeleteObject(light);
    }
    oldBrush = SelectObject(dc, sun);
    Ellipse(dc, 78, 10, 108, 40);
    SelectObject(dc, hill);
    Ellipse(dc, -40, 55, 90, 140);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    TextOutA(dc, 6, 6, "GIF+BMP", 7);

    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBitmap);
    DeleteObject(sky);
    DeleteObject(sun);
    DeleteObject(hill);
    DeleteDC(dc);
    ReleaseDC(window, windowDC);
    return bitmap;
}

/* Reads a BMP file into a bitmap handle: the file is a 14-byte file header followed by the
 * bitmap exactly as a handle holds it. Returns null when the file is no BMP file. */
static HGLOBAL readBMP(const char *path) {
    BITMAPFILEHEADER fileHeader;
    HGLOBAL handle = NULL;
    FILE *file = fopen(path, "rb");
    long size;

    if (file == NULL) {
        return NULL;
    }
    if (fread(&fileHeader, sizeof fileHeader, 1, file) == 1 && fileHeader.bfType == 0x4D42 &&
        fseek(file, 0, SEEK_END) == 0 && (size = ftell(file) - (long)sizeof fileHeader) > 40 &&
        fseek(file, (long)sizeof fileHeader, SEEK_SET) == 0) {
        handle = GlobalAlloc(GMEM_MOVEABLE, (SIZE_T)size);
        if (handle != NULL) {
            void *bits = GlobalLock(handle);
            const BOOL complete = fread(bits, (size_t)size, 1, file) == 1;
            GlobalUnlock(handle);
            if (!complete) {
                GlobalFree(handle);
                handle = NULL;
            }
        }
    }
    fclose(file);
    return handle;
}

/* The bitmap of the 3D node: the node draws the application's bitmap in place, so it is kept for
 * the life of the program. */
static HGLOBAL sceneBitmap;

/* Shows a bitmap at (x, y) in the 2D list; the node keeps a copy, the handle is freed. */
static void show(HGLOBAL bitmap, int x, int y, const char *caption) {
    if (bitmap == NULL) {
        return;
    }
    snBitmap2D(NULL, bitmap, x, y, 0, 0, FALSE);
    snText2D(NULL, caption, x, y + dibGetHeight(bitmap) + 2);
    GlobalFree(bitmap);
}

static void buildScene(HWND window, int index) {
    HBITMAP painted = paintPicture(window);
    HGLOBAL original = dibDDBToDIB(painted, NULL, 24, BI_RGB), palette256, fromBMP, fromGIF, sixteen, grey;
    DeleteObject(painted);
    if (original == NULL) {
        return;
    }

    /* Written: 24 bits as BMP; for GIF first reduced to 256 colours (GIF holds at most 8 bits). */
    palette256 = dib24To8(original, FALSE);
    dibWrite("bitmaps-original.bmp", original);
    dibWriteGIF("bitmaps-original.gif", palette256, 89, FALSE);
    GlobalFree(palette256);
    GlobalFree(original);

    /* Read back from both files. */
    fromBMP = readBMP("bitmaps-original.bmp");
    fromGIF = dibReadGIF("bitmaps-original.gif");

    /* Converted: 16 colours, grey; the results written too. */
    sixteen = fromBMP ? dibReduceColors(fromBMP, 4, 3) : NULL;
    grey = fromBMP ? dibGray(fromBMP) : NULL;
    if (sixteen) {
        dibWriteGIF("bitmaps-16.gif", sixteen, 89, TRUE);
    }
    if (grey) {
        dibWrite("bitmaps-grey.bmp", grey);
    }

    smRelToPos2D(FALSE);
    snPen2D(NULL, smCreatePen2D(1.0f, 1.0f, 1.0f, 1, PS_SOLID));
    snBackMode2D(NULL, TRANSPARENT);
    snText2D(NULL, "Bitmaps: read, converted, drawn and written", 10, 8);
    show(fromBMP ? dibSmallSize(fromBMP) : NULL, 150, 200, "half size");
    show(fromBMP ? dib24To1(fromBMP) : NULL, 10, 170, "1 bit");
    show(fromBMP, 10, 40, "BMP read");
    show(fromGIF, 140, 40, "GIF read");
    show(sixteen, 270, 40, "16 colours");
    show(grey, 270, 170, "grey");

    /* In 3D: the picture's lower left corner and its caption's start at points of the scene. */
    sceneBitmap = readBMP("bitmaps-original.bmp");
    if (sceneBitmap != NULL) {
        snPushMatrix();
        snTranslate(NULL, vec3(SCENE_X, SCENE_Y, 0.0f));
        snBitmap(NULL, sceneBitmap, 1.0f, 0, GL_BGR, GL_UNSIGNED_BYTE); /* DIB rows: blue, green, red */
        snTranslate(NULL, vec3(CAPTION_X, 0.0f, 0.0f));
        snColorRGB(NULL, 1.0f, 1.0f, 1.0f);
        snTextBMP(NULL, "in 3D", smCreateFontBMP(smCreateFont2D("Arial", 16, 700, FALSE, FALSE)));
        snPopMatrix();
    }
}

int main(int argc, char **argv) {
    static const SceneExample example = {"bitmaps", "Dizivava: bitmaps", 400, 400, 1, buildScene, NULL};
    return runSceneExample(&example, argc, argv);
}
