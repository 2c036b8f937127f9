/* lights.c — the eight lights of a scene: directional lights, a point light and spot lights.
 *
 * Lights are not nodes: every scene has eight of them, set with smLightDirection (on or off,
 * direction, world or scene position), smLightColor (ambient, diffuse and specular colour) and
 * smLightSpot (a spot's direction, cut-off angle and exponent; it makes the light positional).
 * A light whose position is given in scene coordinates (world position FALSE) turns with the
 * scene when the user drags it. The light dialog of the scene menu edits all eight, attenuation
 * included. Headless the program writes its picture to lights.bmp.
 */
#include "scene_window.h"

#define GRID 49
#define SPACING 0.125f

static const float black[3] = {0.0f, 0.0f, 0.0f};

/* A spot light standing at `position` in scene coordinates and pointing straight down. */
static void spot(int light, float x, float y, float z, const float *colour, float cutoff) {
    const float position[3] = {x, y, z}, down[3] = {0.0f, -1.0f, 0.0f};
    smLightDirection(light, TRUE, FALSE, position); /* first the position … */
    smLightSpot(light, down, cutoff, 0.5f);         /* … then the spot, which makes it positional */
    smLightColor(light, black, colour, colour);
}

static void buildScene(HWND window, int index) {
    static float floorHeights[GRID * GRID];
    static const float dim[3] = {0.15f, 0.15f, 0.15f}, faint[3] = {0.05f, 0.05f, 0.05f};
    static const float red[3] = {0.6f, 0.0f, 0.0f}, green[3] = {0.0f, 0.5f, 0.0f},
                       blue[3] = {0.0f, 0.1f, 0.5f};
    static const float fromLeft[3] = {-1.0f, 0.0f, 0.3f}, fromRight[3] = {1.0f, 0.0f, 0.3f},
                       fromAbove[3] = {0.0f, 1.0f, 0.2f}, fromFront[3] = {0.0f, 0.0f, 1.0f};
    static const float magenta[3] = {0.7f, 0.1f, 0.7f}, warm[3] = {0.8f, 0.6f, 0.2f},
                       cyan[3] = {0.1f, 0.6f, 0.7f};
    static const float lamp[3] = {0.0f, 0.5f, 2.5f};
    int i;

    /* 0 … 3: directional lights from four sides: a dim white one and three in colours. */
    smLightDirection(0, TRUE, TRUE, fromAbove);
    smLightColor(0, faint, dim, dim);
    smLightDirection(1, TRUE, TRUE, fromLeft);
    smLightColor(1, black, red, red);
    smLightDirection(2, TRUE, TRUE, fromRight);
    smLightColor(2, black, green, green);
    smLightDirection(3, TRUE, TRUE, fromFront);
    smLightColor(3, black, blue, black);
    /* 4 … 6: spot lights above the floor, narrow to wide. */
    spot(4, -2.0f, 0.8f, -0.5f, magenta, 25.0f);
    spot(5, 0.0f, 0.8f, -0.5f, warm, 30.0f);
    spot(6, 2.0f, 0.8f, -0.5f, cyan, 35.0f);
    /* 7: a point light shining in all directions: a spot with no cut-off (180 degrees). */
    smLightDirection(7, TRUE, FALSE, lamp);
    smLightSpot(7, NULL, 180.0f, 0.0f);
    smLightColor(7, black, dim, dim);

    /* A white floor, finely divided so that the spots show round (light is computed per vertex). */
    for (i = 0; i < GRID * GRID; ++i) {
        floorHeights[i] = 0.0f;
    }
    snColorRGB(NULL, 0.7f, 0.7f, 0.7f);
    snPushMatrix();
    snTranslate(NULL, vec3(-3.0f, -1.0f, -3.0f));
    snElevationGrid(NULL, GRID, GRID, SPACING, SPACING, floorHeights, 0.0f, FALSE, FALSE, NULL, FALSE, NULL);
    snPopMatrix();
    /* Three white balls on it, each under a spot. */
    for (i = -1; i <= 1; ++i) {
        snPushMatrix();
        snTranslate(NULL, vec3(2.0f * (float)i, -0.5f, -0.5f));
        snSphere(NULL, 0.5f, 32, 16, VX_FILL, VX_SMOOTH, VX_OUTSIDE);
        snPopMatrix();
    }
    /* The view: turned to look down on the floor, as a drag of the user would turn it. */
    smRotation(30.0f, 1.0f, 0.0f, 0.0f);
}

int main(int argc, char **argv) {
    static const SceneExample example = {"lights", "Dizivava: eight lights", 400, 300, 1, buildScene, NULL};
    return runSceneExample(&example, argc, argv);
}
