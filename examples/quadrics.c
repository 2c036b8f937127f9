/* quadrics.c — the quadric nodes: sphere, cylinder, cone, disk, a part of a disk, and the axis
 * cross; filled, as lines and as points.
 *
 * Quadrics are drawn by GLU. Cylinders and cones stand on the x–y plane and grow along z; disks
 * lie in the x–y plane. A draw style per node chooses filled faces, lines or points; the
 * orientation chooses whether the normals point outwards or inwards. Headless the program writes
 * its picture to quadrics.bmp.
 */
#include "scene_window.h"

static void place(float x, float y, float red, float green, float blue) {
    snPushMatrix();
    snTranslate(NULL, vec3(x, y, 0.0f));
    snColorRGB(NULL, red, green, blue);
}

static void buildScene(HWND window, int index) {
    /* Top row: a filled sphere, a cylinder and a cone, both tipped towards the viewer. */
    place(-1.9f, 0.8f, 0.9f, 0.3f, 0.25f);
    snSphere(NULL, 0.6f, 32, 16, VX_FILL, VX_SMOOTH, VX_OUTSIDE);
    snPopMatrix();
    place(0.0f, 0.8f, 0.3f, 0.75f, 0.35f);
    snRotate(NULL, -60.0f, vec3(1.0f, 0.0f, 0.0f), 0.0f);
    snTranslate(NULL, vec3(0.0f, 0.0f, -0.5f));
    snCylinder(NULL, 1.0f, 0.45f, 0.45f, TRUE, TRUE, 32, 4, VX_FILL, VX_SMOOTH, VX_OUTSIDE);
    snPopMatrix();
    place(1.9f, 0.8f, 0.3f, 0.45f, 1.0f);
    snRotate(NULL, -60.0f, vec3(1.0f, 0.0f, 0.0f), 0.0f);
    snTranslate(NULL, vec3(0.0f, 0.0f, -0.5f));
    snCylinder(NULL, 1.0f, 0.55f, 0.0f, TRUE, FALSE, 32, 4, VX_FILL, VX_SMOOTH, VX_OUTSIDE);
    snPopMatrix();

    /* Bottom row: a disk with a hole, three quarters of a disk, a sphere of lines. */
    place(-1.9f, -0.9f, 0.95f, 0.8f, 0.2f);
    snDisk(NULL, 0.25f, 0.6f, 32, 2, 0.0f, 360.0f, VX_FILL, VX_SMOOTH, VX_OUTSIDE);
    snPopMatrix();
    place(0.0f, -0.9f, 0.9f, 0.45f, 0.9f);
    snDisk(NULL, 0.0f, 0.6f, 32, 2, 45.0f, 270.0f, VX_FILL, VX_SMOOTH, VX_OUTSIDE);
    snPopMatrix();
    place(1.9f, -0.9f, 0.3f, 0.9f, 0.9f);
    snRotate(NULL, 70.0f, vec3(1.0f, 0.0f, 0.0f), 0.0f);
    snSphere(NULL, 0.6f, 16, 10, VX_LINE, VX_SMOOTH, VX_OUTSIDE);
    snPopMatrix();

    /* The axis cross at the origin, small, between the rows. */
    snPushMatrix();
    snTranslate(NULL, vec3(-0.5f, -0.2f, 0.0f));
    snRotate(NULL, 20.0f, vec3(1.0f, -1.0f, 0.0f), 0.0f);
    snAxis(NULL, 1.0f, 0.6f, 0.6f, 0.12f, 0.04f, 0.1f);
    snPopMatrix();
}

int main(int argc, char **argv) {
    static const SceneExample example = {"quadrics", "Dizivava: quadrics", 400, 300, 1, buildScene, NULL};
    return runSceneExample(&example, argc, argv);
}
