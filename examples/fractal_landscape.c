/* fractal_landscape.c — a fractal landscape: an elevation grid made by midpoint displacement
 * with the library's random generator.
 *
 * The square of 33 × 33 heights starts with its four corners; each step sets the centre of every
 * square to the mean of its corners plus a random offset, then the middle of every edge from its
 * neighbours plus an offset, and halves the offsets (the diamond–square method). randstd gives the
 * offsets; srandstd with a fixed seed makes the same landscape on every run. Heights below the
 * water line become flat blue sea. Headless the program writes its picture to fractal_landscape.bmp.
 */
#include "scene_window.h"

#define SIZE 33 /* 2^5 + 1 */
#define SEA_LEVEL 0.0f

static float heights[SIZE * SIZE];

static float *at(int x, int z) {
    return &heights[z * SIZE + x];
}

/* A random offset in −range … range, from randstd's 0 … 9999. */
static float offset(float range) {
    return range * ((float)randstd(10000) / 5000.0f - 1.0f);
}

/* The mean of the given points that lie inside the grid, plus an offset. */
static float displaced(const int (*points)[2], int count, float range) {
    float sum = 0.0f;
    int i, inside = 0;
    for (i = 0; i < count; ++i) {
        if (points[i][0] >= 0 && points[i][0] < SIZE && points[i][1] >= 0 && points[i][1] < SIZE) {
            sum += *at(points[i][0], points[i][1]);
            ++inside;
        }
    }
    return sum / (float)inside + offset(range);
}

static void makeLandscape(void) {
    float range = 0.8f;
    int step, x, z;

    srandstd(2024);
    *at(0, 0) = offset(0.3f);
    *at(SIZE - 1, 0) = offset(0.3f);
    *at(0, SIZE - 1) = offset(0.3f);
    *at(SIZE - 1, SIZE - 1) = offset(0.3f);
    for (step = SIZE - 1; step > 1; step /= 2, range *= 0.5f) {
        const int half = step / 2;
        for (z = half; z < SIZE; z += step) { /* square centres */
            for (x = half; x < SIZE; x += step) {
                const int corners[4][2] = {
                    {x - half, z - half}, {x + half, z - half}, {x - half, z + half}, {x + half, z + half}};
                *at(x, z) = displaced(corners, 4, range);
            }
        }
        for (z = 0; z < SIZE; z += half) { /* edge middles */
            for (x = (z / half) % 2 == 0 ? half : 0; x < SIZE; x += step) {
                const int around[4][2] = {{x - half, z}, {x + half, z}, {x, z - half}, {x, z + half}};
                *at(x, z) = displaced(around, 4, range);
            }
        }
    }
}

static void buildScene(HWND window, int index) {
    static float colours[SIZE * SIZE * 3];
    static const float evening[3] = {-0.8f, 0.7f, 0.5f};
    int i;

    makeLandscape();
    for (i = 0; i < SIZE * SIZE; ++i) {
        float *rgb = &colours[3 * i];
        if (heights[i] < SEA_LEVEL) { /* sea: flat and blue */
            heights[i] = SEA_LEVEL;
            rgb[0] = 0.15f, rgb[1] = 0.3f, rgb[2] = 0.8f;
        } else if (heights[i] < 0.35f) { /* lowland */
            rgb[0] = 0.3f, rgb[1] = 0.6f - heights[i] * 0.5f, rgb[2] = 0.2f;
        } else if (heights[i] < 0.7f) { /* rock */
            rgb[0] = 0.5f, rgb[1] = 0.42f, rgb[2] = 0.35f;
        } else { /* snow */
            rgb[0] = rgb[1] = rgb[2] = 0.95f;
        }
    }
    smLightDirection(0, TRUE, TRUE, evening);
    snRotate(NULL, 40.0f, vec3(1.0f, 0.0f, 0.0f), 0.0f);
    snRotate(NULL, 30.0f, vec3(0.0f, 1.0f, 0.0f), 0.0f);
    snTranslate(NULL, vec3(-1.6f, -0.2f, -1.6f));
    snElevationGrid(NULL, SIZE, SIZE, 0.1f, 0.1f, heights, 80.0f, FALSE, TRUE, colours, FALSE, NULL);
}

int main(int argc, char **argv) {
    static const SceneExample example = {
        "fractal_landscape", "Dizivava: a fractal landscape", 400, 300, 1, buildScene, NULL};
    return runSceneExample(&example, argc, argv);
}
