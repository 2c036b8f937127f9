/* ConsoleDemo.c — a console program in the window mode: no window code of its own.
 *
 * `swCreateWind` starts the library's window thread and opens a window; `swCreateScene` puts a
 * scene on it, which the program builds with the ordinary calls from its own thread. Then the
 * program waits for its user with `swWaitForEvent` and prints every key, button press and pick
 * (selection is on: a left click names the node under it). It ends when the window is closed:
 * the wait then hands back a record without a scene. Headless it writes the window's picture to
 * a BMP file (the first argument, else "ConsoleDemo.bmp") and closes the window itself.
 *
 * Exits 0 on success, 1 when a step fails (the step is named on standard error).
 */
#include <Dizivava.h>

#include "scene_window.h" /* vec3, and the headless picture of window_picture.h */

#include <stdio.h>

#define WIDTH 400
#define HEIGHT 300

/* Two boxes and a sphere, each a node a click can pick. */
static void buildScene(cNode *nodes[3]) {
    snEnable(NULL, VX_SELECTION);
    snColorRGB(NULL, 0.85f, 0.2f, 0.15f);
    nodes[0] = snBox(NULL, vec3(-1.6f, -0.4f, -0.4f), vec3(-0.8f, 0.4f, 0.4f), VX_OUTSIDE);
    snColorRGB(NULL, 0.2f, 0.7f, 0.3f);
    nodes[1] = snSphere(NULL, 0.5f, 24, 16, VX_FILL, VX_SMOOTH, VX_OUTSIDE);
    snColorRGB(NULL, 0.2f, 0.4f, 0.9f);
    nodes[2] = snBox(NULL, vec3(0.8f, -0.4f, -0.4f), vec3(1.6f, 0.4f, 0.4f), VX_OUTSIDE);
}

static const char *nodeName(const cNode *picked, cNode *const nodes[3]) {
    static const char *names[3] = {"the red box", "the green sphere", "the blue box"};
    int i;
    for (i = 0; i < 3; ++i) {
        if (picked == nodes[i]) {
            return names[i];
        }
    }
    return "nothing";
}

/* What the wait ended on, from the records the scene's queue took in meanwhile: the record's
 * fields keep their values from earlier events, the queue tells which kind this one was. */
static UINT eventKind(void) {
    UINT kind = 0;
    const DWORD *taken;
    while ((taken = swGetEvent(0)) != NULL) {
        if (taken[0] == WM_LBUTTONDOWN || taken[0] == WM_MBUTTONDOWN || taken[0] == WM_RBUTTONDOWN) {
            kind = WM_LBUTTONDOWN;
        } else if (taken[0] == WM_CHAR && kind != WM_LBUTTONDOWN) {
            kind = WM_CHAR;
        } else if (taken[0] == WM_KEYDOWN && kind == 0) {
            kind = WM_KEYDOWN;
        }
    }
    return kind;
}

static void printEvent(const EventRecord *record, UINT kind, cNode *const nodes[3]) {
    if (kind == WM_LBUTTONDOWN) {
        printf("ConsoleDemo: button %d at (%d, %d), %d hit(s), picked %s\n", record->button, record->x,
               record->y, record->hits, record->hits != 0 ? nodeName(record->picked, nodes) : "nothing");
    } else if (kind == WM_CHAR) {
        printf("ConsoleDemo: character '%c', key 0x%02X\n", record->character, record->key);
    } else {
        printf("ConsoleDemo: key 0x%02X without a character\n", record->key);
    }
    fflush(stdout);
}

int main(int argc, char **argv) {
    const char *picturePath = argc > 1 ? argv[1] : "ConsoleDemo.bmp";
    cNode *nodes[3];
    EventRecord record;
    cWind *window;
    cScene *scene;
    int events = 0;

    window = swCreateWind("Dizivava console demo", WIDTH, HEIGHT, 100, 100, WS_OVERLAPPEDWINDOW);
    if (window == NULL) {
        fprintf(stderr, "ConsoleDemo: swCreateWind failed\n");
        return 1;
    }
    scene = swCreateScene(window);
    if (scene == NULL) {
        fprintf(stderr, "ConsoleDemo: swCreateScene failed\n");
        return 1;
    }
    buildScene(nodes);
    swShowWind(window);
    if (isHeadless()) {
        if (!writePictureIfHeadless("ConsoleDemo", smGetHWND(scene), picturePath, writeWindowPicture)) {
            fprintf(stderr, "ConsoleDemo: writing the picture failed\n");
            return 1;
        }
    } else {
        printf("ConsoleDemo: click, type, and close the window to end\n");
    }
    /* Keys (1) and mouse buttons (2); the wait ends without a scene once the window is gone. */
    for (;;) {
        swWaitForEvent(&record, 1 | 2, 0);
        if (record.scene == NULL) {
            break;
        }
        printEvent(&record, eventKind(), nodes);
        ++events;
    }
    printf("ConsoleDemo: the window was closed after %d event(s)\n", events);
    return 0;
}
