/* selection.c — clicking an object: the program tells which one lies under the mouse, names it
 * and highlights it.
 *
 * Each object has a colour of its own, so the picture itself tells what was clicked: the program
 * reads the pixel under the mouse (GetPixel on the window's device context) and takes the object
 * whose colour it matches best. The clicked object's colour node is then changed in place to a
 * bright yellow and the caption, a 2D text node, is changed in place to name it. The click also
 * goes on to the library, so dragging still turns the scene. Headless, where nobody clicks, the
 * program clicks the sphere itself and writes its picture to selection.bmp.
 */
#include "scene_window.h"

#define OBJECTS 3

static const float highlight[3] = {1.0f, 1.0f, 0.2f};

static struct {
    const char *name;
    float colour[3];
    cNode *colourNode; /* the colour node before the object, changed in place to highlight it */
} objects[OBJECTS] = {
    {"the box", {0.9f, 0.15f, 0.15f}, NULL},
    {"the sphere", {0.15f, 0.8f, 0.2f}, NULL},
    {"the cone", {0.2f, 0.3f, 1.0f}, NULL},
};
static cNode *caption;
static int selected = -1;

/* How far a pixel's hue lies from a colour: both scaled so that their brightest part is 1. */
static float hueDistance(COLORREF pixel, const float *colour) {
    const float rgb[3] = {(float)GetRValue(pixel), (float)GetGValue(pixel), (float)GetBValue(pixel)};
    float pixelMax = 1.0f, colourMax = 0.0f, distance = 0.0f;
    int i;
    for (i = 0; i < 3; ++i) {
        pixelMax = rgb[i] > pixelMax ? rgb[i] : pixelMax;
        colourMax = colour[i] > colourMax ? colour[i] : colourMax;
    }
    for (i = 0; i < 3; ++i) {
        const float d = rgb[i] / pixelMax - colour[i] / colourMax;
        distance += d * d;
    }
    return distance;
}

/* The object shown at (x, y), or −1 for the background. */
static int objectAt(HWND window, int x, int y) {
    HDC dc = GetDC(window);
    const COLORREF pixel = GetPixel(dc, x, y);
    float best = 0.3f; /* farther than this is no object */
    int i, found = -1;
    ReleaseDC(window, dc);
    if (pixel == CLR_INVALID || GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 40) {
        return -1; /* outside, or the black background */
    }
    for (i = 0; i < OBJECTS; ++i) {
        const float d = hueDistance(pixel, i == selected ? highlight : objects[i].colour);
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}

static void selectObject(HWND window, int object) {
    char text[80];
    int i;
    selected = object;
    for (i = 0; i < OBJECTS; ++i) {
        snColor(objects[i].colourNode, i == object ? highlight : objects[i].colour);
    }
    snprintf(text, sizeof text, "Picked: %s", object >= 0 ? objects[object].name : "nothing");
    snText2D(caption, text, 10, 10);
    printf("selection: %s\n", text);
    InvalidateRect(window, NULL, FALSE);
}

static BOOL onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) {
    if (message != WM_LBUTTONDOWN) {
        return FALSE;
    }
    /* Render first, so that the picture read is that of the scene as it is now. */
    seOnPaint(window);
    selectObject(window, objectAt(window, (short)LOWORD(lParam), (short)HIWORD(lParam)));
    *result = seOnLButtonDown(window, wParam, lParam);
    return TRUE;
}

static void buildScene(HWND window, int index) {
    snPushMatrix();
    snTranslate(NULL, vec3(-1.8f, 0.0f, 0.0f));
    snRotate(NULL, 30.0f, vec3(1.0f, 1.0f, 0.0f), 0.0f);
    objects[0].colourNode = snColor(NULL, objects[0].colour);
    snBox(NULL, vec3(-0.6f, -0.6f, -0.6f), vec3(0.6f, 0.6f, 0.6f), VX_OUTSIDE);
    snPopMatrix();

    objects[1].colourNode = snColor(NULL, objects[1].colour);
    snSphere(NULL, 0.8f, 32, 16, VX_FILL, VX_SMOOTH, VX_OUTSIDE);

    snPushMatrix();
    snTranslate(NULL, vec3(1.8f, -0.7f, 0.0f));
    snRotate(NULL, -80.0f, vec3(1.0f, 0.0f, 0.0f), 0.0f);
    objects[2].colourNode = snColor(NULL, objects[2].colour);
    snCylinder(NULL, 1.5f, 0.7f, 0.0f, TRUE, FALSE, 32, 4, VX_FILL, VX_SMOOTH, VX_OUTSIDE);
    snPopMatrix();

    smRelToPos2D(FALSE);
    snPen2D(NULL, smCreatePen2D(1.0f, 1.0f, 1.0f, 1, PS_SOLID));
    snBackMode2D(NULL, TRANSPARENT);
    caption = snText2D(NULL, "Click an object", 10, 10);

    if (isHeadless()) { /* a click in the middle of the sphere, as a person would make it */
        RECT client;
        GetClientRect(window, &client);
        PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right / 2, client.bottom / 2));
        PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(client.right / 2, client.bottom / 2));
    }
}

int main(int argc, char **argv) {
    static const SceneExample example = {"selection", "Dizivava: selection", 400, 300, 1, buildScene,
                                         onMessage};
    return runSceneExample(&example, argc, argv);
}
