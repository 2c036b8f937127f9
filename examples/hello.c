/* hello.c — the smallest Dizivava program: one lit sphere and a greeting.
 *
 * The window's messages go to the library (scene_window.h); the scene is built once, right after
 * the library has put it on the window. Drag with the left button to turn the sphere, press the
 * right button for the scene menu. Headless the program writes its picture to hello.bmp and ends.
 */
#include "scene_window.h"

static void buildScene(HWND window, int index) {
    /* 3D: a blue sphere of radius 1 in the middle of the view. */
    snColorRGB(NULL, 0.2f, 0.45f, 0.95f);
    snSphere(NULL, 1.0f, 40, 20, VX_FILL, VX_SMOOTH, VX_OUTSIDE);

    /* 2D, over the 3D picture: the greeting in yellow (text takes the colour of the last pen). */
    snPen2D(NULL, smCreatePen2D(1.0f, 0.9f, 0.2f, 1, PS_SOLID));
    snFont2D(NULL, smCreateFont2D("Arial", 28, FW_BOLD, FALSE, FALSE));
    snBackMode2D(NULL, TRANSPARENT);
    snText2D(NULL, "Hello, Dizivava!", 20, 16);
}

int main(int argc, char **argv) {
    static const SceneExample example = {"hello", "Hello Dizivava", 400, 300, 1, buildScene, NULL};
    return runSceneExample(&example, argc, argv);
}
