/* primitives.c — the simple 3D primitives: point, line, triangle, tetragon, box and the OpenGL
 * primitives of snPrimitive (a strip, a fan, a loop of lines).
 *
 * Each sits in its own cell of a 3 × 2 grid, placed by a translation between a push and a pop of
 * the matrix, so that one cell's translation does not carry over to the next. Drag to turn the
 * whole grid. Headless the program writes its picture to primitives.bmp.
 */
#include "scene_window.h"

#include <math.h>

/* Opens a cell: a matrix push, the move to the cell's centre, the colour of what follows. */
static void cell(float x, float y, float red, float green, float blue) {
    snPushMatrix();
    snTranslate(NULL, vec3(x, y, 0.0f));
    snColorRGB(NULL, red, green, blue);
}

static void buildScene(HWND window, int index) {
    Vec3 strip[8], fan[10], loop[6];
    int i;

    /* Top row: points and lines, a triangle, a tetragon. */
    cell(-1.9f, 0.9f, 1.0f, 1.0f, 0.3f);
    for (i = 0; i < 5; ++i) {
        snPoint(NULL, vec3(-0.6f + 0.3f * (float)i, 0.45f, 0.0f), NULL); /* null: the current colour */
        snLine(NULL, vec3(-0.6f + 0.3f * (float)i, 0.3f, 0.0f), vec3(-0.3f + 0.3f * (float)i, -0.5f, 0.0f));
    }
    snPopMatrix();
    cell(0.0f, 0.9f, 0.95f, 0.35f, 0.2f);
    snTriangle(NULL, vec3(-0.6f, -0.5f, 0.0f), vec3(0.6f, -0.5f, 0.0f), vec3(0.0f, 0.55f, 0.0f));
    snPopMatrix();
    cell(1.9f, 0.9f, 0.3f, 0.8f, 0.35f);
    snTetragon(NULL, vec3(-0.6f, -0.45f, 0.0f), vec3(0.5f, -0.55f, 0.0f), vec3(0.65f, 0.5f, 0.0f),
               vec3(-0.45f, 0.45f, 0.0f));
    snPopMatrix();

    /* Bottom row: a box, a triangle strip, a fan and a loop of lines. */
    cell(-1.9f, -0.9f, 0.3f, 0.5f, 1.0f);
    snRotate(NULL, 30.0f, vec3(1.0f, 1.0f, 0.0f), 0.0f);
    snBox(NULL, vec3(-0.45f, -0.45f, -0.45f), vec3(0.45f, 0.45f, 0.45f), VX_OUTSIDE);
    snPopMatrix();
    cell(0.0f, -0.9f, 0.9f, 0.4f, 0.9f);
    for (i = 0; i < 8; ++i) {
        strip[i] = vec3(-0.7f + 0.2f * (float)i, (i % 2) ? -0.35f : 0.35f, 0.0f);
    }
    snPrimitive(NULL, GL_TRIANGLE_STRIP, strip, 8);
    snPopMatrix();
    cell(1.9f, -0.9f, 0.2f, 0.85f, 0.9f);
    fan[0] = vec3(0.0f, 0.0f, 0.0f);
    for (i = 0; i <= 8; ++i) {
        const float a = (float)i * 3.14159265f / 8.0f;
        fan[i + 1] = vec3(0.6f * cosf(a), 0.6f * sinf(a) - 0.2f, 0.0f);
    }
    snPrimitive(NULL, GL_TRIANGLE_FAN, fan, 10);
    for (i = 0; i < 6; ++i) {
        const float a = (float)i * 3.14159265f / 3.0f;
        loop[i] = vec3(0.3f * cosf(a), 0.3f * sinf(a) - 0.45f, 0.1f);
    }
    snColorRGB(NULL, 1.0f, 1.0f, 1.0f);
    snPrimitive(NULL, GL_LINE_LOOP, loop, 6);
    snPopMatrix();
}

int main(int argc, char **argv) {
    static const SceneExample example = {
        "primitives", "Dizivava: the simple primitives", 400, 300, 1, buildScene, NULL};
    return runSceneExample(&example, argc, argv);
}
