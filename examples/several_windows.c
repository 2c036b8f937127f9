/* several_windows.c — three windows, each with a scene of its own, in one program.
 *
 * Every window gets its scene from seOnCreate when it is created; the node functions then build
 * into that scene, which is the current one until the next window's scene is made. Later calls
 * can pick a scene again with smCurrentScene. Each window is navigated on its own; closing one
 * closes all. Headless the program writes the three pictures side by side to several_windows.bmp.
 */
#include "scene_window.h"

static void buildScene(HWND window, int index) {
    switch (index) {
    case 0: /* a red box, turned to show three faces */
        snRotate(NULL, 35.0f, vec3(1.0f, 1.0f, 0.0f), 0.0f);
        snColorRGB(NULL, 0.9f, 0.2f, 0.15f);
        snBox(NULL, vec3(-1.0f, -1.0f, -1.0f), vec3(1.0f, 1.0f, 1.0f), VX_OUTSIDE);
        break;
    case 1: /* a green sphere */
        snColorRGB(NULL, 0.2f, 0.8f, 0.3f);
        snSphere(NULL, 1.3f, 40, 20, VX_FILL, VX_SMOOTH, VX_OUTSIDE);
        break;
    default: /* a blue cone: a cylinder whose top radius is 0, standing up */
        snRotate(NULL, -70.0f, vec3(1.0f, 0.0f, 0.0f), 0.0f);
        snColorRGB(NULL, 0.25f, 0.4f, 1.0f);
        snTranslate(NULL, vec3(0.0f, 0.0f, -1.0f));
        snCylinder(NULL, 2.0f, 1.2f, 0.0f, TRUE, FALSE, 40, 4, VX_FILL, VX_SMOOTH, VX_OUTSIDE);
        break;
    }
    /* Every scene has its own 2D list too: the window's number in its corner. */
    snPen2D(NULL, smCreatePen2D(1.0f, 1.0f, 1.0f, 1, PS_SOLID));
    snBackMode2D(NULL, TRANSPARENT);
    snText2D(NULL, index == 0 ? "Scene 1" : index == 1 ? "Scene 2" : "Scene 3", 8, 8);
}

int main(int argc, char **argv) {
    static const SceneExample example = {
        "several_windows", "Dizivava: several windows", 260, 220, 3, buildScene, NULL};
    return runSceneExample(&example, argc, argv);
}
