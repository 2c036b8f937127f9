/* face_sets.c — indexed face sets: the same faceted solid with two crease angles, and a pyramid
 * with a colour at each corner.
 *
 * An indexed face set takes a list of points and a list of faces (indices into the points, each
 * face ended by −1). The crease angle decides where it is shaded smooth: edges whose faces meet
 * at a smaller angle are smoothed, the others stay sharp. Left: crease angle 0, every face flat.
 * Middle: crease angle 60 degrees, the sides round and the ends sharp. Right: per-vertex colours.
 * Headless the program writes its picture to face_sets.bmp.
 */
#include "scene_window.h"

#include <math.h>

#define SIDES 10

/* A prism of SIDES sides, its two caps included. */
static void prism(float creaseAngle) {
    Vec3 points[2 * SIDES];
    int faces[SIDES * 5 + 2 * (SIDES + 1)];
    int i, n = 0;

    for (i = 0; i < SIDES; ++i) {
        const float a = (float)i * 2.0f * 3.14159265f / SIDES;
        points[i] = vec3(0.7f * cosf(a), -0.8f, 0.7f * sinf(a));
        points[SIDES + i] = vec3(0.7f * cosf(a), 0.8f, 0.7f * sinf(a));
    }
    for (i = 0; i < SIDES; ++i) { /* the sides, counter-clockwise from outside */
        const int next = (i + 1) % SIDES;
        faces[n++] = i;
        faces[n++] = SIDES + i;
        faces[n++] = SIDES + next;
        faces[n++] = next;
        faces[n++] = -1;
    }
    for (i = 0; i < SIDES; ++i) { /* the top cap */
        faces[n++] = 2 * SIDES - 1 - i;
    }
    faces[n++] = -1;
    for (i = 0; i < SIDES; ++i) { /* the bottom cap */
        faces[n++] = i;
    }
    faces[n++] = -1;
    snIndexedFaceSet(NULL, points, 2 * SIDES, faces, n, creaseAngle, TRUE, FALSE, NULL, 0, NULL, 0, FALSE,
                     NULL, 0, NULL, 0);
}

static void pyramid(void) {
    static const int faces[] = {0, 1, 4, -1, 1, 2, 4, -1, 2, 3, 4, -1, 3, 0, 4, -1, 0, 3, 2, 1, -1};
    static const float colours[] = {1.0f, 0.2f, 0.2f, 0.2f, 1.0f, 0.2f, 0.2f, 0.3f,
                                    1.0f, 1.0f, 1.0f, 0.2f, 1.0f, 1.0f, 1.0f};
    Vec3 points[5];
    points[0] = vec3(-0.8f, -0.7f, 0.8f);
    points[1] = vec3(0.8f, -0.7f, 0.8f);
    points[2] = vec3(0.8f, -0.7f, -0.8f);
    points[3] = vec3(-0.8f, -0.7f, -0.8f);
    points[4] = vec3(0.0f, 0.9f, 0.0f);
    snIndexedFaceSet(NULL, points, 5, faces, (int)(sizeof faces / sizeof faces[0]), 0.0f, TRUE, TRUE, colours,
                     5, NULL, 0, FALSE, NULL, 0, NULL, 0);
}

static void buildScene(HWND window, int index) {
    snRotate(NULL, 25.0f, vec3(1.0f, 0.0f, 0.0f), 0.0f);

    snPushMatrix();
    snTranslate(NULL, vec3(-2.0f, 0.0f, 0.0f));
    snColorRGB(NULL, 0.9f, 0.55f, 0.2f);
    prism(0.0f);
    snPopMatrix();

    snPushMatrix();
    snColorRGB(NULL, 0.2f, 0.7f, 0.8f);
    prism(60.0f);
    snPopMatrix();

    snPushMatrix();
    snTranslate(NULL, vec3(2.0f, 0.0f, 0.0f));
    snRotate(NULL, 30.0f, vec3(0.0f, 1.0f, 0.0f), 0.0f);
    pyramid();
    snPopMatrix();
}

int main(int argc, char **argv) {
    static const SceneExample example = {"face_sets", "Dizivava: indexed face sets", 400, 300, 1, buildScene,
                                         NULL};
    return runSceneExample(&example, argc, argv);
}
