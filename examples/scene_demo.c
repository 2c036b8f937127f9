/* scene_demo.c — the demo: a small lit scene drawn by the library in the embedded mode.
 *
 * Opens a 400×300 window "Dizivava demo" whose messages go to the library's handlers. The scene
 * holds one node of every kind the library draws so far: a box, a tetragon, a triangle, a
 * triangle-fan primitive, a line, a point, colours, transforms scoped by push and pop, a
 * capability switch, a use of the box, an extruded title in an outline font and a label in a
 * bitmap font. Two lights shine on it. Headless it takes the scene's picture (smDIBfromScene),
 * writes it to a BMP file (dibWrite; the first argument, else "demo.bmp"), prints its path and
 * closes itself; on a real display it stays until the window is closed.
 *
 * Exits 0 on success, 1 when a step fails (the step is named on standard error).
 */
#include <Dizivava.h>
#include <host_test.h>

#include "window_picture.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define WIDTH 400
#define HEIGHT 300

static const char *picturePath = "demo.bmp";
static int failed;
/* The fonts of the texts: the GDI fonts and the outline-font record belong to the program. */
static HFONT titleFont, labelFont;
static FontEXTInfo *titleOutlines;

static void fail(const char *step) {
    fprintf(stderr, "scene_demo: %s failed\n", step);
    failed = 1;
}

static Vec3 vec(float x, float y, float z) {
    Vec3 v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}

static void buildScene(void) {
    static const float warmLight[3] = {0.9f, 0.8f, 0.6f}, blueish[3] = {0.05f, 0.05f, 0.15f};
    static const float fromLeft[3] = {-1.0f, 0.3f, 0.4f};
    static const float yellow[3] = {1.0f, 0.9f, 0.1f};
    Vec3 fan[8];
    cNode *box;
    int i;

    /* A second light from the left, warm, and a blue ambient from the first. */
    smLightDirection(1, TRUE, TRUE, fromLeft);
    smLightColor(1, blueish, warmLight, NULL);

    /* The box, turned towards the viewer, kept for a second appearance. */
    snPushMatrix();
    snTranslate(NULL, vec(-1.1f, 0.35f, 0.0f));
    snRotate(NULL, 30.0f, vec(1.0f, 1.0f, 0.0f), 0.0f);
    snColorRGB(NULL, 0.85f, 0.2f, 0.15f);
    box = snBox(NULL, vec(-0.45f, -0.45f, -0.45f), vec(0.45f, 0.45f, 0.45f), VX_OUTSIDE);
    snPopMatrix();

    /* The same box again, smaller and in green, through a use. */
    snPushMatrix();
    snTranslate(NULL, vec(1.25f, 0.6f, 0.0f));
    snScale(NULL, vec(0.5f, 0.5f, 0.5f));
    snRotate(NULL, -25.0f, vec(0.0f, 1.0f, 0.3f), 0.0f);
    snColorRGB(NULL, 0.2f, 0.75f, 0.3f);
    snUse(box);
    snPopMatrix();

    /* A tilted tetragon as a floor, seen from above. */
    snPushMatrix();
    snTranslate(NULL, vec(0.0f, -0.9f, 0.0f));
    snColorRGB(NULL, 0.3f, 0.4f, 0.8f);
    snTetragon(NULL, vec(-1.8f, 0.0f, 0.8f), vec(1.8f, 0.0f, 0.8f), vec(1.8f, 0.0f, -1.2f),
               vec(-1.8f, 0.0f, -1.2f));
    snPopMatrix();

    /* A fan of six triangles, a hexagon, in the middle. */
    fan[0] = vec(0.1f, 0.3f, 0.2f);
    for (i = 0; i <= 6; ++i) {
        const float a = (float)i * 3.14159265f / 3.0f;
        fan[i + 1] = vec(0.1f + 0.45f * cosf(a), 0.3f + 0.45f * sinf(a), 0.2f);
    }
    snColorRGB(NULL, 0.95f, 0.6f, 0.1f);
    snPrimitive(NULL, GL_TRIANGLE_FAN, fan, 8);

    /* A triangle seen from both sides: culling off for it and after it. */
    snDisable(NULL, VX_CULLFACE);
    snColorRGB(NULL, 0.7f, 0.3f, 0.8f);
    snTriangle(NULL, vec(-0.6f, -0.7f, 0.5f), vec(0.2f, -0.7f, 0.5f), vec(-0.2f, -0.1f, 0.5f));

    /* A line and a point above everything, in yellow. */
    snPoint(NULL, vec(1.5f, -0.2f, 0.5f), yellow);
    snLine(NULL, vec(-1.7f, 1.15f, 0.0f), vec(1.7f, 1.15f, 0.0f));
}

/* The title over the line, extruded, 2.4 wide; a label at the front of the floor in bitmap
 * glyphs, which face the viewer whatever the camera does. */
static int addTexts(void) {
    GLuint labelLists;

    titleFont = CreateFontA(-48, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    labelFont = CreateFontA(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    if (titleFont == NULL || labelFont == NULL) {
        return 0;
    }
    titleOutlines = smCreateFontEXT(titleFont, 0.2f, VX_FONT_POLYGONS);
    labelLists = smCreateFontBMP(labelFont);
    if (titleOutlines == NULL || labelLists == 0) {
        return 0;
    }

    snPushMatrix();
    snTranslate(NULL, vec(-1.2f, 1.35f, 0.0f));
    snColorRGB(NULL, 0.95f, 0.85f, 0.3f);
    snTextEXT(NULL, "Dizivava", titleOutlines, 2.4f, 0.0f);
    snPopMatrix();

    snPushMatrix();
    snTranslate(NULL, vec(-1.6f, -0.85f, 0.8f));
    snColorRGB(NULL, 1.0f, 1.0f, 1.0f);
    snTextBMP(NULL, "a box, its use, a fan and a triangle", (int)labelLists);
    snPopMatrix();
    return 1;
}

/* The scene's own snapshot of the window, written as a BMP file. */
static BOOL writeScenePicture(HWND window, const char *path) {
    HGLOBAL picture = smDIBfromScene();
    BOOL written;
    (void)window;
    if (picture == NULL) {
        return FALSE;
    }
    written = dibWrite(path, picture) == 1;
    GlobalFree(picture);
    return written;
}

static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        if (seOnCreate(window, "Dizivava demo") == NULL) {
            fail("seOnCreate");
            return -1;
        }
        buildScene();
        if (!addTexts()) {
            fail("making the fonts");
        }
        return 0;
    case WM_SIZE:
        return seOnSize(window);
    case WM_MOVE:
        return seOnMove(window);
    case WM_ERASEBKGND:
        return seOnEraseBkgnd(window);
    case WM_PAINT:
        seOnPaint(window);
        if (!writePictureIfHeadless("scene_demo", window, picturePath, writeScenePicture)) {
            fail("writing the picture");
        }
        return 0;
    case WM_DESTROY:
        seOnDestroy(window);
        free(titleOutlines);
        DeleteObject(titleFont);
        DeleteObject(labelFont);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

int main(int argc, char **argv) {
    if (argc > 1) {
        picturePath = argv[1];
    }
    return runPictureWindow("scene_demo", "DizivavaSceneDemo", windowProcedure, WIDTH, HEIGHT) || failed;
}
