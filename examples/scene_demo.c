/* scene_demo.c — the demo: a small lit scene drawn by the library in the embedded mode.
 *
 * Opens a 400×300 window "Dizivava demo" whose messages go to the library's handlers. The scene
 * holds one node of every kind the library draws so far: a box, a tetragon, a triangle, a
 * triangle-fan primitive, a line, a point, colours, transforms scoped by push and pop, a
 * capability switch, and a use of the box. Two lights shine on it. Headless it writes the
 * window's picture to a BMP file (the first argument, else "demo.bmp"), prints its path and
 * closes itself; on a real display it stays until the window is closed.
 *
 * Exits 0 on success, 1 when a step fails (the step is named on standard error).
 */
#include <Dizivava.h>
#include <host_test.h>

#include "window_picture.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#define WIDTH 400
#define HEIGHT 300

static const char *picturePath = "demo.bmp";
static int failed;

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

static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        if (seOnCreate(window, "Dizivava demo") == NULL) {
            fail("seOnCreate");
            return -1;
        }
        buildScene();
        return 0;
    case WM_SIZE:
        return seOnSize(window);
    case WM_MOVE:
        return seOnMove(window);
    case WM_ERASEBKGND:
        return seOnEraseBkgnd(window);
    case WM_PAINT:
        seOnPaint(window);
        if (!writePictureIfHeadless("scene_demo", window, picturePath)) {
            fail("writing the picture");
        }
        return 0;
    case WM_DESTROY:
        seOnDestroy(window);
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
