/* elevation_grid.c — a lit terrain: an elevation grid of hills with colours by height.
 *
 * An elevation grid is a mesh over a regular grid in the x–z plane: xDimension × zDimension
 * heights, spaced xSpacing and zSpacing apart, starting at the origin. Here the heights are two
 * hills and a valley; each vertex is coloured by its height (green meadows, brown slopes, white
 * tops) and the crease angle smooths the shading across the grid. A light from the side shows
 * the relief. Headless the program writes its picture to elevation_grid.bmp.
 */
#include "scene_window.h"

#include <math.h>

#define SIZE 41
#define SPACING 0.1f

static float hill(float x, float z, float cx, float cz, float height, float width) {
    const float dx = x - cx, dz = z - cz;
    return height * expf(-(dx * dx + dz * dz) / (width * width));
}

/* Meadow green below 0.3, brown up to 0.8, snow above, blended. */
static void heightColour(float h, float *rgb) {
    static const float green[3] = {0.25f, 0.65f, 0.2f}, brown[3] = {0.55f, 0.4f, 0.25f},
                       snow[3] = {0.95f, 0.95f, 1.0f};
    const float *from = h < 0.5f ? green : brown, *to = h < 0.5f ? brown : snow;
    float t = h < 0.5f ? (h - 0.1f) / 0.4f : (h - 0.6f) / 0.4f;
    int i;
    t = t < 0.0f ? 0.0f : t > 1.0f ? 1.0f : t;
    for (i = 0; i < 3; ++i) {
        rgb[i] = from[i] + t * (to[i] - from[i]);
    }
}

static void buildScene(HWND window, int index) {
    static float heights[SIZE * SIZE], colours[SIZE * SIZE * 3];
    static const float sideLight[3] = {-1.0f, 0.6f, 0.3f};
    int x, z;

    for (z = 0; z < SIZE; ++z) {
        for (x = 0; x < SIZE; ++x) {
            const float px = (float)x * SPACING, pz = (float)z * SPACING;
            const float h = hill(px, pz, 1.3f, 1.4f, 1.1f, 0.7f) + hill(px, pz, 2.9f, 2.4f, 0.7f, 0.6f) -
                            hill(px, pz, 2.6f, 0.8f, 0.25f, 0.5f) + 0.03f * sinf(px * 7.0f) * cosf(pz * 5.0f);
            heights[z * SIZE + x] = h;
            heightColour(h, &colours[3 * (z * SIZE + x)]);
        }
    }
    /* The light comes from the left and a little from above. */
    smLightDirection(0, TRUE, TRUE, sideLight);

    /* Looked at from above and in front, the grid's centre at the origin. */
    snRotate(NULL, 35.0f, vec3(1.0f, 0.0f, 0.0f), 0.0f);
    snTranslate(NULL, vec3(-2.0f, -0.4f, -2.0f));
    snElevationGrid(NULL, SIZE, SIZE, SPACING, SPACING, heights, 60.0f, FALSE, TRUE, colours, FALSE, NULL);
}

int main(int argc, char **argv) {
    static const SceneExample example = {
        "elevation_grid", "Dizivava: an elevation grid", 400, 300, 1, buildScene, NULL};
    return runSceneExample(&example, argc, argv);
}
