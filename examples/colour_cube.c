/* colour_cube.c — the RGB colour cube: an indexed face set with a colour at every corner.
 *
 * The corner (r, g, b) of the unit cube gets the colour (r, g, b); with per-vertex colours the
 * faces blend between their corners. Lighting is switched off so that the colours show as they
 * are. Drag to turn the cube. Headless the program writes its picture to colour_cube.bmp.
 */
#include "scene_window.h"

static void buildScene(HWND window, int index) {
    Vec3 corners[8];
    float colours[8 * 3];
    /* Six faces, counter-clockwise seen from outside, each ended by −1. */
    static const int faces[] = {0, 2, 3, 1, -1, 4, 5, 7, 6, -1, 0, 1, 5, 4, -1,
                                2, 6, 7, 3, -1, 0, 4, 6, 2, -1, 1, 3, 7, 5, -1};
    int i;

    for (i = 0; i < 8; ++i) {
        const float r = (float)(i & 1), g = (float)((i >> 1) & 1), b = (float)((i >> 2) & 1);
        corners[i] = vec3(r - 0.5f, g - 0.5f, b - 0.5f);
        colours[3 * i] = r;
        colours[3 * i + 1] = g;
        colours[3 * i + 2] = b;
    }
    snDisable(NULL, VX_LIGHTING);
    snRotate(NULL, 30.0f, vec3(1.0f, 0.0f, 0.0f), 0.0f);
    snRotate(NULL, -40.0f, vec3(0.0f, 1.0f, 0.0f), 0.0f);
    snScale(NULL, vec3(2.2f, 2.2f, 2.2f));
    /* Colour i belongs to corner i: no colour index list needed. */
    snIndexedFaceSet(NULL, corners, 8, faces, (int)(sizeof faces / sizeof faces[0]), 0.0f, TRUE, TRUE,
                     colours, 8, NULL, 0, FALSE, NULL, 0, NULL, 0);
}

int main(int argc, char **argv) {
    static const SceneExample example = {"colour_cube", "Dizivava: the colour cube", 400, 300, 1, buildScene,
                                         NULL};
    return runSceneExample(&example, argc, argv);
}
